// The centred edit box and the generic error report.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <stdexcept>

#include "ErrorReport.h"
#include "UiTestSupport.h"
#include "CentredEdit.h"

namespace {

// Tests two separate things: when the centred edit box applies its alignment, and how a failure
// inside ui::Guarded reaches the player. The edit tests compare the stored alignment with the one
// the line edit really uses, since the two may differ until the box is created again. The error
// test has to start a timer before the failure, because the modal box holds up the caller until
// something closes it; the timer notes the box's text and title and then closes it.
Qt::Alignment Horizontal(const QLineEdit& edit) { return edit.alignment() & Qt::AlignHorizontal_Mask; }

TEST(UiCentredEdit, AlignmentTakesEffectWhenTheBoxIsFirstShown) {
    struct Case {
        const char* name;
        TAlign alignment;
        Qt::Alignment expected;
    };
    // The values 3 and 7 name no alignment: the getter still returns them as they were set, while
    // the box falls back to the left.
    const Case cases[] = {
        {"left", eaLeft, Qt::AlignLeft},
        {"centre", eaCenter, Qt::AlignHCenter},
        {"right", eaRight, Qt::AlignRight},
        {"out of range", static_cast<TAlign>(7), Qt::AlignLeft},
        {"just out of range", static_cast<TAlign>(3), Qt::AlignLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CentredEdit edit;
        edit.SetAlignment(c.alignment);
        EXPECT_EQ(edit.Alignment(), c.alignment);
        edit.show();
        EXPECT_EQ(Horizontal(edit), c.expected);
        edit.setText(QStringLiteral("Длинное имя игрока"));
        EXPECT_EQ(Horizontal(edit), c.expected) << "typing keeps the alignment";
    }
}

TEST(UiCentredEdit, ChangingAlignmentAfterShowingWaitsForRecreateWnd) {
    CentredEdit edit;
    edit.SetAlignment(eaCenter);
    edit.show();
    ASSERT_EQ(Horizontal(edit), Qt::AlignHCenter);
    // From here the stored value and the alignment in use differ: the getter gives right at once,
    // the box stays centred through a hide and show until RecreateWnd().
    edit.SetAlignment(eaRight);
    EXPECT_EQ(edit.Alignment(), eaRight);
    EXPECT_EQ(Horizontal(edit), Qt::AlignHCenter);
    edit.hide();
    edit.show();
    EXPECT_EQ(Horizontal(edit), Qt::AlignHCenter) << "showing again does not create the box again";
    edit.RecreateWnd();
    EXPECT_EQ(Horizontal(edit), Qt::AlignRight);
    edit.SetAlignment(static_cast<TAlign>(7));
    edit.RecreateWnd();
    EXPECT_EQ(Horizontal(edit), Qt::AlignLeft);
}

struct SeenBox {
    bool found = false;
    QString text;
    QString title;
};

// Watches for the modal error box and closes it.
void CloseTheBoxWhenItAppears(SeenBox& seen) {
    // Neither timer has a parent, so each way out has to stop and delete both. They fire from the
    // box's own event loop while the caller is waiting in it.
    auto* poll = new QTimer;
    auto* limit = new QTimer;
    poll->setInterval(10);
    limit->setSingleShot(true);
    // The box's texts are written through a reference, so seen has to live until the box is closed
    // or the limit has run out.
    QObject::connect(poll, &QTimer::timeout, [poll, limit, &seen] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen.found = true;
            seen.text = box->text();
            seen.title = box->windowTitle();
            box->close();
            // deleteLater only takes effect once control is back in the event loop, so both timers
            // may still be stopped below.
            poll->deleteLater();
            limit->deleteLater();
            poll->stop();
            limit->stop();
        }
    });
    // Never leave a box open, whatever happened.
    QObject::connect(limit, &QTimer::timeout, [poll, limit] {
        // Sets nothing in seen: if the poll never caught the box, found stays false and the test
        // fails after five seconds instead of hanging.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(top)) box->close();
        poll->stop();
        poll->deleteLater();
        limit->deleteLater();
    });
    poll->start();
    limit->start(5000);
}

class UiErrorReport : public uitest::MainWindowFixture {};

TEST_F(UiErrorReport, FailureIsShownInABoxAndTheProgramGoesOn) {
    struct Case {
        const char* name;
        void (*body)();
        const char* text;
    };
    // The bodies capture nothing, which lets them convert to plain function pointers. The thrown
    // int carries no message, so the general text is expected for it.
    const Case cases[] = {
        {"runtime error", [] { throw std::runtime_error("Нет места на диске"); }, "Нет места на диске"},
        {"file error", [] { throw ui::IoError("Отказано в доступе"); }, "Отказано в доступе"},
        {"not an exception", [] { throw 42; }, "Неизвестная ошибка"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeenBox seen;
        CloseTheBoxWhenItAppears(seen);
        bool after = false;
        const bool finished = ui::Guarded(&W(), [&] {
            c.body();
            after = true;
        });
        EXPECT_FALSE(finished);
        EXPECT_FALSE(after);
        EXPECT_TRUE(seen.found);
        EXPECT_EQ(seen.text, QString::fromUtf8(c.text));
        EXPECT_EQ(seen.title, QStringLiteral("Бимора"));
        uitest::Flush();
    }

    // The other outcome: a body that ends normally gives true and leaves no box open.
    bool ran = false;
    EXPECT_TRUE(ui::Guarded(&W(), [&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // After three reported failures the window still takes a move, and the counter shows it as the
    // first.
    const engine::Board before = S().Board();
    QTest::mouseClick(Arrow(uitest::Side::Top, 4), Qt::LeftButton);
    EXPECT_EQ(S().Board(), engine::Applied(before, engine::Move::ColumnDown(4)));
    EXPECT_EQ(Counter(), QStringLiteral("1"));
}

}  // namespace
