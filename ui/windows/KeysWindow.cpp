#include "KeysWindow.h"

#include <QGridLayout>
#include <QLabel>

#include "Fonts.h"

namespace ui {

const std::vector<std::pair<QString, QString>>& KeysWindow::Keys() {
    static const std::vector<std::pair<QString, QString>> keys = {
        {QStringLiteral("← → ↑ ↓"), QStringLiteral("курсор на соседнюю клетку")},
        {QStringLiteral("Enter, Пробел"), QStringLiteral("повернуть блок вокруг курсора по часовой стрелке")},
        {QStringLiteral("Shift+Enter, Shift+Пробел"), QStringLiteral("повернуть блок против часовой стрелки")},
        {QStringLiteral("Ctrl+← / Ctrl+→"), QStringLiteral("сдвинуть строку курсора влево / вправо")},
        {QStringLiteral("Ctrl+↑ / Ctrl+↓"), QStringLiteral("сдвинуть столбец курсора вверх / вниз")},
        {QStringLiteral("Ctrl+Z / Ctrl+Y"), QStringLiteral("отменить ход / вернуть ход")},
        {QStringLiteral("F2"), QStringLiteral("новая игра")},
        {QStringLiteral("Shift+F2"), QStringLiteral("начать расклад заново")},
        {QStringLiteral("H"), QStringLiteral("подсказка")},
        {QStringLiteral("Ctrl+C"), QStringLiteral("копировать код расклада")},
        {QStringLiteral("Ctrl+V"), QStringLiteral("играть расклад из буфера обмена")},
        {QStringLiteral("F3"), QStringLiteral("расклад дня")},
        {QStringLiteral("F4"), QStringLiteral("статистика")},
        {QStringLiteral("F1"), QStringLiteral("справка")},
        {QStringLiteral("Pause"), QStringLiteral("пауза и продолжение игры")},
        {QStringLiteral("Menu, Shift+F10"), QStringLiteral("меню дополнений")},
        {QStringLiteral("Enter в поле имени"), QStringLiteral("записать рекорд под этим именем")},
        {QStringLiteral("Esc"), QStringLiteral("закрыть окно")},
    };
    return keys;
}

KeysWindow::KeysWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("fmkeys"));
    setWindowTitle(QStringLiteral("Клавиши"));
    QPalette look = palette();
    look.setColor(QPalette::Window, Qt::black);
    look.setColor(QPalette::WindowText, Qt::white);
    setPalette(look);
    setAutoFillBackground(true);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 12, 16, 14);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(4);
    const QFont keyFont = DesignFont(QStringLiteral("Arial"), 15, Bold);
    const QFont textFont = DesignFont(QStringLiteral("Arial"), 15);
    const QColor keyColour(0, 255, 255);
    int row = 0;
    for (const auto& [key, meaning] : Keys()) {
        auto* keyLabel = new QLabel(key, this);
        keyLabel->setFont(keyFont);
        QPalette keyLook = keyLabel->palette();
        keyLook.setColor(QPalette::WindowText, keyColour);
        keyLabel->setPalette(keyLook);
        auto* meaningLabel = new QLabel(meaning, this);
        meaningLabel->setFont(textFont);
        grid->addWidget(keyLabel, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(meaningLabel, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
        ++row;
    }
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace ui
