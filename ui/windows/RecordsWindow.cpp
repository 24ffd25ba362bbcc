/*
 * Builds a fixed-size window of ten rows, each of four labels, and turns pointer and key input on
 * them into a challenge or a copied deal code. Fill writes the texts and sets each name's focus
 * policy, which the key handling later reads as the mark of a filled row, so Fill has to run
 * before a row is sought. Clicks and keys meet in onNameClicked, which calls the owner's callback.
 * The row menu opens by pointer or key, and its action reads menuRow_ when triggered, so that
 * field must be set before the menu pops up.
 */
#include "RecordsWindow.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPolygon>

#include "Boxes.h"
#include "Clickable.h"
#include "Controls.h"
#include "DealCode.h"
#include "Durations.h"
#include "Fonts.h"
#include "KeyboardFocus.h"
#include "Pictures.h"
#include "RecordsAccessible.h"
#include "TextCodec.h"

namespace ui {
namespace {

const QColor White(255, 255, 255);
const QColor HoverBlue(0, 0, 255);

// The green arrow beside the hovered row, pointing right, on a magenta
// background that the image leaves unpainted.
QPixmap MarkerPicture() {
    // With antialiasing off, each pixel is either an arrow colour or plain magenta. Blended edge
    // pixels would match neither and would stay visible as a pinkish rim.
    QPixmap picture(24, 24);
    picture.fill(QColor(255, 0, 255));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(0, 96, 0));
    painter.setBrush(QColor(0, 200, 0));
    const QPolygon arrow({QPoint(2, 8), QPoint(12, 8), QPoint(12, 2), QPoint(22, 12), QPoint(12, 21), QPoint(12, 16),
                          QPoint(2, 16)});
    painter.drawPolygon(arrow);
    return picture;
}

QIcon RosetteIcon() {
    const QPixmap rosette = BuiltInPicture(QStringLiteral("rosette"));
    QIcon icon;
    // Each size is scaled from the full picture, not from the size before it, so no blur builds up
    // from step to step.
    for (int size : {64, 48, 32, 24, 16})
        icon.addPixmap(rosette.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return icon;
}

// Sizes a label to its text, as an auto-sized label does; a blank one keeps
// the size of one blank so the mouse can still find it.
template <class Label>
void SetSizedText(Label* label, const QString& text) {
    label->setText(text);
    // Measured with the label's own font, so the font has to be set before this is called; a later
    // font change leaves the old size.
    const QFontMetrics metrics(label->font());
    label->resize(metrics.horizontalAdvance(text.isEmpty() ? QStringLiteral(" ") : text), metrics.height());
}

// Gives a new label its name, font, white text and place, then sizes it as a blank. The font comes
// before the sizing, which measures with it. The label comes back in its own type, so one call
// serves both the clickable names and the plain texts.
template <class Label>
Label* RowLabel(Label* label, const QString& name, QPoint at) {
    label->setObjectName(name);
    label->setFont(WindowFont(QStringLiteral("Courier New"), 21, Bold));
    label->setAutoFillBackground(false);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, White);
    label->setPalette(palette);
    label->move(at);
    SetSizedText(label, QString());
    return label;
}

}  // namespace

