// The name fields and the generic error report.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include <stdexcept>

#include "BoxTestSupport.h"
#include "ErrorReport.h"
#include "UiTestSupport.h"

namespace {

// The typed names (`nameme` after a win, `mse` in the save panel) are centred
// and take at most 255 characters.
class NameFields : public uitest::MainWindowFixture {};

// Both fields have to be on screen at once, so the win entry is shown and the save panel opened
// first. The text is typed key by key, as a player would, and of 300 characters the last 45 must
// be refused.
TEST_F(NameFields, AreCentredAndTakeAtMost255Characters) {
    W().nameEntry().Show();
    QTest::mouseClick(Control("sbsavegame"), Qt::LeftButton);
    for (const char* name : {"nameme", "mse"}) {
        SCOPED_TRACE(name);
        auto* field = Find<QLineEdit>(name);
        ASSERT_TRUE(field->isVisible());
        EXPECT_EQ(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        field->clear();
        QTest::keyClicks(field, QString(300, QLatin1Char('x')));
        EXPECT_EQ(field->text().size(), 255);
    }
}

class UiErrorReport : public uitest::MainWindowFixture {};

TEST_F(UiErrorReport, FailureIsShownInABoxAndTheProgramGoesOn) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas capture nothing.
        void (*body)();
        const char* text;
    };
    const Case cases[] = {
        {"runtime error", [] { throw std::runtime_error("Нет места на диске"); }, "Нет места на диске"},
        {"file error", [] { throw ui::IoError("Отказано в доступе"); }, "Отказано в доступе"},
        {"not an exception", [] { throw 42; }, "Неизвестная ошибка"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so that the count of one below refers to this failure alone.
        boxtest::BoxesOpened boxes;
        bool after = false;
        const bool finished = ui::Guarded(&W(), [&] {
            c.body();
            after = true;
        });
        EXPECT_FALSE(finished);
        // The exception leaves the body at the throw, so the line after it must not have run.
        EXPECT_FALSE(after);
        ASSERT_EQ(boxes.seen.size(), 1);
        EXPECT_EQ(boxes.seen[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(boxes.seen[0].title, QStringLiteral("Бимора"));
        EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Critical);
        // The report returned with its box open: the window takes nothing
        // until it is answered.
        QMessageBox* box = boxes.Shown();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), box);
        EXPECT_EQ(W().InputState(), ui::WindowState::BoxOpen);
        const engine::Board under = S().Board();
        // A click and a new-deal key are both tried, as mouse and keyboard input have to be
        // refused alike.
        QTest::mouseClick(Arrow(uitest::Side::Top, 4), Qt::LeftButton);
        QTest::keyClick(&W(), Qt::Key_F2);
        EXPECT_EQ(S().Board(), under) << "refused under the box";
        EXPECT_TRUE(boxtest::Press(box, QMessageBox::Ok));
        EXPECT_NE(W().InputState(), ui::WindowState::BoxOpen);
        // Deletions queued with deleteLater() wait for the event loop, so they are carried out
        // here before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(boxes.boxes[0].isNull()) << "gone once answered";
    }

    bool ran = false;
    // A body that ends normally gives true and opens no box.
    EXPECT_TRUE(ui::Guarded(&W(), [&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    const engine::Board before = S().Board();
    QTest::mouseClick(Arrow(uitest::Side::Top, 4), Qt::LeftButton);
    // The same arrow refused under the box now shifts its column, and a counter of 1 shows that
    // none of the refused clicks was counted.
    EXPECT_EQ(S().Board(), engine::Applied(before, engine::Move::ColumnDown(4)));
    EXPECT_EQ(Counter(), QStringLiteral("1"));
}

}  // namespace
