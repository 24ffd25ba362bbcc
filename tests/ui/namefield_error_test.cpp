// The name fields and the generic error report.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <stdexcept>

#include "ErrorReport.h"
#include "UiTestSupport.h"

namespace {

// The typed names (`nameme` after a win, `mse` in the save panel) are centred
// and take at most 255 characters.
class NameFields : public uitest::MainWindowFixture {};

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

struct SeenBox {
    bool found = false;
    QString text;
    QString title;
};

// Watches for the modal error box and closes it.
void CloseTheBoxWhenItAppears(SeenBox& seen) {
    auto* poll = new QTimer;
    auto* limit = new QTimer;
    poll->setInterval(10);
    limit->setSingleShot(true);
    QObject::connect(poll, &QTimer::timeout, [poll, limit, &seen] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen.found = true;
            seen.text = box->text();
            seen.title = box->windowTitle();
            box->close();
            poll->deleteLater();
            limit->deleteLater();
            poll->stop();
            limit->stop();
        }
    });
    // Never leave a box open, whatever happened.
    QObject::connect(limit, &QTimer::timeout, [poll, limit] {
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

    bool ran = false;
    EXPECT_TRUE(ui::Guarded(&W(), [&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    const engine::Board before = S().Board();
    QTest::mouseClick(Arrow(uitest::Side::Top, 4), Qt::LeftButton);
    EXPECT_EQ(S().Board(), engine::Applied(before, engine::Move::ColumnDown(4)));
    EXPECT_EQ(Counter(), QStringLiteral("1"));
}

}  // namespace