// Every place below is absolute and made for the fixed client size. The child controls belong to
// the window through Qt's parent link, so the stored pointers need no deletion.
RecordsWindow::RecordsWindow(OfferChallenge offerChallenge, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      offerChallenge_(std::move(offerChallenge)) {
    setObjectName(QStringLiteral("fmrec"));
    rowMenu_ = new QMenu(this);
    rowMenu_->setObjectName(QStringLiteral("recordMenu"));
    connect(rowMenu_->addAction(tr("Копировать код расклада")), &QAction::triggered, this, [this] {
        // The row is read when the action fires, not when the menu is made, since one menu serves
        // all rows. The code is checked again because the clipboard would otherwise be overwritten
        // with an empty text.
        if (menuRow_ >= 0 && !DealCode(menuRow_).isEmpty()) QGuiApplication::clipboard()->setText(DealCode(menuRow_));
    });
    setWindowTitle(tr("Лидеры"));
    setWindowIcon(RosetteIcon());
    setFixedSize(ClientWidth, ClientHeight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);

    auto* header = new QLabel(this);
    header_ = header;
    header->setObjectName(QStringLiteral("Label1"));
    header->setFont(WindowFont(QStringLiteral("Arial"), 16, Bold | Italic | Underline));
    QPalette headerPalette = header->palette();
    headerPalette.setColor(QPalette::WindowText, White);
    header->setPalette(headerPalette);
    header->move(40, 8);
    // The four heads are one text spaced with blanks, so the whole line has to fit: from x 40 with
    // 4 pixels kept free at the right, 540 - 40 - 4 = 496 pixels.
    const QString headerText = tr("Игрок") + QString(34, QLatin1Char(' ')) + tr("Ходы") +
                               QString(17, QLatin1Char(' ')) + tr("Время") + QString(13, QLatin1Char(' ')) +
                               tr("Сложность");
    // The stand-in face runs wider than the original: the last title would
    // be cut at the window's edge.
    header->setFont(FittedFont(header->font(), headerText, ClientWidth - 40 - 4));
    SetSizedText(header, headerText);

    marker_ = new ImageControl(this);
    marker_->setObjectName(QStringLiteral("imp"));
    marker_->SetPicture(MarkerPicture());
    marker_->SetTransparent(true);
    marker_->setGeometry(8, 40, 24, 24);

    for (int i = 0; i < storage::RecordSlots; ++i) {
        const QString digit = QString::number(i);
        // Row 0 has all its texts at y 36. From row 1 on, the other three stand 4 pixels below the
        // name: in row 1 the name is at 36 + 32 = 68 and the others at 72.
        const int otherTop = i == 0 ? 36 : 40 + 32 * i;
        auto* name = RowLabel(new ClickableText(this), QStringLiteral("lbr") + digit, NameRestingPlace(i));
        name->setCursor(Qt::PointingHandCursor);
        // The window draws the focused row's frame, around all four texts.
        name->TakeKeyboardFocus(false);
        names_[static_cast<std::size_t>(i)] = name;
        moves_[static_cast<std::size_t>(i)] =
            RowLabel(new QLabel(this), QStringLiteral("lbc") + digit, QPoint(224, otherTop));
        times_[static_cast<std::size_t>(i)] =
            RowLabel(new QLabel(this), QStringLiteral("lbt") + digit, QPoint(336, otherTop));
        difficulties_[static_cast<std::size_t>(i)] =
            RowLabel(new QLabel(this), QStringLiteral("lbl") + digit, QPoint(448, otherTop));
        // Any button sinks the name and lets it rise; the click comes before the rise.
        connect(name, &Clickable::entered, this, [this, i] { onNameEntered(i); });
        connect(name, &Clickable::left, this, [this, i] { onNameLeft(i); });
        connect(name, &Clickable::mouseDown, this, [this, i] { onNamePressed(i); });
        connect(name, &Clickable::mouseUp, this, [this, i] { onNameReleased(i); });
        connect(name, &Clickable::clicked, this, [this, i] { onNameClicked(i); });
        connect(name, &Clickable::keyClicked, this, [this, i] { onNameClicked(i, Via::Key); });
    }
    InstallRecordsAccessibility(*this);
}

// Rewrites every row, free ones too, because the window is kept between showings and would
// otherwise still show earlier records.
void RecordsWindow::Fill(const storage::RecordsTable& table) {
    for (int i = 0; i < storage::RecordSlots; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const storage::RecordEntry& entry = table.Entries[at];
        const bool shown = !storage::IsFree(entry);
        SetSizedText(names_[at], shown ? storage::TextOf(entry.Name) : QString());
        SetSizedText(moves_[at], shown ? QString::number(storage::RecordMoves(entry)) : QString());
        SetSizedText(times_[at], shown ? DurationText(storage::RecordTime(entry)) : QString());
        SetSizedText(difficulties_[at], shown ? QString::number(entry.Difficulty) : QString());
        // Only a row with something in it takes the focus.
        names_[at]->setFocusPolicy(shown ? Qt::TabFocus : Qt::NoFocus);
        // The first snapshot of the history is the starting deal. It is examined only for a filled
        // row; a free row, or a deal without a level, gets an empty code, and that keeps the row's
        // menu from opening.
        const engine::Board& deal = entry.GameHistory[0].Board;
        const std::optional<int> level = shown ? engine::DealLevelOf(deal) : std::nullopt;
        codes_[at] = level ? QString::fromStdString(engine::EncodeDealCode(*level, deal)) : QString();
    }
}

// Answers null for a row or column outside the table, so a caller has to test the result.
QWidget* RecordsWindow::RowControl(int row, int column) const {
    if (row < 0 || row >= storage::RecordSlots) return nullptr;
    const auto at = static_cast<std::size_t>(row);
    switch (column) {
        case 0: return names_[at];
        case 1: return moves_[at];
        case 2: return times_[at];
        case 3: return difficulties_[at];
        default: return nullptr;
    }
}

void RecordsWindow::contextMenuEvent(QContextMenuEvent* event) {
    // The keys open the menu themselves (keyPressEvent).
    if (event->reason() != QContextMenuEvent::Mouse) return;
    // Any of a row's four texts names its row.
    const QWidget* under = childAt(event->pos());
    // Cleared first, so a click on bare background, where childAt finds no control, does not keep
    // the row of an earlier menu.
    menuRow_ = -1;
    for (int i = 0; i < storage::RecordSlots && under; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (under == names_[at] || under == moves_[at] || under == times_[at] || under == difficulties_[at]) menuRow_ = i;
    }
    // A new request drops one still waiting for its release, which would otherwise open the menu
    // at the old point.
    menuOnRelease_.reset();
    if (menuRow_ < 0 || DealCode(menuRow_).isEmpty()) return;
    // Asked for by a right press still held: the name stays down like any
    // button's, and the menu opens when the button comes up.
    if (event->reason() == QContextMenuEvent::Mouse && (QGuiApplication::mouseButtons() & Qt::RightButton)) {
        menuOnRelease_ = event->globalPos();
        return;
    }
    sinkName(menuRow_, false);
    popUpRowMenu(menuRow_, event->globalPos());
}

void RecordsWindow::mouseReleaseEvent(QMouseEvent* event) {
    // The release of a press on a row's other texts, or one that came up
    // away from the name it sank: every name is back in its place.
    QDialog::mouseReleaseEvent(event);
    // Names are set to fixed places, so raising those that were never sunk changes nothing, and no
    // record of the sunk one is needed.
    for (int i = 0; i < storage::RecordSlots; ++i) sinkName(i, false);
    openHeldMenu();
}

// Opens the menu that contextMenuEvent put off; menuRow_ still holds the row found then. The point
// is copied and cleared before the popup, so a second release handler running for the same release
// finds nothing to open.
void RecordsWindow::openHeldMenu() {
    if (!menuOnRelease_) return;
    const QPoint at = *menuOnRelease_;
    menuOnRelease_.reset();
    rowMenu_->popup(at);
}

// Stores the row even when no menu follows, so the menu action never works on an older one. popup
// returns at once, and the choice arrives later through the action.
void RecordsWindow::popUpRowMenu(int row, QPoint globalAt) {
    menuRow_ = row;
    if (row < 0 || DealCode(row).isEmpty()) return;
    rowMenu_->popup(globalAt);
}

int RecordsWindow::focusedRow() const {
    for (int i = 0; i < storage::RecordSlots; ++i)
        if (names_[static_cast<std::size_t>(i)]->hasFocus()) return i;
    return -1;
}

// Ignores a row out of range. keyPressEvent and ShowModal count on this when no row is filled, as
// filledRowFrom then hands back its start, -1 or RecordSlots.
void RecordsWindow::focusRow(int row) {
    if (row >= 0 && row < storage::RecordSlots) names_[static_cast<std::size_t>(row)]->setFocus(Qt::TabFocusReason);
}

// The start itself is not tested, so -1 with step 1 begins at row 0, and RecordSlots with step -1
// at the last row. With rows 0, 1 and 4 filled, a step down from 1 gives 4, and one from 4 stays
// at 4.
int RecordsWindow::filledRowFrom(int row, int step) const {
    for (int i = row + step; i >= 0 && i < storage::RecordSlots; i += step)
        if (names_[static_cast<std::size_t>(i)]->focusPolicy() != Qt::NoFocus) return i;
    return row;
}

void RecordsWindow::keyPressEvent(QKeyEvent* event) {
    const int row = focusedRow();
    // Keypad arrows carry an extra modifier; without masking it they would not count as plain
    // arrows.
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    const bool menuKey = (event->key() == Qt::Key_Menu && held == Qt::NoModifier) ||
                         (event->key() == Qt::Key_F10 && held == Qt::ShiftModifier);
    // -1 cannot serve as the mark for "no row key", because filledRowFrom returns it for Down or
    // Home in an empty table. Such a key is still taken, though no focus moves.
    int to = -2;  // no row key
    if (held == Qt::NoModifier) {
        switch (event->key()) {
            // With no row focused, Up starts past the end and so lands on the last filled row;
            // Down from -1 lands on the first.
            case Qt::Key_Up: to = filledRowFrom(row < 0 ? storage::RecordSlots : row, -1); break;
            case Qt::Key_Down: to = filledRowFrom(row, 1); break;
            case Qt::Key_Home: to = filledRowFrom(-1, 1); break;
            case Qt::Key_End: to = filledRowFrom(storage::RecordSlots, -1); break;
            default: break;
        }
    }
    if (to > -2) {
        focusRow(to);
    } else if (menuKey && row >= 0) {
        const QWidget* name = names_[static_cast<std::size_t>(row)];
        // A held key's repeats are accepted but do not open the menu again. It opens at the name's
        // lower left corner, as there is no pointer position to use.
        if (!event->isAutoRepeat()) popUpRowMenu(row, name->mapToGlobal(QPoint(0, name->height())));
    } else {
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
}

void RecordsWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    const int row = focusedRow();
    if (row < 0 || !ShowsFocusFrame(*names_[static_cast<std::size_t>(row)])) return;
    // Around the row's four texts, from the name's left to the window's edge.
    QPainter painter(this);
    PaintFocusFrame(painter, RowFrame(row));
}

// Starts 2 pixels above the name and is one row high. Row 9 gives y 34 + 288 = 322 and ends at
// 354, the client height; the right end is 36 + 500 = 536 of 540.
QRect RecordsWindow::RowFrame(int row) { return QRect(36, 34 + 32 * row, ClientWidth - 40, 32); }

// Fill goes first, as the search for a focus row depends on the policies it sets. Cursors are set
// for all rows each time, so the hand returns to a row that was pending at the last showing.
void RecordsWindow::ShowModal(const storage::RecordsTable& table, int pendingRow) {
    Fill(table);
    pendingRow_ = pendingRow;
    for (int i = 0; i < storage::RecordSlots; ++i)
        names_[static_cast<std::size_t>(i)]->setCursor(i == pendingRow ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // The keys start on the first filled row (one emptied since loses the focus).
    const int focused = focusedRow();
    // A focused row that is still filled keeps the focus from the last showing.
    if (focused < 0 || names_[static_cast<std::size_t>(focused)]->focusPolicy() == Qt::NoFocus) {
        if (focused >= 0) names_[static_cast<std::size_t>(focused)]->clearFocus();
        focusRow(filledRowFrom(-1, 1));
    }
    // The qualifier is needed: inside the class the plain name would find this method, not the
    // free function.
    ui::ShowModal(this);
}

void RecordsWindow::colourRow(int row, const QColor& colour) {
    const auto at = static_cast<std::size_t>(row);
    // The list type is spelled out because the names and the other texts have different pointer
    // types, with QWidget as their common base.
    for (QWidget* label : std::initializer_list<QWidget*>{names_[at], moves_[at], times_[at], difficulties_[at]}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
}

void RecordsWindow::onNameEntered(int row) {
    marker_->move(8, names_[static_cast<std::size_t>(row)]->y());
    colourRow(row, HoverBlue);
}

// The marker is not hidden here; it stays beside the row last left until another is entered.
void RecordsWindow::onNameLeft(int row) {
    marker_->move(8, names_[static_cast<std::size_t>(row)]->y());
    colourRow(row, White);
}

QPoint RecordsWindow::NameRestingPlace(int row) { return QPoint(40, 36 + 32 * row); }

void RecordsWindow::sinkName(int row, bool sunk) {
    // Placed, not moved by steps: a press whose release never comes (a
    // right-click's menu takes it) cannot leave the name off its place.
    names_[static_cast<std::size_t>(row)]->move(NameRestingPlace(row) + (sunk ? QPoint(2, 2) : QPoint()));
}

void RecordsWindow::onNamePressed(int row) { sinkName(row, true); }

void RecordsWindow::onNameReleased(int row) {
    sinkName(row, false);
    openHeldMenu();
}

// Pointer and keys both end here, so the checks hold for both. The pending row is refused though
// its name may show, and a window made without a callback does nothing.
void RecordsWindow::onNameClicked(int row, Via via) {
    if (names_[static_cast<std::size_t>(row)]->text().isEmpty() || row == pendingRow_) return;
    if (offerChallenge_) offerChallenge_(row, this, via);
}

}  // namespace ui
