// Builds the main window's controls at their places, with their looks, in
// their stacking order.

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QLabel>
#include <QTimer>

#include <algorithm>

#include "BoardView.h"
#include "ControlFactory.h"
#include "Controls.h"
#include "Fonts.h"
#include "Overlays.h"
#include "Pictures.h"
#include "Settings.h"
#include "SpokenNames.h"
#include "TileSheet.h"
#include "WindowView.h"

namespace ui {

using engine::Move;

namespace {

const QString Arial = QStringLiteral("Arial");

// The four arrow strips beside the board. Each arrow shifts the row or
// column it stands beside; its short name does not follow its place.
struct ArrowStrip {
    const char* picture;
    QPoint first;  // the arrow of line 0
    QPoint step;   // from one line to the next
    std::array<int, engine::BoardSide> numbers;  // ImageN for lines 0..8
    // Called both for the move a click sends and for the spoken name, so the two cannot differ.
    Move (*shift)(int line);
    // Also read by stackingOrder, which puts a strip with this flag above banner_ and the others
    // below it. Setting it on another row therefore changes that strip's stacking as well as its
    // mouse handling.
    bool lightsOutBanner;  // Image28MouseMove
    // Index into appearance_.strips. Code that looks a strip up by side does not depend on the
    // order of the rows below.
    Appearance::StripSide side;
};

// The row strips step down the window and the column strips step across it. The order of the rows
// counts only in stackingOrder, which adds the strips to the stack as they come here.
const ArrowStrip ArrowStrips[] = {
    {"arrow_right", {22, 96}, {0, 25}, {2, 3, 4, 5, 6, 7, 8, 9, 1}, &Move::RowRight, false, Appearance::LeftStrip},
    {"arrow_down", {48, 70}, {25, 0}, {10, 11, 13, 16, 14, 15, 12, 17, 18}, &Move::ColumnDown, false, Appearance::TopStrip},
    {"arrow_left", {274, 96}, {0, 25}, {20, 21, 22, 23, 24, 25, 26, 27, 19}, &Move::RowLeft, false, Appearance::RightStrip},
    {"arrow_up", {48, 322}, {25, 0}, {28, 29, 31, 34, 32, 33, 30, 35, 36}, &Move::ColumnUp, true, Appearance::BottomStrip},
};

QString ArrowName(int number) { return QStringLiteral("Image%1").arg(number); }

// The toolbar: one row per button. sbnewgame acts on the press of any
// button, the others on a left click; the input gate decides either way.
struct ToolbarButton {
    const char* name;
    // The buttons are 30 pixels wide but stand 28 or 29 apart, so neighbours overlap by one or two
    // pixels: the button at 174 reaches 203 and the next starts at 202. The stacking order decides
    // which one shows there.
    int left;
    const char* picture;
    // Source text only, marked for translation. SetTexts passes it through tr() on each call, so a
    // change of language reaches it. The context named in the table has to match this class, or
    // the lookup finds nothing.
    const char* hint;
    ToolButton tool;
};
// Each row lands in toolButtons_ at the index of its tool, not at its place in this table. A tool
// without a row would leave a null pointer there, which stackingOrder tolerates but ReadingOrder
// passes on.
const ToolbarButton ToolbarButtons[] = {
    {"sbnewgame", 0, "tb_newgame", QT_TRANSLATE_NOOP("ui::WindowView", "Новая игра - щелкните левой кнопкой.\nНачать заново - щелкните правой кнопкой."),
     ToolButton::NewGame},
    {"sbopengame", 29, "tb_open", QT_TRANSLATE_NOOP("ui::WindowView", "Загрузка игры"), ToolButton::Open},
    {"sbsavegame", 58, "tb_save", QT_TRANSLATE_NOOP("ui::WindowView", "Сохранение игры"), ToolButton::Save},
    {"sbback", 87, "tb_back", QT_TRANSLATE_NOOP("ui::WindowView", "Отменить ход"), ToolButton::Undo},
    {"sbfor", 116, "tb_forward", QT_TRANSLATE_NOOP("ui::WindowView", "Повторить ход"), ToolButton::Redo},
    {"sbcloh", 145, "tb_difficulty", QT_TRANSLATE_NOOP("ui::WindowView", "Сложность"), ToolButton::Difficulty},
    {"SpeedButton1", 174, "tb_viewer", QT_TRANSLATE_NOOP("ui::WindowView", "Посмотреть игру"), ToolButton::Viewer},
    {"sbinter", 202, "tb_options", QT_TRANSLATE_NOOP("ui::WindowView", "Настройки"), ToolButton::Options},
    {"sbrecord", 230, "tb_records", QT_TRANSLATE_NOOP("ui::WindowView", "Лучшие игроки"), ToolButton::Records},
    {"sbhelp", 259, "tb_help", QT_TRANSLATE_NOOP("ui::WindowView", "Как играть"), ToolButton::Help},
    {"sbinfo", 288, "tb_about", QT_TRANSLATE_NOOP("ui::WindowView", "О игре"), ToolButton::About},
};


// What a screen reader says for a counter: `form` with its number or time.
void SpeakAs(QLabel* counter, const QString& form, const QString& description) {
    // The labels are held as plain QLabel pointers, so the cast finds out whether one can take a
    // spoken form; any other label gets the description alone. The %1 in the form goes in
    // unfilled, because the value changes during play.
    if (auto* label = qobject_cast<CounterLabel*>(counter)) label->SetSpokenForm(form);
    counter->setAccessibleDescription(description);
}

// The record, the move counter and the stopwatch show digits and a colon,
// which every face has: no fallback faces need looking up for them.
QFont DigitsFont(int style) {
    QFont font = WindowFont(Arial, 19, style);
    // With merging off, a character the face lacks is not borrowed from another font. Text beyond
    // digits and a colon would need a font without this strategy.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace

// The constructor raises these one after another, so the last ends on top, and placeInStack uses
// the same list for controls made later. The null entries must stay in the list until then, as
// callers skip them themselves.
std::vector<QWidget*> WindowView::stackingOrder() const {
    // Bottom to top. The panels and the name field lie above everything
    // else. The pause label, the overlays and the panels are made at their
    // first use (null until then) and then take their place here.
    const auto tool = [this](ToolButton button) -> QWidget* { return toolButtons_[static_cast<std::size_t>(button)]; };
    // Appends the arrows of the strips whose lightsOutBanner equals the argument. It is called
    // twice, since the bottom strip has to go above banner_ while the other three lie right over
    // the board.
    const auto arrows = [this](std::vector<QWidget*>& order, bool bottomStrip) {
        for (const ArrowStrip& strip : ArrowStrips)
            if (strip.lightsOutBanner == bottomStrip)
                for (ImageControl* arrow : appearance_.strips[strip.side]) order.push_back(arrow);
    };
    // The six entries do not stay together: the first lies under the pause control, the next three
    // over it, the fifth over the lose controls and the last over the panels. A change to their
    // order in Overlays has to be matched here.
    const std::array<QWidget*, 6> name = overlays_.NameControls();
    const std::array<QWidget*, 2> lose = overlays_.LoseControls();
    const std::array<QWidget*, 3> panels = overlays_.Panels();
    // The board is the bottom of the stack. The hover image comes later in the list, so it covers
    // the cell it stands on and gets the presses there.
    std::vector<QWidget*> order{board_};
    arrows(order, false);
    order.insert(order.end(), {tool(ToolButton::NewGame), tool(ToolButton::Open), tool(ToolButton::Save), hoverImage_,
                               tool(ToolButton::Undo), banner_});
    arrows(order, true);
    // bannerLit_ comes after banner_, which has the same position, so it covers the blue picture
    // while shown. Each frame precedes the label inside it, or it would be drawn over the digits.
    order.insert(order.end(), {bannerLit_, moveCounterLabel_, appearance_.stopwatchFrame, stopwatchLabel_,
                               appearance_.recordsFrame, stars_[1], stars_[0], recordLabel_, name[0], overlays_.PauseControl(),
                               name[1], name[2], name[3], lose[0], lose[1], name[4], tool(ToolButton::Redo),
                               tool(ToolButton::Difficulty), tool(ToolButton::Viewer), tool(ToolButton::Options),
                               tool(ToolButton::Records), tool(ToolButton::Help), tool(ToolButton::About),
                               panels[0], panels[1], panels[2], name[5]});
    return order;
}

std::vector<QWidget*> WindowView::ReadingOrder() const {
    std::vector<QWidget*> order(toolButtons_.begin(), toolButtons_.end());
    order.insert(order.end(), {stars_[0], recordLabel_, stars_[1], moveCounterLabel_, stopwatchLabel_, board_, hoverImage_});
    for (Appearance::StripSide side :
         {Appearance::TopStrip, Appearance::LeftStrip, Appearance::RightStrip, Appearance::BottomStrip})
        order.insert(order.end(), appearance_.strips[side].begin(), appearance_.strips[side].end());
    order.insert(order.end(), {banner_, bannerLit_});
    return order;
}

void WindowView::placeInStack(const std::vector<QWidget*>& made) {
    // Each just under the nearest control above it that exists, or on top;
    // the others keep their places, so nothing else is repainted. Top-most
    // first, so each finds the ones above it already placed.
    const std::vector<QWidget*> order = stackingOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        // Entries not made yet are skipped, and so are those not in `made`, which already have
        // their places.
        if (!*it || std::find(made.begin(), made.end(), *it) == made.end()) continue;
        // base() of a reverse iterator points one past its element in forward order, so the search
        // starts with the control directly above. If the pause control is made while the name and
        // lose controls are still null, the search passes over them and stops at the Redo button.
        // stackUnder works between siblings, so both must be children of the same window.
        const auto above = std::find_if(it.base(), order.end(), [](QWidget* control) { return control; });
        if (above != order.end())
            (*it)->stackUnder(*above);
        else
            (*it)->raise();
    }
}

void WindowView::createToolbar() {
    for (const ToolbarButton& b : ToolbarButtons) {
        auto* button = new SpeedButton(&window_);
        // Stored by tool, so that SetTexts, stackingOrder and ReadingOrder find the button without
        // going through its name.
        toolButtons_[static_cast<std::size_t>(b.tool)] = button;
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(b.left, 0, 30, 30);
        button->SetGlyph(BuiltInPicture(QString::fromLatin1(b.picture)));
        const ToolButton tool = b.tool;
        // New game has a different meaning for the left and the right button, so it hands on the
        // button that went down. A click carries no button, so the other tools report the left
        // one.
        if (tool == ToolButton::NewGame)
            connect(button, &SpeedButton::mouseDown, this, [this, tool](Qt::MouseButton pressed) { emit toolPressed(tool, pressed); });
        else
            connect(button, &SpeedButton::clicked, this, [this, tool] { emit toolPressed(tool, Qt::LeftButton); });
    }
}

// Besides the labels this fills the matching entries of appearance_, which other code reaches
// through Parts(). The session's reports use the labels and the timer without a null check, so
// this must run before the constructor calls AddObserver.
void WindowView::createCounters() {
    appearance_.window = &window_;
    appearance_.surface = &surface_;
    // The frame spans x 19 to 130 and y 35 to 65, and the record label, x 32 to 120 and y 39 to
    // 60, lies inside it. Moving one means moving the other and the stars.
    appearance_.recordsFrame = MakeShape(&window_, QStringLiteral("shrec"), QRect(19, 35, 112, 31), colours::Yellow);
    stars_[0] = MakeImage(&window_, QStringLiteral("Image37"), QPoint(8, 38), QStringLiteral("star"), true);
    stars_[1] = MakeImage(&window_, QStringLiteral("Image38"), QPoint(120, 38), QStringLiteral("star_mirrored"), true);
    // All three counters are given a CounterLabel, the type SpeakAs looks for when it sets a
    // spoken form.
    recordLabel_ = MakeLabel(&window_, QStringLiteral("strec"), QStringLiteral("0"), QRect(32, 39, 89, 22),
                             DigitsFont(Bold), colours::Yellow, Qt::AlignHCenter | Qt::AlignTop, new CounterLabel(&window_),
                             TextFit::AsGiven);

    moveCounterLabel_ = MakeLabel(&window_, QStringLiteral("stg"), QStringLiteral("0"), QRect(187, 40, 129, 22),
                                  DigitsFont(Bold | Italic), colours::Blue, Qt::AlignRight | Qt::AlignTop, new CounterLabel(&window_),
                                  TextFit::AsGiven);
    moveCounterLabel_->setAutoFillBackground(true);  // opaque: paints the window colour behind its text

    appearance_.moveCounter = moveCounterLabel_;
    // Starts 8 pixels left of the window, so its left end is cut off and 113 of its 121 pixels can
    // show.
    appearance_.stopwatchFrame = MakeShape(&window_, QStringLiteral("shtm"), QRect(-8, 346, 121, 28), colours::Blue);
    stopwatchLabel_ = MakeLabel(&window_, QStringLiteral("sttm"), QStringLiteral("0:00:00"), QRect(8, 349, 97, 22),
                                DigitsFont(Bold | Italic), colours::Blue, Qt::AlignHCenter | Qt::AlignTop, new CounterLabel(&window_),
                                TextFit::AsGiven);
    appearance_.stopwatch = stopwatchLabel_;

    // Created stopped; TimerChanged starts and stops it as the session reports. A tick only tells
    // the session, and the new text comes back through StopwatchChanged, so the label is not
    // written here.
    stopwatchTimer_ = new QTimer(&window_);
    stopwatchTimer_->setObjectName(QStringLiteral("tm"));
    stopwatchTimer_->setInterval(1000);
    connect(stopwatchTimer_, &QTimer::timeout, this, [this] { session_.TickStopwatch(); });
}

void WindowView::createBoard() {
    board_ = new BoardView(tileSheet_, &window_);
    board_->setObjectName(QStringLiteral("p"));
    board_->move(BoardOrigin);
    // The board's presses and releases are passed on as this class's own signals, while hovering
    // is handled here. The hover image below feeds the same two signals, so a receiver cannot tell
    // which of the two was pressed.
    connect(board_, &BoardView::cellPressed, this, &WindowView::cellPressed);
    connect(board_, &BoardView::cellHovered, this, &WindowView::hoverOver);
    connect(board_, &BoardView::released, this, &WindowView::playReleased);

    // Only a starting place: hoverOver moves it onto a cell, and parkHover later changes its left
    // edge but keeps its top. Until an interior cell is entered, hoverCell_ is (-1, -1) and
    // refreshHover leaves this picture alone.
    hoverImage_ = MakeImage(&window_, QStringLiteral("immv"), QPoint(328, 304), QStringLiteral("hover"), false);
    hoverImage_->setToolTip(QString());  // hint switched on but empty: nothing pops up
    board_->SetStandIn(hoverImage_);
    // Cells name their symbols while the symbol tiles are shown.
    connect(&tileSheet_, &TileSheet::changed, this,
            [this] { board_->SetSymbolTiles(symbolTilesShown_()); });
    // immvMouseDown: a press on the hover image is a press on the cell it shows.
    connect(hoverImage_, &ImageControl::mouseDown, this, [this](Qt::MouseButton, Qt::MouseButtons held, QPoint) {
        // hoverCell_ is read at the moment of the press, so it names the cell the image stands on
        // then: over column 3, row 4 this emits cellPressed(3, 4, ...). The turn follows from the
        // buttons held.
        emit cellPressed(hoverCell_.x(), hoverCell_.y(), TurnFor(held));
    });
    connect(hoverImage_, &ImageControl::mouseUp, this, &WindowView::playReleased);
    // Leaving both for elsewhere parks the hover image (boardLeft); new
    // tiles (the options, the symbol tiles) redraw it with the board.
    board_->installEventFilter(this);
    hoverImage_->installEventFilter(this);
    // Second connection to the same signal. Qt calls slots in the order they were connected, so
    // the board has its symbol setting before the hover image is redrawn.
    connect(&tileSheet_, &TileSheet::changed, this, &WindowView::refreshHover);
}

void WindowView::createStrips() {
    for (const ArrowStrip& strip : ArrowStrips) {
        // Loaded once per strip and shared by its nine arrows.
        const QPixmap picture = BuiltInPicture(QString::fromLatin1(strip.picture));
        for (int line = 0; line < engine::BoardSide; ++line) {
            auto* arrow = new ImageControl(&window_);
            arrow->setObjectName(ArrowName(strip.numbers[static_cast<std::size_t>(line)]));
            arrow->setGeometry(QRect(strip.first + strip.step * line, QSize(CellPixels, CellPixels)));
            arrow->SetPicture(picture);
            arrow->SetTransparent(true);
            // SetTexts finds the arrow again by the same side and line, so this slot must agree
            // with the shift connected below.
            appearance_.strips[strip.side][static_cast<std::size_t>(line)] = arrow;
            // Worked out here and captured by value, because the loop variables are gone by the
            // time the arrow is clicked.
            const Move shift = strip.shift(line);
            connect(arrow, &ImageControl::mouseDown, this, &WindowView::arrowPressed);
            connect(arrow, &ImageControl::clicked, this, [this, shift] { emit arrowClicked(shift); });
            connect(arrow, &ImageControl::mouseUp, this, &WindowView::playReleased);
            if (strip.lightsOutBanner) {
                // Without tracking, Qt sends move events only while a button is held, and passing
                // over the arrow would not put the lit banner out.
                arrow->setMouseTracking(true);
                connect(arrow, &ImageControl::mouseMove, this, [this] { bannerLit_->hide(); });
            }
        }
    }
}

// Two pictures share one place. Moving over the blue one shows the lit one, which then covers it
// and takes the pointer; moving over the bare surface or a bottom arrow hides it again.
void WindowView::createBanner() {
    banner_ = MakeImage(&window_, QStringLiteral("imkorvellb"), QPoint(152, 350), QStringLiteral("banner_blue"), true);
    banner_->setCursor(Qt::PointingHandCursor);
    banner_->setMouseTracking(true);
    connect(banner_, &ImageControl::mouseMove, this, [this] { bannerLit_->show(); });

    bannerLit_ = MakeImage(&window_, QStringLiteral("imkorvell"), QPoint(152, 350), QStringLiteral("banner_white"), true);
    bannerLit_->setCursor(Qt::PointingHandCursor);
    // Hidden explicitly, since a child widget otherwise appears together with its window.
    bannerLit_->hide();
    // Only the lit banner answers a click; it is the one under the pointer once the pointer has
    // moved over the blue one.
    connect(bannerLit_, &ImageControl::clicked, this, [] { QDesktopServices::openUrl(QUrl(QString::fromUtf8(settings::SponsorUrl))); });
}

// Overwrites each text and keeps nothing from the last call, so it can run again after a change of
// language. It uses the controls without null checks, so all the create methods must come first.
void WindowView::SetTexts() {
    for (const ToolbarButton& b : ToolbarButtons) {
        SpeedButton* button = toolButtons_[static_cast<std::size_t>(b.tool)];
        button->setToolTip(tr(b.hint));
        button->setAccessibleName(SpokenNames::Tool(b.tool));
        button->setAccessibleDescription(SpokenNames::ToolDescription(b.tool));
    }
    for (QWidget* star : stars_) {
        star->setAccessibleName(tr("Звезда"));
        star->setAccessibleDescription(tr("Украшение рамки рекорда"));
    }
    recordLabel_->setToolTip(tr("Рекорд"));
    SpeakAs(recordLabel_, tr("Рекорд: %1"), tr("Число ходов рекорда"));
    SpeakAs(moveCounterLabel_, tr("Ходы: %1"), tr("Число ходов в этой игре"));
    SpeakAs(stopwatchLabel_, tr("Время %1"), tr("Время этой игры"));
    hoverImage_->setAccessibleName(tr("Клетка под указателем"));
    hoverImage_->setAccessibleDescription(SpokenNames::TurnDescription());
    for (const ArrowStrip& strip : ArrowStrips)
        for (int line = 0; line < engine::BoardSide; ++line) {
            ImageControl* arrow = appearance_.strips[strip.side][static_cast<std::size_t>(line)];
            // Calls the same function with the same line as createStrips did, so the name
            // describes the move the arrow's click sends.
            arrow->setAccessibleName(SpokenNames::Shift(strip.shift(line)));
            arrow->setAccessibleDescription(SpokenNames::ShiftDescription(strip.shift(line)));
        }
    // The slogan is looked up under the "settings" context; tr() would search under this class's
    // context instead.
    const QString slogan = QCoreApplication::translate("settings", settings::SponsorSlogan);
    const QString url = QString::fromUtf8(settings::SponsorUrl);
    // Both pictures stand for one banner, so they carry the same name and address whichever of
    // them is showing.
    for (ImageControl* banner : {banner_, bannerLit_}) {
        banner->setAccessibleName(slogan);
        banner->setAccessibleDescription(url);
    }
    // Slogan on the first line, address on the second. The blue picture gets no tip, as the lit
    // one covers it once the pointer moves there.
    bannerLit_->setToolTip(slogan + QLatin1Char('\n') + url);
}

}  // namespace ui
