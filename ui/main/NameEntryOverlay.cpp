#include "NameEntryOverlay.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QToolTip>

#include <QLineEdit>
#include "ControlFactory.h"
#include "Controls.h"
#include "Fonts.h"
#include "TextCodec.h"

namespace ui {

NameEntryOverlay::NameEntryOverlay(QWidget* window) : QObject(window), window_(window) {
    // While the entry is shown the name field keeps the keys of its window:
    // a click on the board or the window's surface does not take them away.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (IsShown() && now && now != nameField_ && now->window() == window_) nameField_->setFocus();
    });
}

void NameEntryOverlay::Make() {
    if (IsMade()) return;
    QWidget* window = window_;
    const QString arial = QStringLiteral("Arial");
    frame_ = MakeShape(window, QStringLiteral("namesh"), QRect(29, 152, 259, 113), colours::Blue);
    wonCaption_ = new QLabel(window);
    prompt_ = new QLabel(window);
    fieldFrame_ = MakeShape(window, QStringLiteral("namesh1"), QRect(41, 224, 230, 25), colours::Blue);

    nameField_ = new QLineEdit(window);
    nameField_->setObjectName(QStringLiteral("nameme"));
    nameField_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    nameField_->setGeometry(44, 227, 225, 20);
    nameField_->setFrame(false);
    nameField_->setMaxLength(255);
    nameField_->setFont(WindowFont(arial, 16, Bold));
    nameField_->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: white; border: none; }"));
    nameField_->installEventFilter(this);

    rosette_ = MakeImage(window, QStringLiteral("nameic"), QPoint(220, 160), QStringLiteral("rosette"), false);
    SetTexts();
    Hide();
    emit made();
}

void NameEntryOverlay::SetTexts() {
    if (!IsMade()) return;
    const QString arial = QStringLiteral("Arial");
    MakeLabel(window_, QStringLiteral("namelb"), tr("Вы выйграли!"), QRect(86, 155, 135, 22),
              WindowFont(arial, 19, Bold | Underline), colours::Lime, Qt::AlignLeft | Qt::AlignTop, wonCaption_);
    MakeLabel(window_, QStringLiteral("namelb1"), tr("Введите имя:"), QRect(43, 187, 136, 23),
              WindowFont(arial, 19, Bold | Italic), colours::Blue, Qt::AlignLeft | Qt::AlignTop, prompt_);
    // Said when the field takes the keys at a win.
    nameField_->setAccessibleName(prompt_->text());
    nameField_->setAccessibleDescription(tr("%1 Имя попадет в таблицу рекордов после Enter").arg(wonCaption_->text()));
    rosette_->setAccessibleName(tr("Розетка победителя"));
}

void NameEntryOverlay::Show() {
    Make();
    enterDown_ = false;
    for (QWidget* control : std::initializer_list<QWidget*>{frame_, wonCaption_, prompt_, nameField_, fieldFrame_,
                                                            rosette_})
        control->show();
    nameField_->setFocus();
    // Orca 43 learns of a new field's caret before its focus and then takes
    // the focus for known, so the field alone may go unspoken.
    emit shown(wonCaption_->text() + QLatin1Char(' ') + prompt_->text());
}

void NameEntryOverlay::Hide() {
    if (!IsMade()) return;
    for (QWidget* control : std::initializer_list<QWidget*>{frame_, wonCaption_, prompt_, nameField_, fieldFrame_,
                                                            rosette_})
        control->hide();
}

bool NameEntryOverlay::IsShown() const { return IsMade() && nameField_->isVisible(); }

QString NameEntryOverlay::Text() const { return IsMade() ? nameField_->text() : QString(); }

bool NameEntryOverlay::Refuse() {
    // The name is kept in code page 1251: a character it lacks would be
    // written as "?", so the name is refused, saying which character.
    refusal_.clear();
    const std::optional<QString> outside = storage::FirstOutsideCp1251(nameField_->text());
    if (!outside) return false;
    refusal_ = tr("Имя записывается в файлы рекордов и игр буквами кириллицы и латиницы: знака «%1» в нём быть "
                  "не может.")
                   .arg(*outside);
    QToolTip::showText(nameField_->mapToGlobal(QPoint(0, nameField_->height())), refusal_, nameField_);
    return true;
}

bool NameEntryOverlay::eventFilter(QObject* watched, QEvent* event) {
    // namemeKeyUp: the entry ends when Enter comes up, not when it goes down.
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!IsMade() || watched != nameField_ || !key) return QObject::eventFilter(watched, event);
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const bool enter = keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter;
    if (!enter || keyEvent->isAutoRepeat() || !nameField_->isVisible()) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        enterDown_ = true;
    } else if (enterDown_) {
        enterDown_ = false;
        if (Refuse()) return true;
        Hide();
        emit entered();
    }
    return QObject::eventFilter(watched, event);
}

std::array<QWidget*, 6> NameEntryOverlay::Controls() const {
    return {frame_, wonCaption_, prompt_, fieldFrame_, rosette_, nameField_};
}

}  // namespace ui
