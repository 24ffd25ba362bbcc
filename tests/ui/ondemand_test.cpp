// What the main window leaves for later to start fast: the pause label, the
// overlays' controls and the panels are made at their first use and take
// the same places as when made all at once; the board's cursor, given at
// start, is made on the platform before the window shows, leaving the
// window's own pointer as it was; a stopwatch tick repaints nothing but the
// stopwatch; the built-in pictures, compiled in as ready pixels, are the
// pixels of their PNG sources.

#include "UiTestSupport.h"

#include <QDir>
#include <QPaintEvent>
#include <QResource>

#include <cstring>

#include "Pictures.h"
#include "ScratchFolder.h"

namespace {

const char* const MadeAtFirstUse[] = {"lbpause", "namesh", "namelb", "namelb1", "namesh1", "nameme", "nameic",
                                      "oversh",  "overlb", "pnopen", "pncloh",  "pnsave"};

// A window as the program opens it: nothing made ahead of its use.
class OnDemand : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.Enter());
        window_ = Open(false);
    }
    void TearDown() override {
        window_.reset();
        scratch_.Leave();
    }
    std::unique_ptr<ui::MainWindow> Open(bool makeAllFirst) {
        auto window = std::make_unique<ui::MainWindow>(&clock_, &random_);
        window->setSaveFolder(scratch_.path());
        if (makeAllFirst) window->makeOnDemandControls();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }
    QWidget* Direct(ui::MainWindow& window, const char* name) {
        return window.findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    }
    void Click(const char* button) { QTest::mouseClick(Direct(*window_, button), Qt::LeftButton); }
    // The short names of the window's controls, bottom to top.
    static QStringList Stacking(ui::MainWindow& window) {
        QStringList names;
        for (QObject* child : window.children())
            if (child->isWidgetType() && !child->objectName().isEmpty()) names << child->objectName();
        return names;
    }

    testsupport::ScratchWorkingFolder scratch_;
    testsupport::FakeClock clock_;
    testsupport::ScriptedRandom random_;
    std::unique_ptr<ui::MainWindow> window_;
};

TEST_F(OnDemand, NothingIsMadeBeforeItsFirstUse) {
    for (const char* name : MadeAtFirstUse) EXPECT_EQ(Direct(*window_, name), nullptr) << name;
    EXPECT_FALSE(window_->nameEntry().IsShown());
    EXPECT_FALSE(window_->loseOverlay().IsShown());
    EXPECT_TRUE(window_->nameEntry().Text().isEmpty());
}

TEST_F(OnDemand, TheBoardAndTheHoverImageHaveTheBoardCursorAndTheWindowKeepsItsPointer) {
    const auto check = [](ui::MainWindow& window) {
        QWidget* board = window.findChild<QWidget*>(QStringLiteral("p"), Qt::FindDirectChildrenOnly);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->cursor().shape(), Qt::BitmapCursor);
        EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("immv"))->cursor().shape(), Qt::BitmapCursor);
        EXPECT_EQ(board->cursor().pixmap().toImage(), ui::BoardCursor().pixmap().toImage());
        EXPECT_FALSE(window.testAttribute(Qt::WA_SetCursor));
    };
    {
        SCOPED_TRACE("made, not yet shown");
        ui::MainWindow unshown(&clock_, &random_);
        check(unshown);
    }
    SCOPED_TRACE("shown");
    check(*window_);
    ASSERT_NE(window_->windowHandle(), nullptr);
    EXPECT_EQ(window_->windowHandle()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(OnDemand, ControlsMadeInAnyOrderTakeTheirPlaces) {
    // Made through use, in an order unlike the stacking order.
    Click("sbsavegame");
    ASSERT_NE(Direct(*window_, "pnsave"), nullptr);
    window_->session().TogglePause();
    EXPECT_TRUE(Direct(*window_, "lbpause")->isVisible());
    window_->session().TogglePause();
    EXPECT_FALSE(Direct(*window_, "lbpause")->isVisible());
    window_->loseOverlay().Show();
    window_->loseOverlay().Hide();
    Click("sbcloh");
    window_->nameEntry().Show();
    EXPECT_TRUE(window_->nameEntry().IsShown());
    window_->nameEntry().Hide();
    Click("sbopengame");
    for (const char* name : MadeAtFirstUse) EXPECT_NE(Direct(*window_, name), nullptr) << name;

    const auto madeFirst = Open(true);
    EXPECT_EQ(Stacking(*window_).join(QLatin1Char(' ')).toStdString(),
              Stacking(*madeFirst).join(QLatin1Char(' ')).toStdString());
}

TEST_F(OnDemand, PanelsMadeLaterStillCoverTheBoardInTheirOrder) {
    Click("sbopengame");
    Click("sbsavegame");
    QWidget* save = Direct(*window_, "pnsave");
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(save->isVisible());
    QWidget* hit = window_->childAt(QPoint(48, 96) + uitest::CellCentre(4, 4));
    EXPECT_TRUE(hit == save || save->isAncestorOf(hit)) << "save lies above load";
    EXPECT_EQ(save->geometry(), ui::MainWindow::PanelGeometry);
}

// Records every widget's paint, in window coordinates.
class PaintWatch : public QObject {
public:
    QRegion painted;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            painted += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(widget->window(), QPoint()));
        }
        return false;
    }
};

