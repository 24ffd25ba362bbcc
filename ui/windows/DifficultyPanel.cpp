/*
 * Lets the player pick a difficulty from a drop-down list and confirm it. The list's current row
 * is the pending choice, and the label mirrors it. Nothing takes effect until OK, by mouse or key,
 * passes the input guard and reaches Confirm, which sets the session's level and stores the index
 * in the options. The options' changed signal then comes back to onStored, which selects the
 * stored row again and hides the panel.
 */
#include "DifficultyPanel.h"

#include <QLabel>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include "Clickable.h"
#include "ControlFactory.h"
#include "Controls.h"
#include "ErrorReport.h"
#include "Fonts.h"
#include "KeyboardFocus.h"
#include "PickList.h"

namespace ui {
namespace {

const QString Arial = QStringLiteral("Arial");

// Sets both roles, since labels take their text colour from WindowText and buttons from
// ButtonText.
void SetTextColour(QWidget* widget, QColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

}  // namespace

// The position in this list is the index that gets stored, so reordering the texts would change
// what a stored choice means.
QStringList DifficultyPanel::Choices() {
    return {
        tr("Нормальная"),
        tr("Простая (степень 1)"),
        tr("Очень простая (степень 2)"),
        tr("Очень простая (степень 3)"),
        tr("Очень простая (степень 4)"),
        tr("Очень простая (степень 5)"),
        tr("Очень простая (степень 6)"),
        tr("Очень простая (степень 7)"),
    };
}

DifficultyPanel::DifficultyPanel(engine::GameSession& session, GameOptions& options, QWidget* parent)
    : QWidget(parent), session_(session), options_(options) {
    setObjectName(QStringLiteral("pncloh"));
    resize(225, 225);
    setAutoFillBackground(true);  // in the window's background colour, which it inherits

    MakeShape(this, QStringLiteral("Shape3"), QRect(0, 0, 225, 225), colours::Blue);

    auto* title = MakeLabel(this, QStringLiteral("Label3"), tr("Уровень сложности"), QRect(11, 2, 200, 22),
                            WindowFont(Arial, 19, Bold | Italic | Underline), colours::Blue, Qt::AlignLeft | Qt::AlignTop);
    title->adjustSize();

    MakeShape(this, QStringLiteral("Shape4"), QRect(6, 48, 211, 22), colours::Blue);
    choiceLabel_ = MakeLabel(this, QStringLiteral("Label2"), Choices().first(), QRect(9, 51, 184, 16),
                             WindowFont(Arial, 13, Bold), Qt::white, Qt::AlignHCenter | Qt::AlignTop,
                             new ClickableText(this));

    auto* dropDown = MakeImage(this, QStringLiteral("Image39"), QPoint(195, 48), QStringLiteral("dropdown"), true);
    dropDown->resize(22, 22);
    dropDown->setAccessibleName(tr("Список уровней"));
    dropDown->setAccessibleDescription(tr("Открывает список уровней сложности"));
    connect(dropDown, &ImageControl::clicked, this, &DifficultyPanel::onDropDownClicked);
    // A click on the choice's text opens the list, as the button does.
    connect(choiceLabel_, &ClickableText::clicked, this, &DifficultyPanel::onDropDownClicked);
    // The keyboard's drop-down: Space (or Alt+Down) opens the list, Enter is OK.
    choiceLabel_->TakeKeyboardFocus();
    connect(choiceLabel_, &ClickableText::keyClicked, this, &DifficultyPanel::openListByKey);
    OnEnterKey(choiceLabel_, [this] { okByKey(); });

    okButton_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("BitBtn1"));
    okButton_->setGeometry(144, 173, 75, 25);
    okButton_->setFont(WindowFont(QStringLiteral("MS Sans Serif"), 11));
    // The guard is looked up at each click, so it may be set after construction; with none set,
    // the click goes through.
    connect(okButton_, &QPushButton::clicked, this, [this] {
        if (!guard_ || guard_->Permits(Input::LevelChosen)) onOkClicked();
    });
    OnEnterKey(okButton_, [this] { okByKey(); });

    auto* note = MakeLabel(this, QStringLiteral("Label4"), tr("Установка вступит в силу в новой игре"),
                           QRect(13, 200, 205, 14), WindowFont(QStringLiteral("MS Sans Serif"), 11), colours::Red,
                           Qt::AlignLeft | Qt::AlignTop);
    note->adjustSize();

