// The game in English as well as Russian: the English texts on the main
// window, its boxes and the secondary windows; Qt's own texts following the
// same language; the Russian plural forms; English captions that fit their
// boxes as the Russian ones do; the player's choice from the extras menu,
// kept over a restart; names the game files cannot keep refused in the
// name field; and every shipped translation finished.

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QXmlStreamReader>

#include "AboutWindow.h"
#include "ExtrasMenu.h"
#include "GameOptions.h"
#include "HelpWindow.h"
#include "KeyBindings.h"
#include "KeysWindow.h"
#include "Language.h"
#include "NameEntryOverlay.h"
#include "OptionsDialog.h"
#include "RecordsWindow.h"
#include "StatisticsWindow.h"
#include "UiTestSupport.h"

namespace {

using ui::Language;

// Every test leaves the game in Russian, with no stored choice.
class InLanguage : public uitest::MainWindowFixture {
protected:
    void SetUp() override {
        ui::ForgetStoredLanguage();
        ui::UseLanguage(Language::English);
        MainWindowFixture::SetUp();
    }
    void TearDown() override {
        MainWindowFixture::TearDown();
        ui::UseLanguage(Language::Russian);
        ui::ForgetStoredLanguage();
    }
};

// The labels under `root` whose text (any line of it) runs past their box.
QStringList ClippedLabels(const QWidget& root) {
    QStringList clipped;
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText) continue;
        const QFontMetrics metrics(label->font());
        const int room = label->contentsRect().width();
        for (const QString& line : label->text().split(QLatin1Char('\n')))
            if (metrics.boundingRect(line).right() >= room && metrics.horizontalAdvance(line) > room)
                clipped << QStringLiteral("%1 \"%2\" (%3 > %4)")
                               .arg(label->objectName(), line)
                               .arg(metrics.horizontalAdvance(line))
                               .arg(room);
    }
    return clipped;
}

TEST_F(InLanguage, MainWindowTitleAndToolTipsAreEnglish) {
    EXPECT_EQ(W().windowTitle(), QStringLiteral("Bimora"));
    const QList<ui::SpeedButton*> buttons = ToolbarButtons();
    ASSERT_EQ(buttons.size(), 11);
    EXPECT_EQ(buttons[0]->toolTip(), QStringLiteral("New game: left-click.\nRestart the deal: right-click."));
    EXPECT_EQ(buttons[1]->toolTip(), QStringLiteral("Load game"));
    EXPECT_EQ(buttons[8]->toolTip(), QStringLiteral("Best players"));
    EXPECT_EQ(buttons[10]->toolTip(), QStringLiteral("About"));
    EXPECT_EQ(Label("strec")->toolTip(), QStringLiteral("Record"));
    EXPECT_EQ(Label("lbpause")->text(), QStringLiteral("PAUSE"));
    EXPECT_EQ(Label("namelb")->text(), QStringLiteral("You won!"));
    EXPECT_EQ(Label("overlb")->text(), QStringLiteral("You lost"));
}

