// What the player clicks: every clickable control of the game counts a click
// by the one rule, with the events routed as the window system routes them;
// and a clickable text is drawn and sized pixel for pixel as a label.

#include "Clickable.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

#include "AboutWindow.h"
#include "Controls.h"
#include "DifficultyPanel.h"
#include "Fonts.h"
#include "GameViewer.h"
#include "HelpWindow.h"
#include "LinkCatcher.h"
#include "OptionsDialog.h"
#include "RecordsImage.h"
#include "RecordsWindow.h"
#include "TileSheet.h"
#include "UiTestSupport.h"

namespace {

using uitest::Side;

// ---- The rule, for every clickable of the game ------------------------------------

// Window-level mouse input at points of the window's client area: the window
// system picks the control under the pointer and the one pressed keeps the
// pointer until the release.
class Pointer {
public:
    explicit Pointer(QWidget& window) : window_(window.windowHandle()) {}
    void Press(Qt::MouseButton button, QPoint at) { QTest::mousePress(window_, button, {}, at); }
    void Release(Qt::MouseButton button, QPoint at) { QTest::mouseRelease(window_, button, {}, at); }
    void Move(QPoint at) { QTest::mouseMove(window_, at); }

private:
    QWindow* window_;
};

struct Gesture {
    const char* name;
    int clicks;
    // Acts on `inside` (the control's centre), `away` (elsewhere on the window,
    // where a press lands on something else) and `outside` (off the control
    // while it holds the pointer); all in window coordinates.
    std::function<void(Pointer&, QPoint inside, QPoint away, QPoint outside)> act;
};

const Gesture Gestures[] = {
    {"left press and release inside", 1,
     [](Pointer& p, QPoint in, QPoint, QPoint) {
         p.Press(Qt::LeftButton, in);
         p.Release(Qt::LeftButton, in);
     }},
    {"dragged out and back before the release", 1,
     [](Pointer& p, QPoint in, QPoint, QPoint out) {
         p.Press(Qt::LeftButton, in);
         p.Move(out);
         p.Move(in);
         p.Release(Qt::LeftButton, in);
     }},
    {"released outside", 0,
     [](Pointer& p, QPoint in, QPoint, QPoint out) {
         p.Press(Qt::LeftButton, in);
         p.Move(out);
         p.Release(Qt::LeftButton, out);
     }},
    {"right button", 0,
     [](Pointer& p, QPoint in, QPoint, QPoint) {
         p.Press(Qt::RightButton, in);
         p.Release(Qt::RightButton, in);
     }},
    {"pressed elsewhere, released inside", 0,
     [](Pointer& p, QPoint in, QPoint away, QPoint) {
         p.Press(Qt::LeftButton, away);
         p.Move(in);
         p.Release(Qt::LeftButton, in);
     }},
};

// The secondary windows, each shown on its own; the main window comes from the fixture.
class EveryClickable : public uitest::MainWindowFixture {
protected:
    void SetUp() override {
        uitest::MainWindowFixture::SetUp();
        options_.emplace();
        optionsDialog_ = std::make_unique<ui::OptionsDialog>(*options_);
        optionsDialog_->SetFontChooser([](QWidget*, const QFont&, const QColor&, auto) {});
        records_ = storage::NewRecordsTable();
        recordsWindow_ = std::make_unique<ui::RecordsWindow>([](int, QWidget*, ui::Via) {});
        viewer_ = std::make_unique<ui::GameViewer>(viewed_, sheet_, *records_, [] { return QString(); });
        about_ = std::make_unique<ui::AboutWindow>();
        help_ = std::make_unique<ui::HelpWindow>(sheet_);
        W().findChild<ui::DifficultyPanel*>(QStringLiteral("pncloh"))->Open();
    }

    struct Case {
        std::string name;
        QWidget* window;
        QWidget* control;
        QPoint away;     // a press here lands on another control or the window
        QPoint outside;  // a release here is off the control
    };