TEST_F(OnDemand, AStopwatchTickRepaintsOnlyTheStopwatch) {
    uitest::Flush();
    QWidget* stopwatch = Direct(*window_, "sttm");
    ASSERT_NE(stopwatch, nullptr);
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    for (int second = 0; second < 3; ++second) {
        clock_.Advance(1);
        window_->session().TickStopwatch();
        uitest::Flush();
    }
    qApp->removeEventFilter(&watch);
    ASSERT_FALSE(watch.painted.isEmpty()) << "the stopwatch was not repainted";
    EXPECT_EQ(watch.painted.subtracted(QRegion(stopwatch->geometry())), QRegion())
        << "painted beyond the stopwatch: " << watch.painted.boundingRect().x() << ","
        << watch.painted.boundingRect().y() << " " << watch.painted.boundingRect().width() << "x"
        << watch.painted.boundingRect().height();
}

// The drift test (pictures_match) keeps the PNG files what the generator
// draws; this keeps the compiled-in pixels those of the PNG files.
TEST(BuiltInPictures, AreThePixelsOfTheirPngSources) {
    ui::LoadBuiltInPictures();
    const QDir images(QStringLiteral(BIMORA_SOURCE_DIR "/resources/images"));
    const QStringList files = images.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    ASSERT_GT(files.size(), 20);
    int compared = 0;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        QString name = file.chopped(4);
        const bool dense = name.endsWith(QLatin1String("@2x"));
        if (dense) name.chop(3);
        const QImage packed = ui::BuiltInImage(name, dense ? 2 : 1);
        if (name.startsWith(QLatin1String("icon_")) && name != QLatin1String("icon_16") &&
            name != QLatin1String("icon_32") && name != QLatin1String("icon_48")) {
            // Installed for desktops; the program never shows them.
            EXPECT_FALSE(QResource(QStringLiteral(":/pictures/%1.px").arg(name)).isValid());
            continue;
        }
        ASSERT_FALSE(packed.isNull());
        EXPECT_EQ(packed.devicePixelRatio(), dense ? 2.0 : 1.0);
        const QImage source(images.filePath(file));
        ASSERT_EQ(packed.size(), source.size());
        const QImage expected = source.convertToFormat(packed.format());
        for (int y = 0; y < source.height(); ++y)
            ASSERT_EQ(std::memcmp(packed.constScanLine(y), expected.constScanLine(y), size_t(source.width()) * 4), 0)
                << "row " << y;
        ++compared;
    }
    EXPECT_GT(compared, 20);
    // Stored uncompressed: shown in place, nothing unpacked at run time.
    EXPECT_EQ(QResource(QStringLiteral(":/pictures/tiles.px")).compressionAlgorithm(), QResource::NoCompression);
}

TEST(BuiltInPictures, TheDenserVersionIsUsedOnlyOnDenseScreens) {
    ui::LoadBuiltInPictures();
    EXPECT_EQ(ui::BuiltInImage(QStringLiteral("tiles"), 1).width(), 225);
    EXPECT_EQ(ui::BuiltInImage(QStringLiteral("tiles"), 2).width(), 450);
    // No denser version: the plain one at scale 1.
    const QImage icon = ui::BuiltInImage(QStringLiteral("icon_16"), 2);
    EXPECT_EQ(icon.width(), 16);
    EXPECT_EQ(icon.devicePixelRatio(), 1.0);
}

TEST(BuiltInPictures, OneSeeThroughCopyServesEveryUseOfAPicture) {
    ui::LoadBuiltInPictures();
    const QPixmap arrow = ui::BuiltInPicture(QStringLiteral("arrow_right"));
    const QPixmap first = ui::WithBottomLeftTransparent(arrow);
    const QPixmap second = ui::WithBottomLeftTransparent(arrow);
    EXPECT_EQ(first.cacheKey(), second.cacheKey());
    const QImage image = first.toImage();
    EXPECT_EQ(qAlpha(image.pixel(0, image.height() - 1)), 0);
    // Pixels of another colour keep theirs.
    const QImage source = arrow.toImage();
    const QRgb key = source.pixel(0, source.height() - 1);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            if (source.pixel(x, y) != key) {
                ASSERT_EQ(image.pixel(x, y), source.pixel(x, y)) << x << "," << y;
            }
}

}  // namespace