TEST_F(InLanguage, BoxesAndWindowsAreEnglish) {
    // A message box: a clipboard without a deal code.
    QGuiApplication::clipboard()->setText(QStringLiteral("nothing"));
    W().extras().Action(ui::ExtrasMenu::PasteCode)->trigger();
    QTRY_VERIFY(W().findChild<QMessageBox*>(QStringLiteral("dealProblem")));
    auto* box = W().findChild<QMessageBox*>(QStringLiteral("dealProblem"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Bimora"));
    EXPECT_EQ(box->text(), QStringLiteral("A deal code has 58 characters (not counting spaces and dashes)."));
    box->close();

    ui::RecordsWindow records([](int, QWidget*, ui::Via) {});
    EXPECT_EQ(records.windowTitle(), QStringLiteral("Leaderboard"));
    QStringList texts;
    for (const QLabel* label : records.findChildren<QLabel*>()) texts << label->text();
    const QString shown = texts.join(QLatin1Char('|'));
    EXPECT_TRUE(shown.contains(QStringLiteral("Player")) && shown.contains(QStringLiteral("Difficulty")))
        << shown.toStdString();

    ui::HelpWindow help(W().tileSheet());
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Help"));
    EXPECT_TRUE(ui::HelpWindow::MemoLines().join(QLatin1Char('\n')).contains(QStringLiteral("Aim of the game")));

    ui::KeysWindow keys(ui::KeyRows());
    EXPECT_EQ(keys.windowTitle(), QStringLiteral("Keys"));
    ui::StatisticsWindow statistics;
    EXPECT_EQ(ui::StatisticsWindow::RowName(0), QStringLiteral("2 colours"));
}

TEST_F(InLanguage, QtOwnTextsFollowTheLanguage) {
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    ui::UseLanguage(Language::Russian);
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm")))
        GTEST_SKIP() << "Qt's Russian translations (qt6-translations-l10n) are not installed";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Копировать"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("&Имя файла:"));
}

TEST_F(InLanguage, EnglishCaptionsFitTheirBoxes) {
    // Every caption of the main window, its overlays and panels, and of the
    // secondary windows, at their fixed sizes.
    EXPECT_EQ(ClippedLabels(W()).join(QLatin1Char('\n')).toStdString(), "");
    ui::GameOptions options;
    ui::OptionsDialog optionsDialog(options);
    EXPECT_EQ(ClippedLabels(optionsDialog).join(QLatin1Char('\n')).toStdString(), "");
    ui::AboutWindow about;
    EXPECT_EQ(ClippedLabels(about).join(QLatin1Char('\n')).toStdString(), "");
    // Laid out as it is when shown.
    ui::KeysWindow keys(ui::KeyRows());
    keys.show();
    QTRY_VERIFY(keys.isVisible());
    EXPECT_EQ(ClippedLabels(keys).join(QLatin1Char('\n')).toStdString(), "");
    ui::HelpWindow help(W().tileSheet());
    EXPECT_EQ(ClippedLabels(help).join(QLatin1Char('\n')).toStdString(), "");
}

TEST_F(InLanguage, ChoiceFromTheExtrasMenuSwitchesNewWindowsAndSurvivesARestart) {
    ui::UseLanguage(Language::Russian);
    W().extras().LanguageAction(Language::English)->trigger();
    EXPECT_EQ(ui::CurrentLanguage(), Language::English);
    EXPECT_EQ(ui::StoredLanguage(), Language::English);
    EXPECT_EQ(W().windowTitle(), QStringLiteral("Bimora"));
    // A window opened now is English.
    W().extras().Action(ui::ExtrasMenu::Keys)->trigger();
    auto* keys = W().findChild<ui::KeysWindow*>();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->windowTitle(), QStringLiteral("Keys"));
    keys->close();

    // A restart: the game starts in the stored language whatever the system's.
    ui::UseLanguage(Language::Russian);
    ui::UseLanguage(ui::PreferredLanguage());
    Open();
    EXPECT_EQ(W().windowTitle(), QStringLiteral("Bimora"));

    // And back to Russian the same way.
    W().extras().LanguageAction(Language::Russian)->trigger();
    EXPECT_EQ(ui::StoredLanguage(), Language::Russian);
    EXPECT_EQ(W().windowTitle(), QStringLiteral("Бимора"));
    EXPECT_EQ(ui::PreferredLanguage(), Language::Russian);
}

// A change of language from the extras menu while a panel with a typed name
// and the keys window are open: everything shown speaks the new language at
// once, with nothing lost and no restart.
class LanguageSwitch : public uitest::MainWindowFixture {
protected:
    void TearDown() override {
        MainWindowFixture::TearDown();
        ui::UseLanguage(Language::Russian);
        ui::ForgetStoredLanguage();
    }
    void Switch(Language language) {
        W().extras().LanguageAction(language)->trigger();
        // Controls made anew replace the old ones, which go at the next turn of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QString In(const char* context, const char* russian) { return QCoreApplication::translate(context, russian); }
};

TEST_F(LanguageSwitch, EverythingShownSpeaksTheNewLanguageAtOnce) {
    QTest::mouseClick(Control("sbsavegame"), Qt::LeftButton);
    ASSERT_TRUE(Control("pnsave")->isVisible());
    Find<QLineEdit>("mse")->setText(QStringLiteral("Партия 1"));
    W().extras().Action(ui::ExtrasMenu::Keys)->trigger();
    ASSERT_NE(W().findChild<ui::KeysWindow*>(), nullptr);

    for (const Language language : {Language::English, Language::Russian}) {
        SCOPED_TRACE(language == Language::English ? "English" : "Russian");
        Switch(language);
        const bool english = language == Language::English;
        EXPECT_EQ(W().windowTitle(), english ? QStringLiteral("Bimora") : QStringLiteral("Бимора"));
        EXPECT_EQ(ToolbarButtons()[1]->toolTip(), english ? QStringLiteral("Load game") : QStringLiteral("Загрузка игры"));
        EXPECT_EQ(Control("stg")->accessibleDescription(), In("ui::WindowView", "Число ходов в этой игре"));
        EXPECT_EQ(Control("sttm")->accessibleDescription(), In("ui::WindowView", "Время этой игры"));
        EXPECT_EQ(Label("lbpause")->text(), english ? QStringLiteral("PAUSE") : QStringLiteral("ПАУЗА"));
        EXPECT_EQ(Label("overlb")->text(), english ? QStringLiteral("You lost") : QStringLiteral("Вы проиграли"));
        // The open panel, made anew in place, with the name typed.
        ASSERT_TRUE(Control("pnsave")->isVisible());
        EXPECT_EQ(Label("Label5")->text(), english ? QStringLiteral("Save game") : QStringLiteral("Сохранение игры"));
        EXPECT_EQ(Find<QLineEdit>("mse")->text(), QStringLiteral("Партия 1"));
        EXPECT_TRUE(Control("pnsave")->isAncestorOf(QApplication::focusWidget()));
        // The keys window, still open.
        const QList<ui::KeysWindow*> keys = W().findChildren<ui::KeysWindow*>();
        ASSERT_EQ(keys.size(), 1);
        EXPECT_TRUE(keys.front()->isVisible());
        EXPECT_EQ(keys.front()->windowTitle(), english ? QStringLiteral("Keys") : QStringLiteral("Клавиши"));
        // Numbers too.
        EXPECT_EQ(QLocale().toString(3.5, 'f', 1), english ? QStringLiteral("3.5") : QStringLiteral("3,5"));
    }
}

// In English every name and description said for a control of the main
// window, and the application's own name, are English.
TEST_F(InLanguage, EveryAccessibleTextIsEnglish) {
    const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(qApp)->text(QAccessible::Name), QStringLiteral("Bimora"));
    QList<QWidget*> widgets = W().findChildren<QWidget*>();
    widgets << &W();
    for (QWidget* widget : widgets) {
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget);
        if (!spoken) continue;
        for (const QAccessible::Text text : {QAccessible::Name, QAccessible::Description})
            EXPECT_FALSE(spoken->text(text).contains(cyrillic))
                << widget->objectName().toStdString() << ": " << spoken->text(text).toStdString();
    }
}

