// The help window: its text exactly, its example pictures, and the
// targets its two links open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTest>
#include <QUrl>

#include <algorithm>

#include "HelpWindow.h"
#include "LinkCatcher.h"
#include "LinkLabel.h"
#include "Pictures.h"
#include "Settings.h"
#include "TileFaces.h"
#include "TileSheet.h"

namespace {

// Holds a help window built on its own tile sheet, without a main window, and reaches its controls
// by object name. Tests that depend on layout or focus show the window and wait until it is
// exposed; the others read its properties directly. The sheet is declared before the window
// constructed from it, so it is built first and destroyed last. Replacing the sheet's picture is
// how the last test checks that the window's pictures follow it.
class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ui::LoadBuiltInPictures(); }
    ui::TileSheet tiles{1};
    ui::HelpWindow window{tiles};

    QPlainTextEdit* Memo() { return window.findChild<QPlainTextEdit*>(QStringLiteral("Memo1")); }
    QLabel* Label(const char* name) { return window.findChild<QLabel*>(QString::fromLatin1(name)); }
    ui::LinkLabel* Link(const char* name) { return window.findChild<ui::LinkLabel*>(QString::fromLatin1(name)); }
};

TEST_F(HelpWindowTest, HasItsFrame) {
    EXPECT_EQ(window.objectName(), QStringLiteral("fmhelp"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Помощь"));
    EXPECT_EQ(window.size(), QSize(755, 364));
    // Equal minimum and maximum sizes are what keep the player from resizing the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed size";
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(HelpWindowTest, MemoHoldsTheHelpTextExactly) {
    // tests/ui/data/help.txt is the help text, trailing spaces included.
    QFile file(QStringLiteral(BIMORA_SOURCE_DIR "/tests/ui/data/help.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Splitting a text that ends with a line break leaves an empty last element: "a\nb\n" gives
    // "a", "b" and "". The next check takes that element off, so the rest are the real lines.
    QStringList expected = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    ASSERT_EQ(expected.takeLast(), QString()) << "the file ends with a line break";
    const QStringList lines = Memo()->toPlainText().split(QLatin1Char('\n'));
    // Stops at the shorter of the two lists, so a missing line cannot cause a read past the end.
    // The comparison of sizes afterwards catches lines missing or added at the end.
    for (qsizetype i = 0; i < std::min(lines.size(), expected.size()); ++i)
        EXPECT_EQ(lines[i].toStdString(), expected[i].toStdString()) << "line " << i + 1;
    EXPECT_EQ(lines.size(), expected.size());
}

TEST_F(HelpWindowTest, TypingChangesNothingButTheTextCanBeSelectedAndCopied) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QString before = Memo()->toPlainText();
    // A letter, Delete and Backspace cover both inserting and removing text.
    QTest::keyClick(Memo(), Qt::Key_X);
    QTest::keyClick(Memo(), Qt::Key_Delete);
    QTest::keyClick(Memo(), Qt::Key_Backspace);
    EXPECT_EQ(Memo()->toPlainText(), before);
    EXPECT_TRUE(Memo()->isVisible());
    QTest::keyClick(Memo(), Qt::Key_A, Qt::ControlModifier);
    // Only the lengths are compared: selectedText has a paragraph separator where toPlainText has
    // a line break, each one character long.
    EXPECT_EQ(Memo()->textCursor().selectedText().size(), before.size());
    EXPECT_TRUE(Memo()->textInteractionFlags() & Qt::TextSelectableByMouse);
}

TEST_F(HelpWindowTest, OpensWithTheFocusOnTheText) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    // Asks which child of this window holds the focus, so the answer does not depend on the focus
    // of other windows.
    EXPECT_EQ(window.focusWidget(), Memo());
    EXPECT_EQ(Memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(Memo()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(HelpWindowTest, EveryLineFitsTheFieldSoTheWholeTextShowsWithoutScrolling) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTextDocument* text = Memo()->document();
    // The number of lines in the help text. It has to be changed together with that text.
    ASSERT_EQ(text->blockCount(), 23);
    // Each line of the text is a block of its own, so a block laid out in more than one line has
    // wrapped. The layout depends on the field's width, which is why the window is shown first.
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next())
        EXPECT_EQ(block.layout()->lineCount(), 1) << "line " << block.blockNumber() + 1 << " wraps";
    // Plain text stacks its lines: the last one's bottom is the text's height.
    qreal height = 0;
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next())
        height += text->documentLayout()->blockBoundingRect(block).height();
    // With both scroll bars switched off, text taller than the field could not be reached with
    // them.
    EXPECT_LE(height, Memo()->viewport()->height()) << "the last line is cut off";
}

TEST_F(HelpWindowTest, EscapeClosesItAndItKeepsItsPlaceForTheNextOpening) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTextCursor caret = Memo()->textCursor();
    // Blocks are counted from 0, so this is the sixth line, three characters in. The cursor is a
    // copy, and the field's own caret moves only with setTextCursor.
    caret.setPosition(Memo()->document()->findBlockByNumber(5).position() + 3);
    Memo()->setTextCursor(caret);
    // Sent to the text field, which has the focus when the window opens, so the key must get from
    // there to the window.
    QTest::keyClick(Memo(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The caret is where it was left, so closing only hid the window and showing it again did not
    // reset the text.
    EXPECT_EQ(Memo()->textCursor().position(), caret.position());
}

TEST_F(HelpWindowTest, EachLinkOpensTheTargetOfItsTagWhateverItsCaption) {
    const QString mail = QString::fromUtf8(settings::AuthorMail);
    // The captions begin with a space, while the targets below have none, so a target cannot be
    // the caption taken as it stands.
    EXPECT_EQ(Link("Label2")->text(), QLatin1Char(' ') + mail);
    EXPECT_EQ(Link("Label3")->text(), QStringLiteral(" www.kubikon.test/bimora"));
    const std::pair<const char*, QUrl> cases[] = {
        {"Label2", QUrl(QStringLiteral("mailto:") + mail)},
        {"Label3", QUrl(QStringLiteral("http://www.kubikon.test/bimora"))},
    };
    for (const auto& [name, target] : cases) {
        SCOPED_TRACE(name);
        // A new catcher for each link, so the count of one covers this click alone.
        uitest::LinkCatcher catcher;
        QTest::mouseClick(Link(name), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        ASSERT_EQ(catcher.opened.size(), 1);
        EXPECT_EQ(catcher.opened.front(), target);
    }
}

TEST_F(HelpWindowTest, ExamplePicturesAreFinishedBoardsFromTheTileSheet) {
    // The faces of the built-in sheet, by the names the pictures are described with.
    const auto face = [](int colour) { return ui::BuiltInTileFaces[static_cast<std::size_t>(colour)].normal; };
    const QRgb redOrange = face(0), lilac = face(1), green = face(2), skyBlue = face(3), amber = face(4),
               darkGreen = face(5), cyan = face(6), rosyBrown = face(7), peach = face(8);
    // Colour of each 3-row band, column by column.
    const QRgb bands[2][3][9] = {
        {{redOrange, redOrange, redOrange, skyBlue, skyBlue, skyBlue, peach, peach, peach},
         {lilac, lilac, lilac, amber, amber, amber, darkGreen, darkGreen, darkGreen},
         {green, green, green, rosyBrown, rosyBrown, rosyBrown, cyan, cyan, cyan}},
        {{redOrange, redOrange, redOrange, redOrange, amber, amber, peach, cyan, cyan},
         {lilac, lilac, lilac, lilac, amber, amber, darkGreen, darkGreen, cyan},
         {green, green, green, green, rosyBrown, rosyBrown, rosyBrown, rosyBrown, cyan}},
    };
    // The pictures are numbered from 1 and the table from 0, hence which - 1 below.
    for (int which : {1, 2}) {
        SCOPED_TRACE(which);
        const QImage picture = ui::HelpWindow::ExamplePicture(tiles, which);
        ASSERT_EQ(picture.size(), QSize(225, 223));
        // Cells are 25 pixels apart and each is sampled at its centre. In picture 1, row 4 and
        // column 3 fall in band 4 / 3 = 1, where amber is expected at pixel (87, 112). The last
        // centre is at 212, inside the height of 223. The mask drops the alpha byte, so only the
        // colour counts.
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 9; ++col)
                EXPECT_EQ(picture.pixel(25 * col + 12, 25 * row + 12) & 0xffffff,
                          bands[which - 1][row / 3][col] & 0xffffff)
                    << "cell " << col << ", " << row;
    }
    EXPECT_EQ(Label("Image1")->toolTip(), QStringLiteral("Рисунок 1"));
    EXPECT_EQ(Label("Image2")->toolTip(), QStringLiteral("Рисунок 2"));
    EXPECT_EQ(Label("Image1")->geometry(), QRect(8, 32, 105, 105));
    EXPECT_EQ(Label("Image2")->geometry(), QRect(8, 168, 105, 105));
    // Measured in device-independent pixels, so the check also holds on a scaled display, where
    // the pixmap itself has more pixels.
    EXPECT_EQ(Label("Image1")->pixmap().deviceIndependentSize().toSize(), QSize(105, 105));
}

TEST_F(HelpWindowTest, ExamplePicturesFollowAReplacedTileSheet) {
    const QImage before = Label("Image1")->pixmap().toImage();
    QImage plain(225, 50, QImage::Format_RGB32);
    // One colour over the whole sheet, so the expected result does not depend on which tile a cell
    // shows.
    plain.fill(QColor(10, 20, 30));
    tiles.SetPicture(plain);
    // Read again right after the sheet was replaced, without showing or updating the window, so
    // the window must react to the change by itself.
    const QImage after = Label("Image1")->pixmap().toImage();
    EXPECT_NE(before, after);
    // (52, 52) is the middle of the 105-pixel picture. A cell is about 11.7 pixels wide there, so
    // the point lies well inside the fifth column and row, away from their edges.
    EXPECT_EQ(after.pixelColor(52, 52), QColor(10, 20, 30));
}

}  // namespace