    // The list opens over the upper part of the OK button.
    list_ = new PickList(this);
    list_->setObjectName(QStringLiteral("cb1"));
    list_->setAccessibleName(tr("Уровень сложности"));
    list_->setAccessibleDescription(tr("Установка вступит в силу в новой игре"));
    list_->setGeometry(8, 70, 209, 113);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setFont(WindowFont(Arial, 11));
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = list_->palette();
    palette.setColor(QPalette::Base, QColor(0, 0, 128));
    palette.setColor(QPalette::Text, Qt::white);
    list_->setPalette(palette);
    for (const QString& text : Choices()) {
        auto* item = new QListWidgetItem(text, list_);
        // Eight rows of 14 pixels take 112 of the list's 113, so all the levels fit without
        // scrolling.
        item->setSizeHint(QSize(0, 14));
    }
    SelectStored(options_.Value().DifficultyIndex);
    // The label always shows the current item, however it became current.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) choiceLabel_->setText(Choices().at(row));
    });
    // One pick may emit both signals; the handler only hides the list, so a second call changes
    // nothing.
    connect(list_, &QListWidget::itemClicked, this, &DifficultyPanel::onChoiceClicked);
    connect(list_, &QListWidget::itemActivated, this, &DifficultyPanel::onChoiceClicked);
    // The arrows move through the levels (the list's own keys); Enter picks one.
    OnEnterKey(list_, [this] {
        if (guard_ && !guard_->Permits(Input::ListPick, Via::Key)) return;
        onChoiceClicked();
        // The hidden list can't keep the keyboard, so it goes back to the choice, where Enter
        // means OK.
        choiceLabel_->setFocus(Qt::OtherFocusReason);
    });
    list_->hide();
    SetTextColour(okButton_, Qt::black);
    connect(&options_, &GameOptions::changed, this, &DifficultyPanel::onStored);

    // An explicitly hidden child stays hidden when its parent is shown, so the panel waits for
    // Open.
    hide();
}

void DifficultyPanel::Open() {
    // Shown at its own place in the window's stacking order: above the load
    // panel, below the save panel and the name field.
    show();
    // The keys go to the choice, not to the board the panel hides.
    choiceLabel_->setFocus(Qt::OtherFocusReason);
}

void DifficultyPanel::keyPressEvent(QKeyEvent* event) {
    // The keypad's Down key carries KeypadModifier, so that flag is masked out; Ctrl+Alt+Down
    // still doesn't match.
    if (event->key() == Qt::Key_Down && (event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier) {
        openListByKey();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The list is shown first so that it can take the keyboard. onDropDownClicked alone leaves the
// focus where it is.
void DifficultyPanel::openListByKey() {
    onDropDownClicked();
    list_->setFocus(Qt::OtherFocusReason);
    if (QListWidgetItem* current = list_->currentItem()) list_->scrollToItem(current);
}

void DifficultyPanel::okByKey() {
    if (!guard_ || guard_->Permits(Input::LevelChosen, Via::Key)) onOkClicked();
}

// The label is set here as well as by the signal: setCurrentRow emits nothing when the row stays
// the same, and the constructor's call comes before the signal is connected.
void DifficultyPanel::SelectStored(std::int32_t difficultyIndex) {
    list_->setCurrentRow(storage::SoundDifficultyIndex(difficultyIndex));
    choiceLabel_->setText(Choices().at(CurrentIndex()));
}

// currentRow is -1 when no row is current; that counts as index 0, the first choice.
int DifficultyPanel::CurrentIndex() const { return std::max(0, list_->currentRow()); }

void DifficultyPanel::onDropDownClicked() {
    list_->show();
    list_->raise();
}

void DifficultyPanel::onChoiceClicked() { list_->hide(); }

void DifficultyPanel::Confirm() {
    // Read once, so the level and the stored choice agree: index 2 gives Level 7 (9 - 2) and is
    // stored as 2.
    const int index = CurrentIndex();
    session_.SetLevel(engine::LevelOfDifficultyIndex(index));
    options_.StoreDifficulty(index);
}

void DifficultyPanel::onStored(const storage::OptionsBlock& value) {
    // A stored choice, from here or from the options applied, replaces one
    // not confirmed.
    SelectStored(value.DifficultyIndex);
    // Only the panel is hidden here; the list keeps its own state, so one left open is open again
    // at the next Open.
    hide();
}

void DifficultyPanel::onOkClicked() {
    // Confirm throws when the write fails; Guarded turns that into an error report instead of
    // letting it reach Qt's event loop.
    Guarded(window(), [this] { Confirm(); });
}

}  // namespace ui