    // A point of the window's bare surface, where a press lands on no control.
    static QPoint BareSpot(QWidget& window) {
        for (int y = 5; y < window.height(); y += 10)
            for (int x = 5; x < window.width(); x += 10)
                if (!window.childAt(x, y)) return {x, y};
        ADD_FAILURE() << "no bare spot on " << window.objectName().toStdString();
        return {};
    }

    std::vector<Case> Cases() {
        auto in = [](QWidget& window, const char* name) {
            auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
            EXPECT_NE(control, nullptr) << name;
            return control;
        };
        std::vector<Case> cases;
        const QPoint bare = BareSpot(W());
        for (Side side : uitest::AllSides)
            for (int line : {0, 8})
                cases.push_back({std::string("arrow ") + uitest::SideName(side) + " " + std::to_string(line), &W(),
                                 Arrow(side, line), bare, bare});
        cases.push_back({"difficulty choice", &W(), in(W(), "Label2"), bare, bare});
        for (const char* name : {"lbr0", "lbr9"})
            cases.push_back({name, recordsWindow_.get(), in(*recordsWindow_, name), BareSpot(*recordsWindow_),
                             BareSpot(*recordsWindow_)});
        for (const char* name : {"sttm", "stg"})
            cases.push_back({name, optionsDialog_.get(), in(*optionsDialog_, name), BareSpot(*optionsDialog_),
                             BareSpot(*optionsDialog_)});
        for (const char* name : {"Label1", "Label2"})
            cases.push_back({std::string("viewer ") + name, viewer_.get(), in(*viewer_, name), BareSpot(*viewer_),
                             BareSpot(*viewer_)});
        // Elsewhere on the about window is the title picture, on the surface.
        for (const char* name : {"lbmail", "lbsit", "Label2", "Label3"})
            cases.push_back({std::string("about ") + name, about_.get(), in(*about_, name), {240, 120}, {240, 120}});
        for (const char* name : {"Label2", "Label3"})
            cases.push_back(
                {std::string("help ") + name, help_.get(), in(*help_, name), BareSpot(*help_), BareSpot(*help_)});
        // The surface lies under everything: a press elsewhere lands on a link,
        // and only a release beyond the window is off it.
        const QWidget* mail = in(*about_, "lbmail");
        cases.push_back({"about surface", about_.get(), in(*about_, "surface"), mail->geometry().center(), {-20, 200}});
        return cases;
    }

    std::optional<ui::GameOptions> options_;
    std::unique_ptr<ui::OptionsDialog> optionsDialog_;
    std::unique_ptr<storage::RecordsTable> records_;
    std::unique_ptr<ui::RecordsWindow> recordsWindow_;
    ui::TileSheet sheet_{1};
    ui::ViewedGame viewed_;
    std::unique_ptr<ui::GameViewer> viewer_;
    std::unique_ptr<ui::AboutWindow> about_;
    std::unique_ptr<ui::HelpWindow> help_;
};

TEST_F(EveryClickable, CountsAClickOnlyForALeftPressAndReleaseOverIt) {
    uitest::LinkCatcher catcher;  // the links open nothing for real
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.control, nullptr);
        auto* clickable = qobject_cast<ui::Clickable*>(c.control);
        ASSERT_NE(clickable, nullptr) << "the click is a Clickable's";
        // A click never takes the keyboard; Tab reaches only those a keyboard player needs.
        EXPECT_FALSE(clickable->focusPolicy() & Qt::ClickFocus);
        for (const Gesture& gesture : Gestures) {
            SCOPED_TRACE(gesture.name);
            // Shown afresh: the about window closes on its click.
            c.window->show();
            c.window->raise();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(c.window));
            const QPoint inside = c.control->mapTo(c.window, c.control->rect().center());
            QWidget* under = c.window->childAt(inside);
            ASSERT_TRUE(under == c.control || c.control->isAncestorOf(under)) << "uncovered at its centre";
            ASSERT_NE(c.window->childAt(c.away), c.control);
            QSignalSpy clicks(clickable, &QAbstractButton::clicked);
            Pointer pointer(*c.window);
            gesture.act(pointer, inside, c.away, c.outside);
            EXPECT_EQ(clicks.size(), gesture.clicks);
        }
    }
}