TEST(RussianPlurals, ColourCountsTakeTheirForm) {
    ui::UseLanguage(Language::Russian);
    const std::pair<int, const char*> cases[] = {{1, "1 цвет"},    {2, "2 цвета"},   {5, "5 цветов"}, {11, "11 цветов"},
                                                 {21, "21 цвет"},  {22, "22 цвета"}, {25, "25 цветов"}};
    for (const auto& [n, expected] : cases)
        EXPECT_EQ(QCoreApplication::translate("ui::StatisticsWindow", "%n цветов", "the row of a level in the statistics", n),
                  QString::fromUtf8(expected))
            << n;
    // The statistics rows, levels 2 to 9, as they always read.
    EXPECT_EQ(ui::StatisticsWindow::RowName(0), QStringLiteral("2 цвета"));
    EXPECT_EQ(ui::StatisticsWindow::RowName(2), QStringLiteral("4 цвета"));
    EXPECT_EQ(ui::StatisticsWindow::RowName(3), QStringLiteral("5 цветов"));
    ui::UseLanguage(Language::English);
    EXPECT_EQ(ui::StatisticsWindow::RowName(0), QStringLiteral("2 colours"));
    EXPECT_EQ(QCoreApplication::translate("ui::StatisticsWindow", "%n цветов", "the row of a level in the statistics", 1),
              QStringLiteral("1 colour"));
    ui::UseLanguage(Language::Russian);
}

