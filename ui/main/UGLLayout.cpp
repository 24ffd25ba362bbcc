// Builds the main window's controls at their places, with their looks, in
// their stacking order.

#include <QLabel>

#include "BoardView.h"
#include "Controls.h"
#include "Fonts.h"
#include "Pictures.h"
#include "Settings.h"
#include "UGL.h"
#include "CentredEdit.h"

using namespace ui;

namespace {

const QColor Blue(0, 0, 255);
const QColor Yellow(255, 255, 0);
const QColor Lime(0, 255, 0);
const QColor Red(255, 0, 0);
const QString Arial = QStringLiteral("Arial");

// FittedFont sees only the text given here, so a later setText, such as the counter's, is not
// fitted again. A label passed in is dressed instead of a new one being made, and `parent` is then
// unused.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry, const QFont& font,
                  QColor colour, Qt::Alignment alignment, QLabel* label = nullptr) {
    if (!label) label = new QLabel(parent);
    label->setObjectName(name);
    label->setText(text);
    label->setGeometry(geometry);
    label->setFont(FittedFont(font, text, geometry.width()));
    label->setAlignment(alignment);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

ShapeControl* MakeShape(QWidget* parent, const QString& name, QRect geometry, QColor outline) {
    auto* shape = new ShapeControl(Qt::black, outline, parent);
    shape->setObjectName(name);
    shape->setGeometry(geometry);
    return shape;
}

// The picture must be set before FitToPicture, which gives the control its size; `at` fixes only
// the top-left corner.
ImageControl* MakeImage(QWidget* parent, const QString& name, QPoint at, const QString& picture, bool transparent) {
    auto* image = new ImageControl(parent);
    image->setObjectName(name);
    image->SetPicture(BuiltInPicture(picture));
    image->SetTransparent(transparent);
    image->move(at);
    image->FitToPicture();
    return image;
}

}  // namespace

// Most control pointers have no value until these calls run, so anything that touches a control
// must come later. The stacking at the end needs them all to exist.
void Tfmgl::CreateControls() {
    CreateToolbar();
    CreateCounters();
    CreateBoard();
    CreateStrips();
    CreateOverlays();
    CreatePanels();
    CreateBanner();

    // Bottom to top; the panels and the name field lie above everything else.
    std::vector<QWidget*> order{p};
    // These three strips go below the hover highlight immv, while the bottom strip is added after
    // it.
    for (auto* strip : {&leftStrip, &topStrip, &rightStrip})
        for (auto* arrow : *strip) order.push_back(arrow);
    order.insert(order.end(), {sbnewgame, sbopengame, sbsavegame, immv, sbback, imkorvellb});
    for (auto* arrow : bottomStrip) order.push_back(arrow);
    // Frames precede what stands on them: namesh before its labels, oversh before overlb. The
    // white banner follows the blue one at the same place and so lies over it when shown.
    order.insert(order.end(), {imkorvell, stg, shtm, sttm, shrec, Image38, Image37, strec, namesh, lbpause, namelb,
                               namelb1, namesh1, oversh, overlb, nameic, sbfor, sbcloh, SpeedButton1, sbinter,
                               sbrecord, sbhelp, sbinfo, pnopen, pncloh, pnsave, nameme});
    // Each raise puts a widget above all its siblings, so the list's last entry ends on top. A
    // child of the window left out of the list would lie beneath every one named in it.
    for (QWidget* widget : order) widget->raise();
}