// ---- A clickable text looks and sizes as a label ----------------------------------

struct Look {
    const char* name;
    QString family;
    int pixels;
    int style;
    QString text;
    Qt::Alignment alignment;
    QSize size;  // invalid: sized to its text
    bool boxed;
};

// The places the game shows clickable text, and the framed cases the label indents.
const Look Looks[] = {
    {"viewer source",
     "Arial",
     16,
     ui::Bold | ui::Italic | ui::Underline,
     "Сохраненные игры",
     Qt::AlignLeft | Qt::AlignTop,
     {},
     false},
    {"difficulty choice",
     "Arial",
     13,
     ui::Bold,
     "Очень простая (степень 5)",
     Qt::AlignHCenter | Qt::AlignTop,
     {184, 16},
     false},
    {"record name", "Courier New", 21, ui::Bold, "Ярослава", Qt::AlignLeft | Qt::AlignVCenter, {120, 24}, false},
    {"link",
     "Courier New",
     19,
     ui::Bold | ui::Italic,
     "www.bimora.test",
     Qt::AlignHCenter | Qt::AlignTop,
     {265, 22},
     false},
    {"ampersand shown as it is", "Arial", 16, ui::Bold, "А&Б", Qt::AlignLeft | Qt::AlignTop, {}, false},
    {"framed, left", "Arial", 19, ui::Bold, "0:00:00", Qt::AlignLeft | Qt::AlignVCenter, {91, 27}, true},
    {"framed, right and bottom", "Arial", 19, ui::Bold, "0:00:00", Qt::AlignRight | Qt::AlignBottom, {91, 27}, true},
    {"framed, sized to its text", "Arial", 21, ui::Bold, "123", Qt::AlignLeft | Qt::AlignTop, {}, true},
};

template <class Label>
QImage Drawn(Label& label, const Look& look) {
    label.setFont(ui::WindowFont(look.family, look.pixels, look.style));
    label.setText(look.text);
    label.setAlignment(look.alignment);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, QColor(0, 255, 0));
    label.setPalette(palette);
    if (look.size.isValid())
        label.resize(look.size);
    else
        label.adjustSize();
    return label.grab().toImage();
}

TEST(ClickableText, PaintsAndSizesAsAPlainLabel) {
    ui::InstallFontSubstitutes();
    for (const Look& look : Looks) {
        SCOPED_TRACE(look.name);
        QLabel label;
        ui::ClickableText clickable;
        if (look.boxed) {
            label.setFrameShape(QFrame::Box);
            clickable.setBoxFrame(true);
        }
        const QImage expected = Drawn(label, look);
        const QImage actual = Drawn(clickable, look);
        EXPECT_EQ(clickable.sizeHint(), label.sizeHint());
        EXPECT_EQ(clickable.size(), label.size());
        EXPECT_EQ(clickable.contentsRect(), label.contentsRect());
        EXPECT_TRUE(uitest::SameColours(actual, expected));
    }
}

TEST(ClickableText, WithCounterPaintingDrawsAsTheCounter) {
    ui::InstallFontSubstitutes();
    // The font sample: a framed counter, also with a face too big for its box.
    for (int pixels : {19, 40}) {
        SCOPED_TRACE(pixels);
        const Look look{"sample", "Arial", pixels, ui::Bold | ui::Italic, "0:00:09", Qt::AlignCenter, {91, 27}, true};
        ui::CounterLabel counter;
        counter.setFrameShape(QFrame::Box);
        ui::ClickableText clickable;
        clickable.setBoxFrame(true);
        clickable.setCounterPainting(true);
        const QImage expected = Drawn(counter, look);
        EXPECT_TRUE(uitest::SameColours(Drawn(clickable, look), expected));
    }
}

}  // namespace
