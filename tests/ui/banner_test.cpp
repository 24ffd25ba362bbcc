// The sponsor banner: lit by the pointer, put out by the bare window surface
// and the bottom arrows, and a click on the lit word-mark opens the web site.

#include "UiTestSupport.h"

#include <QDesktopServices>
#include <QLabel>
#include <QUrl>

#include "Settings.h"

namespace {

using uitest::Side;

// Checks when the sponsor word-mark is lit and what a click on it does. Light() brings the lit
// picture up before each pointer move under test, so whatever the move leaves visible is that
// move's own effect. For the click, the http and https handlers are pointed at a catcher object
// whose slot collects the addresses, so the test compares them in a list and no browser starts.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

class MainWindowBanner : public uitest::MainWindowFixture {
protected:
    void Light() {
        uitest::MoveOverWindow(W(), QPoint(200, 360));
        ASSERT_TRUE(Image("imkorvell")->isVisible());
    }
};

TEST_F(MainWindowBanner, PointerLightsItAndOnlyTheBareSurfaceOrABottomArrowPutsItOut) {
    ASSERT_FALSE(Image("imkorvell")->isVisible());
    // childAt passes over hidden widgets, so the blue picture is found here while the lit one is
    // hidden; the same point finds the lit one afterwards.
    ASSERT_EQ(W().childAt(QPoint(200, 360)), Image("imkorvellb"));
    uitest::SendMove(Image("imkorvellb"), QPoint(5, 5));
    EXPECT_TRUE(Image("imkorvell")->isVisible());
    EXPECT_EQ(W().childAt(QPoint(200, 360)), Image("imkorvell")) << "the lit word-mark lies over the blue one";

    const QPoint bare[] = {{5, 330}, {130, 360}, {315, 90}, {5, 80}};
    for (const QPoint at : bare) {
        SCOPED_TRACE(testing::Message() << "bare (" << at.x() << ", " << at.y() << ")");
        // Guards the table above: if a control ever covers one of these points, the test stops
        // here instead of blaming the banner.
        ASSERT_EQ(W().childAt(at), nullptr);
        Light();
        uitest::MoveOverWindow(W(), at);
        EXPECT_FALSE(Image("imkorvell")->isVisible());
    }

    // The board entry adds a cell's centre, counted from the board's corner, to (48, 96) to get a
    // window point.
    const std::pair<const char*, QPoint> keepLit[] = {
        {"stg", Label("stg")->geometry().center()},         {"sttm", Label("sttm")->geometry().center()},
        {"strec", Label("strec")->geometry().center()},     {"sbinfo", Control("sbinfo")->geometry().center()},
        {"shtm", QPoint(110, 360)},                    {"board", QPoint(48, 96) + uitest::CellCentre(0, 8)},
        {"left arrow", Arrow(Side::Left, 8)->geometry().center()},
        {"lit banner", QPoint(300, 365)},
    };
    for (const auto& [name, at] : keepLit) {
        SCOPED_TRACE(name);
        Light();
        uitest::MoveOverWindow(W(), at);
        EXPECT_TRUE(Image("imkorvell")->isVisible());
    }

    // Both ends and the middle of the bottom row; each pass lights the banner again because the
    // one before put it out.
    for (int tag : {0, 4, 8}) {
        SCOPED_TRACE(testing::Message() << "bottom arrow " << tag);
        Light();
        uitest::MoveOverWindow(W(), Arrow(Side::Bottom, tag)->geometry().center());
        EXPECT_FALSE(Image("imkorvell")->isVisible());
    }
}

TEST_F(MainWindowBanner, ClickOnTheLitWordMarkOpensTheSponsorsSite) {
    UrlCatcher catcher;
    // Qt calls the handler by its name, so open has to stay a slot. Both schemes are caught, so
    // the test holds whichever one the address uses.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    // The destructor also runs when an ASSERT leaves the test early. Being declared after catcher,
    // it is destroyed first, so Qt never keeps a handler to a dead object.
    struct Unset {
        ~Unset() {
            QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
            QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        }
    } unset;
    Light();
    QTest::mouseClick(Image("imkorvell"), Qt::LeftButton);
    // Has to be an ASSERT: front() on an empty list is not allowed.
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened.front(), QUrl(QString::fromUtf8(settings::SponsorUrl)));

    QTest::mouseClick(Image("imkorvell"), Qt::RightButton);
    EXPECT_EQ(catcher.opened.size(), 1) << "only a left click opens it";

    Image("imkorvell")->hide();
    QTest::mouseClick(Image("imkorvellb"), Qt::LeftButton);
    EXPECT_EQ(catcher.opened.size(), 1) << "the blue word-mark has no click of its own";
}

}  // namespace

#include "banner_test.moc"