void Tfmgl::CreateToolbar() {
    struct Button {
        SpeedButton** member;
        const char* name;
        int left;
        const char* hint;
        const char* glyph;
    };
    // Each row holds the address of a window member, which the loop fills. Buttons are 30 wide but
    // only 28 or 29 apart, so neighbours overlap by one or two pixels; the last ends at 288 + 30 =
    // 318, the window's width.
    const Button buttons[] = {
        {&sbnewgame, "sbnewgame", 0, "Начать новую игру", "tb_newgame"},
        {&sbopengame, "sbopengame", 29, "Загрузка игры", "tb_open"},
        {&sbsavegame, "sbsavegame", 58, "Сохранение игры", "tb_save"},
        {&sbback, "sbback", 87, "Отменить ход", "tb_back"},
        {&sbfor, "sbfor", 116, "Повторить ход", "tb_forward"},
        {&sbcloh, "sbcloh", 145, "Сложность", "tb_difficulty"},
        {&SpeedButton1, "SpeedButton1", 174, "Посмотреть игру", "tb_viewer"},
        {&sbinter, "sbinter", 202, "Настройки", "tb_options"},
        {&sbrecord, "sbrecord", 230, "Лучшие игроки", "tb_records"},
        {&sbhelp, "sbhelp", 259, "Как играть", "tb_help"},
        {&sbinfo, "sbinfo", 288, "О игре", "tb_about"},
    };
    for (const Button& b : buttons) {
        auto* button = new SpeedButton(this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(b.left, 0, 30, 30);
        // The hints are Cyrillic and need decoding as UTF-8; object names and glyph names are
        // plain ASCII.
        button->setToolTip(QString::fromUtf8(b.hint));
        button->SetGlyph(BuiltInPicture(QString::fromLatin1(b.glyph)));
        *b.member = button;
    }
    // This button listens to mouseDown because the handler must know which mouse button was used.
    // Its hint from the table is replaced in FormCreate by one that names both uses.
    connect(sbnewgame, &SpeedButton::mouseDown, this, &Tfmgl::sbnewgameMouseDown);
    connect(sbback, &SpeedButton::clicked, this, &Tfmgl::sbbackClick);
    connect(sbfor, &SpeedButton::clicked, this, &Tfmgl::sbforClick);
}

void Tfmgl::CreateCounters() {
    shrec = MakeShape(this, QStringLiteral("shrec"), QRect(19, 35, 112, 31), Yellow);
    Image37 = MakeImage(this, QStringLiteral("Image37"), QPoint(8, 38), QStringLiteral("star"), true);
    Image38 = MakeImage(this, QStringLiteral("Image38"), QPoint(120, 38), QStringLiteral("star_mirrored"), true);
    strec = MakeLabel(this, QStringLiteral("strec"), QStringLiteral("0"), QRect(32, 39, 89, 22),
                      DesignFont(Arial, 19, Bold), Yellow, Qt::AlignHCenter | Qt::AlignTop);
    strec->setToolTip(QStringLiteral("Рекорд"));

    stg = MakeLabel(this, QStringLiteral("stg"), QStringLiteral("0"), QRect(187, 40, 129, 22),
                    DesignFont(Arial, 19, Bold | Italic), Blue, Qt::AlignRight | Qt::AlignTop);
    stg->setAutoFillBackground(true);  // opaque: paints the window colour behind its text

    // The frame starts 8 pixels left of the window, so its left edge is cut off and it shows only
    // up to x = 113.
    shtm = MakeShape(this, QStringLiteral("shtm"), QRect(-8, 346, 121, 28), Blue);
    sttm = MakeLabel(this, QStringLiteral("sttm"), QStringLiteral("0:00:00"), QRect(8, 349, 97, 22),
                     DesignFont(Arial, 19, Bold | Italic), Blue, Qt::AlignHCenter | Qt::AlignTop);

    // Only the period is set here; TimerChanged starts and stops the timer when the session says
    // so.
    tm.setInterval(1000);
    connect(&tm, &QTimer::timeout, this, &Tfmgl::tmTimer);
}

void Tfmgl::CreateBoard() {
    p = new BoardView(imsq, this);
    p->setObjectName(QStringLiteral("p"));
    p->move(BoardOrigin);
    connect(p, &BoardView::mouseDown, this, &Tfmgl::pMouseDown);
    connect(p, &BoardView::mouseMove, this, &Tfmgl::pMouseMove);
    connect(p, &BoardView::mouseUp, this, &Tfmgl::pMouseUp);

    // The starting x of 328 is already beyond the window's width of 318, so the highlight stays
    // unseen until pMouseMove places it.
    immv = MakeImage(this, QStringLiteral("immv"), QPoint(328, 304), QStringLiteral("hover"), false);
    immv->setToolTip(QString());  // hint switched on but empty: nothing pops up
    // The position in the signal is dropped because immvMouseDown works out the cell from where
    // the highlight stands.
    connect(immv, &ImageControl::mouseDown, this,
            [this](Qt::MouseButton button, Qt::MouseButtons held, QPoint) { immvMouseDown(button, held); });
    // While shown, the highlight covers the cell under the pointer and takes the mouse events the
    // board would get, so its release has to record the move as well.
    connect(immv, &ImageControl::mouseUp, this, &Tfmgl::pMouseUp);
}

void Tfmgl::CreateStrips() {
    struct Strip {
        std::array<ImageControl*, 9>* images;
        std::array<int, 9> numbers;  // image number for tags 0..8
        QPoint first;
        QPoint step;
        const char* picture;
        void (Tfmgl::*click)(ImageControl*);
    };
    // Each strip's arrows point into the board, so the left strip moves rows right. Image numbers
    // do not follow position: in topStrip tag 3 is Image16, while tag 4 is Image14.
    const Strip strips[] = {
        {&leftStrip, {2, 3, 4, 5, 6, 7, 8, 9, 1}, {22, 96}, {0, 25}, "arrow_right", &Tfmgl::bbrightClick},
        {&topStrip, {10, 11, 13, 16, 14, 15, 12, 17, 18}, {48, 70}, {25, 0}, "arrow_down", &Tfmgl::bbdownClick},
        {&rightStrip, {20, 21, 22, 23, 24, 25, 26, 27, 19}, {274, 96}, {0, 25}, "arrow_left", &Tfmgl::bbleftClick},
        {&bottomStrip, {28, 29, 31, 34, 32, 33, 30, 35, 36}, {48, 322}, {25, 0}, "arrow_up", &Tfmgl::bbupClick},
    };
    for (const Strip& strip : strips) {
        const QPixmap picture = BuiltInPicture(QString::fromLatin1(strip.picture));
        for (int tag = 0; tag < 9; ++tag) {
            auto* arrow = new ImageControl(this);
            const int number = strip.numbers[static_cast<std::size_t>(tag)];
            arrow->setObjectName(QStringLiteral("Image%1").arg(number));
            arrow->Tag = tag;
            // For example, tag 8 of leftStrip stands at x = 22, y = 96 + 8 * 25 = 296, beside the
            // board's last row.
            arrow->setGeometry(QRect(strip.first + strip.step * tag, QSize(25, 25)));
            arrow->SetPicture(picture);
            arrow->SetTransparent(true);
            // The arrow and the handler pointer are captured by value, since the strip table is
            // local and gone by the time a click arrives.
            connect(arrow, &ImageControl::clicked, this, [this, arrow, click = strip.click] { (this->*click)(arrow); });
            connect(arrow, &ImageControl::mouseUp, this, &Tfmgl::pMouseUp);
            // The four number lists together hold 1 to 36 once each, so every slot but Image[0] is
            // filled; a repeated number would overwrite an arrow here.
            Image[static_cast<std::size_t>(number)] = arrow;
            (*strip.images)[static_cast<std::size_t>(tag)] = arrow;
        }
    }
    for (ImageControl* arrow : bottomStrip) {
        // Without tracking Qt reports moves only while a button is held, and the banner would stay
        // white as the pointer passed over these arrows.
        arrow->setMouseTracking(true);
        connect(arrow, &ImageControl::mouseMove, this, &Tfmgl::Image28MouseMove);
    }
}

void Tfmgl::CreateOverlays() {
    lbpause = MakeLabel(this, QStringLiteral("lbpause"), QStringLiteral("ПАУЗА"), QRect(22, 70, 283, 276),
                        DesignFont(QStringLiteral("Comic Sans MS"), 64, Bold), Red, Qt::AlignHCenter | Qt::AlignTop);
    // The filled black background makes the label cover the board while paused, so the tiles
    // cannot be studied with the clock stopped.
    lbpause->setAutoFillBackground(true);
    QPalette black = lbpause->palette();
    black.setColor(QPalette::Window, Qt::black);
    lbpause->setPalette(black);
    lbpause->hide();

    namesh = MakeShape(this, QStringLiteral("namesh"), QRect(29, 152, 259, 113), Blue);
    namelb = MakeLabel(this, QStringLiteral("namelb"), QStringLiteral("Вы выйграли!"), QRect(86, 155, 135, 22),
                       DesignFont(Arial, 19, Bold | Underline), Lime, Qt::AlignLeft | Qt::AlignTop);
    namelb1 = MakeLabel(this, QStringLiteral("namelb1"), QStringLiteral("Введите имя:"), QRect(43, 187, 136, 23),
                        DesignFont(Arial, 19, Bold | Italic), Blue, Qt::AlignLeft | Qt::AlignTop);
    namesh1 = MakeShape(this, QStringLiteral("namesh1"), QRect(41, 224, 230, 25), Blue);
    nameme = new CentredEdit(this);
    nameme->setObjectName(QStringLiteral("nameme"));
    nameme->SetAlignment(eaCenter);
    nameme->setGeometry(44, 227, 225, 20);
    nameme->setFrame(false);
    nameme->setMaxLength(255);
    nameme->setFont(DesignFont(Arial, 16, Bold));
    nameme->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: white; border: none; }"));
    // Return and Enter are picked up in the window's eventFilter, which closes the name entry.
    nameme->installEventFilter(this);
    nameic = MakeImage(this, QStringLiteral("nameic"), QPoint(220, 160), QStringLiteral("rosette"), false);
    // Hidden explicitly, because child widgets otherwise appear together with their window.
    ShowNameEntry(false);

    oversh = MakeShape(this, QStringLiteral("oversh"), QRect(29, 152, 259, 113), Blue);
    overlb = new ReleaseLabel(this);
    // overlb is passed in ready made, since MakeLabel alone would create a plain QLabel without
    // the mouseUp signal connected below.
    MakeLabel(this, QStringLiteral("overlb"), QStringLiteral("Вы проиграли"), QRect(62, 186, 193, 32),
              DesignFont(Arial, 27, Bold | Italic | Underline), Red, Qt::AlignLeft | Qt::AlignTop, overlb);
    // The text lies over the frame and takes the releases that fall on it, so both are connected
    // and either one closes the overlay.
    connect(oversh, &ShapeControl::mouseUp, this, &Tfmgl::overshMouseUp);
    connect(overlb, &ReleaseLabel::mouseUp, this, &Tfmgl::overshMouseUp);
    ShowLoseOverlay(false);
}

