/*
 * Steps through the recorded positions of a game picked from the records table or from the saved
 * games. ShowRecords and ShowSavedGames fill the list and set source_, which tells LoadSelected
 * how to read the chosen row; loading puts the history into viewed_ and goes back to position 0.
 * Buttons and keys then change viewed_.position through Step or StepToEnd, and ShowPosition
 * redraws the labels and the board from the snapshot at that position.
 */
#include "GameViewer.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include <algorithm>
#include <utility>

#include "BoardView.h"
#include "Clickable.h"
#include "ControlFactory.h"
#include "Controls.h"
#include "Durations.h"
#include "ErrorReport.h"
#include "Fonts.h"
#include "KeyboardFocus.h"
#include "Pictures.h"
#include "SavedGames.h"
#include "TextCodec.h"

namespace ui {

namespace {

const QString Arial = QStringLiteral("Arial");
const QColor Aqua(0, 255, 255);

void SetColour(QWidget* widget, QColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

// A label sized to its text, in the font as given: there is no box to fit it
// to. Given `label`, that one is set up instead of a new one.
template <class Label = QLabel>
Label* MakeText(QWidget* parent, const QString& name, const QString& text, QPoint at, const QFont& font, QColor colour,
                Label* label = nullptr) {
    // The 10 by 20 box only gives the position; AsGiven keeps the font from being fitted to it,
    // and adjustSize then sets the real size.
    label = MakeLabel(parent, name, text, QRect(at, QSize(10, 20)), font, colour, Qt::AlignLeft | Qt::AlignTop, label,
                      TextFit::AsGiven);
    label->adjustSize();
    return label;
}

// A flat button with a caption: the frame shows only under the pointer.
QToolButton* MakeTextButton(QWidget* parent, const QString& name, const QString& text, QRect geometry, int tag) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setGeometry(geometry);
    button->setAutoRaise(true);
    // Clicking a button leaves the keyboard where it was, so the arrow keys go on working after a
    // click.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setProperty("tag", tag);
    SetColour(button, Qt::white);
    return button;
}

}  // namespace

// CustomizeWindowHint drops the default title bar controls, so only those named here are asked
// for; the last flag gives a fixed-size border on Windows.
GameViewer::GameViewer(ViewedGame& viewed, const TileSheet& tiles, const storage::RecordsTable& records,
                       SaveFolderSource folder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      viewed_(viewed),
      records_(records),
      folder_(std::move(folder)) {
    setObjectName(QStringLiteral("fmvw"));
    setWindowTitle(tr("Просмотр игры"));
    QIcon icon;  // a screen with a green wave, drawn for each size window managers ask for
    for (const char* size : {"16", "32", "48"})
        icon.addPixmap(BuiltInPicture(QStringLiteral("viewer_") + QLatin1String(size)));
    setWindowIcon(icon);
    setModal(true);
    setFixedSize(ClientWidth, ClientHeight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Button, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::white);
    setPalette(palette);
    setFont(WindowFont(Arial, 13, Bold));

    MakeShape(this, QStringLiteral("Shape1"), QRect(0, 0, 225, ClientHeight), colours::Blue);

    const QFont sourceFont = WindowFont(Arial, 16, Bold | Italic | Underline);
    recordsLabel_ = MakeText(this, QStringLiteral("Label1"), tr("Рекорды"), {11, 10}, sourceFont, Aqua,
                             new ClickableText(this));
    savedGamesLabel_ = MakeText(this, QStringLiteral("Label2"), tr("Сохраненные игры"), {11, 34},
                                sourceFont, Aqua, new ClickableText(this));
    for (ClickableText* label : {recordsLabel_, savedGamesLabel_}) {
        label->setCursor(Qt::PointingHandCursor);
        // Tab goes through the two sources and the list; Enter or Space chooses a source.
        label->TakeKeyboardFocus();
    }
    // Listing the saved games reads the disk and can fail, so both the click and the key go
    // through Guarded; the records are already in memory and are shown directly.
    const auto showSavedGames = [this] { Guarded(this, [this] { ShowSavedGames(); }); };
    connect(recordsLabel_, &ClickableText::clicked, this, &GameViewer::ShowRecords);
    connect(recordsLabel_, &ClickableText::keyClicked, this, &GameViewer::ShowRecords);
    connect(savedGamesLabel_, &ClickableText::clicked, this, showSavedGames);
    connect(savedGamesLabel_, &ClickableText::keyClicked, this, showSavedGames);

    list_ = MakeSavedGameList(this, QStringLiteral("lf"));
    list_->setGeometry(8, 56, 209, 233);
    // Without the filter the list would handle Home and End itself, moving through its rows
    // instead of the game.
    list_->installEventFilter(this);
    // Enter loads the game the keyboard stands on, as "Загрузить" does.
    OnEnterKey(list_, [this] {
        // The current row need not be selected, and LoadSelected looks at the selection, so the
        // row is selected first.
        SelectCurrentItem(list_);
        onLoadClicked();
    });

    auto* load = MakeTextButton(this, QStringLiteral("SpeedButton1"), tr("Загрузить"), {24, 296, 177, 22}, 0);
    connect(load, &QToolButton::clicked, this, &GameViewer::onLoadClicked);

    const QFont textFont = WindowFont(Arial, 16, Bold);
    MakeText(this, QStringLiteral("Label3"), tr("Количество ходов:"), {232, 8}, textFont, Qt::white);
    positionLabel_ = MakeText(this, QStringLiteral("Label4"), QStringLiteral("0"), {392, 8}, textFont, Qt::white);
    MakeText(this, QStringLiteral("Label5"), tr("Время:"), {232, 32}, textFont, Qt::white);
    timesLabel_ = MakeText(this, QStringLiteral("Label6"), QStringLiteral("0"), {296, 32}, textFont, Qt::white);

    // The same board drawing as the main window's, from its tile sheet.
    board_ = new BoardView(tiles, this);
    board_->setObjectName(QStringLiteral("p"));
    board_->move(232, 64);
    board_->setMouseTracking(false);
    board_->PaintAll(viewed_.board);

    auto* previous =
        MakeTextButton(this, QStringLiteral("SpeedButton2"), tr("Предыдущий ход"), {232, 296, 121, 22}, 0);
    auto* next =
        MakeTextButton(this, QStringLiteral("SpeedButton3"), tr("Следующий ход"), {352, 296, 113, 22}, 1);
    connect(previous, &QToolButton::clicked, this, [this] { Step(false); });
    connect(next, &QToolButton::clicked, this, [this] { Step(true); });

    move(ScreenPosition);
}

// The chosen source turns blue and the other aqua. source_ must match what the list holds, because
// LoadSelected takes a row as a record slot or as a saved game's name according to it.
void GameViewer::ChooseSource(Source source) {
    source_ = source;
    SetColour(recordsLabel_, source == Source::Records ? colours::Blue : Aqua);
    SetColour(savedGamesLabel_, source == Source::SavedGames ? colours::Blue : Aqua);
}

void GameViewer::ShowRecords() {
    ChooseSource(Source::Records);
    QStringList names;
    // A free slot adds an empty name instead of being skipped, so that row n stands for slot n;
    // LoadSelected uses the row as an index into Entries.
    for (const storage::RecordEntry& entry : records_.Entries)
        names << (storage::IsFree(entry) ? QString() : storage::TextOf(entry.Name));
    FillSavedGameList(list_, names);
}

void GameViewer::ShowSavedGames() {
    ChooseSource(Source::SavedGames);
    // folder_ is called for each listing and each load, so a change of folder is picked up the
    // next time.
    FillSavedGameList(list_, storage::SavedGames(folder_()).ListExisting());
}

void GameViewer::LoadSelected() {
    if (source_ == Source::Records) {
        const int slot = list_->selectedItems().isEmpty() ? -1 : list_->currentRow();
        if (slot < 0 || slot >= storage::RecordSlots) return;  // nothing chosen: nothing to read
        const storage::RecordEntry& entry = records_.Entries[static_cast<std::size_t>(slot)];
        viewed_.game->GameHistory = entry.GameHistory;
        // An index that fails the check is replaced by 0, the first snapshot, so a bad value from
        // the table doesn't get into the viewed game.
        viewed_.game->LastIndex = storage::HasValidIndex(entry) ? entry.LastIndex : 0;
    } else {
        QString name;
        if (!SelectedName(list_, name))
            throw storage::SavedGameError(tr("Не выбрана сохранённая игра."));
        // The one reader of saved games: a damaged, short or strange file is
        // refused with its reason, and the viewed game stays as it was.
        *viewed_.game = *storage::SavedGames(folder_()).Load(name);
    }
    // Reached only after a successful load: a return or an exception above leaves the position,
    // the board and the labels as they were.
    viewed_.position = 0;
    viewed_.board = viewed_.game->GameHistory[0].Board;
    positionLabel_->setText(QStringLiteral("0/%1").arg(viewed_.Last()));
    positionLabel_->adjustSize();
    board_->PaintAll(viewed_.board);
}

void GameViewer::StepToEnd(bool last) {
    viewed_.position = last ? viewed_.Last() : 0;
    ShowPosition();
}

// Returns true even when the game already stands at that end, so the key isn't passed on. Ctrl,
// Shift or Alt makes it false; the keypad's own flag is ignored, so its arrows work too.
bool GameViewer::stepByKey(const QKeyEvent* event) {
    if (event->modifiers() & ~Qt::KeypadModifier) return false;
    switch (event->key()) {
        case Qt::Key_Left: Step(false); return true;
        case Qt::Key_Right: Step(true); return true;
        case Qt::Key_Home: StepToEnd(false); return true;
        case Qt::Key_End: StepToEnd(true); return true;
        default: return false;
    }
}

void GameViewer::keyPressEvent(QKeyEvent* event) {
    if (!stepByKey(event)) QDialog::keyPressEvent(event);
}

bool GameViewer::eventFilter(QObject* watched, QEvent* event) {
    // The list keeps Up and Down for its rows; the viewer's keys step the game.
    if (watched == list_ && event->type() == QEvent::KeyPress && stepByKey(static_cast<QKeyEvent*>(event))) return true;
    return QDialog::eventFilter(watched, event);
}

// Stays between 0 and Last(): with Last() at 12, forward from 11 gives 12, and forward again
// leaves 12. ShowPosition runs either way.
void GameViewer::Step(bool forward) {
    const std::int32_t last = viewed_.Last();
    std::int32_t k = viewed_.Position();
    if (forward && k < last) ++k;
    if (!forward && k > 0) --k;
    viewed_.position = k;
    ShowPosition();
}

// Needs viewed_.position set beforehand. The times and the board come from the same snapshot, so
// they agree with the move number shown.
void GameViewer::ShowPosition() {
    const std::int32_t k = viewed_.Position();
    const engine::Snapshot& snapshot = viewed_.game->GameHistory[static_cast<std::size_t>(k)];
    positionLabel_->setText(QStringLiteral("%1/%2").arg(k).arg(viewed_.Last()));
    // setText doesn't resize the label, so going from 9/12 to 10/12 would cut the text off without
    // this.
    positionLabel_->adjustSize();
    viewed_.board = snapshot.Board;
    timesLabel_->setText(DurationText(snapshot.Elapsed) + QLatin1Char('/') +
                         DurationText(snapshot.ClockTime));
    timesLabel_->adjustSize();
    board_->PaintAll(viewed_.board);
}

void GameViewer::onLoadClicked() {
    // LoadSelected throws when no saved game is chosen or the file is refused; wrapping it here
    // covers both the button and Enter in the list.
    Guarded(this, [this] { LoadSelected(); });
}

}  // namespace ui