// The name field refuses a name with a character code page 1251 lacks,
// saying so in the player's language, and takes it once that is gone.
TEST(NameField, RefusesCharactersTheFilesCannotKeep) {
    for (const Language language : {Language::Russian, Language::English}) {
        ui::UseLanguage(language);
        QWidget window;
        window.resize(318, 377);
        ui::NameEntryOverlay entry(&window);
        window.show();
        entry.Show();
        QSignalSpy entered(&entry, &ui::NameEntryOverlay::entered);
        auto* field = window.findChild<QLineEdit*>(QStringLiteral("nameme"));
        ASSERT_NE(field, nullptr);
        field->setText(QStringLiteral("Ёж ☺ Vasya"));
        QTest::keyPress(field, Qt::Key_Return);
        QTest::keyRelease(field, Qt::Key_Return);
        EXPECT_EQ(entered.count(), 0);
        EXPECT_TRUE(entry.IsShown());
        EXPECT_TRUE(entry.Refusal().contains(QStringLiteral("☺"))) << entry.Refusal().toStdString();
        EXPECT_TRUE(entry.Refusal().startsWith(language == Language::English ? QStringLiteral("Names are stored")
                                                                             : QStringLiteral("Имя записывается")));
        field->setText(QStringLiteral("Ёж Vasya"));
        QTest::keyPress(field, Qt::Key_Return);
        QTest::keyRelease(field, Qt::Key_Return);
        EXPECT_EQ(entered.count(), 1);
        EXPECT_TRUE(entry.Refusal().isEmpty());
    }
    ui::UseLanguage(Language::Russian);
}

// Every message of every shipped .ts file is translated: no unfinished
// string, and each plural text with the forms its language has.
TEST(Translations, EveryShippedLanguageIsFinished) {
    const QDir folder(QStringLiteral(BIMORA_SOURCE_DIR "/translations"));
    const QStringList files = folder.entryList({QStringLiteral("*.ts")});
    ASSERT_TRUE(files.contains(QStringLiteral("bimora_en.ts")));
    ASSERT_TRUE(files.contains(QStringLiteral("bimora_ru.ts")));
    for (const QString& name : files) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QXmlStreamReader xml(&file);
        const int forms = name.contains(QStringLiteral("_ru")) ? 3 : 2;
        int messages = 0;
        QString source;
        bool numerus = false;
        int filledForms = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == QLatin1String("message") && numerus) {
                EXPECT_EQ(filledForms, forms) << name.toStdString() << ": " << source.toStdString();
            }
            if (!xml.isStartElement()) continue;
            if (xml.name() == QLatin1String("message")) {
                ++messages;
                numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                filledForms = 0;
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                EXPECT_TRUE(type.isEmpty()) << name.toStdString() << ": " << type.toStdString() << ": "
                                            << source.toStdString();
                if (!numerus) {
                    EXPECT_FALSE(xml.readElementText().isEmpty()) << name.toStdString() << ": " << source.toStdString();
                }
            } else if (xml.name() == QLatin1String("numerusform")) {
                if (!xml.readElementText().isEmpty()) ++filledForms;
            }
        }
        EXPECT_FALSE(xml.hasError()) << name.toStdString() << ": " << xml.errorString().toStdString();
        EXPECT_GT(messages, 0) << name.toStdString();
    }
}

}  // namespace