void Tfmgl::CreatePanels() {
    // The load, difficulty and save panels lie exactly over the board.
    auto makePanel = [this](const QString& name, const QString& shapeName, ShapeControl*& shape) {
        auto* panel = new QWidget(this);
        panel->setObjectName(name);
        panel->setGeometry(QRect(BoardOrigin, QSize(225, 225)));
        panel->setAutoFillBackground(true);
        // The frame is a child of the panel: its coordinates count from the panel's corner, and it
        // shows and hides with it.
        shape = MakeShape(panel, shapeName, QRect(0, 0, 225, 225), Blue);
        panel->hide();
        return panel;
    };
    // The shape numbers do not follow the order of the panels: pnopen has Shape5, pncloh Shape3
    // and pnsave Shape1.
    pnopen = makePanel(QStringLiteral("pnopen"), QStringLiteral("Shape5"), Shape5);
    pncloh = makePanel(QStringLiteral("pncloh"), QStringLiteral("Shape3"), Shape3);
    pnsave = makePanel(QStringLiteral("pnsave"), QStringLiteral("Shape1"), Shape1);
}

void Tfmgl::CreateBanner() {
    imkorvellb = MakeImage(this, QStringLiteral("imkorvellb"), QPoint(152, 350), QStringLiteral("banner_blue"), true);
    imkorvellb->setCursor(Qt::PointingHandCursor);
    // Tracking lets a move without a pressed button show the white picture.
    imkorvellb->setMouseTracking(true);
    connect(imkorvellb, &ImageControl::mouseMove, this, &Tfmgl::imkorvellbMouseMove);

    imkorvell = MakeImage(this, QStringLiteral("imkorvell"), QPoint(152, 350), QStringLiteral("banner_white"), true);
    imkorvell->setCursor(Qt::PointingHandCursor);
    imkorvell->setToolTip(QString::fromUtf8(settings::SponsorSlogan) + QLatin1Char('\n') +
                          QString::fromUtf8(settings::SponsorUrl));
    imkorvell->hide();
    // Only the white picture is connected to the click: it appears as soon as the pointer moves
    // over the blue one and then lies on top of it.
    connect(imkorvell, &ImageControl::clicked, this, &Tfmgl::imkorvellbClick);
}
