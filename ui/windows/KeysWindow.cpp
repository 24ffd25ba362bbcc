/*
 * The constructor does all the work: it turns the list it is given into a black dialog with one
 * line per key, the key in the left column and its meaning in the right.
 */
#include "KeysWindow.h"

#include <QGridLayout>
#include <QLabel>

#include "Fonts.h"

namespace ui {

// The list is moved into rows_, so the loop below must read rows_; the parameter may be empty by
// then.
KeysWindow::KeysWindow(std::vector<std::pair<QString, QString>> rows, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), rows_(std::move(rows)) {
    setObjectName(QStringLiteral("fmkeys"));
    setWindowTitle(tr("Клавиши"));
    QPalette look = palette();
    look.setColor(QPalette::Window, Qt::black);
    look.setColor(QPalette::WindowText, Qt::white);
    setPalette(look);
    setAutoFillBackground(true);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 12, 16, 14);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(4);
    const QFont keyFont = WindowFont(QStringLiteral("Arial"), 15, Bold);
    const QFont textFont = WindowFont(QStringLiteral("Arial"), 15);
    const QColor keyColour(0, 255, 255);
    int row = 0;
    for (const auto& [key, meaning] : rows_) {
        auto* keyLabel = new QLabel(key, this);
        keyLabel->setFont(keyFont);
        // Only the key's own palette is changed to cyan; the meaning beside it inherits the
        // dialog's white.
        QPalette keyLook = keyLabel->palette();
        keyLook.setColor(QPalette::WindowText, keyColour);
        keyLabel->setPalette(keyLook);
        auto* meaningLabel = new QLabel(meaning, this);
        meaningLabel->setFont(textFont);
        grid->addWidget(keyLabel, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(meaningLabel, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
        ++row;
    }
    // The dialog takes the size its rows need and cannot be resized, so longer texts or more rows
    // need no new numbers here.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace ui
