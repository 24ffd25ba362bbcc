// The command line's refusals follow the player's language: the locale's
// (en* English; ru*, C and any other Russian), or the choice kept in the
// user's settings, which outlives the locale. --help stays English.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ProgramRun.h"

namespace {

// Runs the program as a separate process under chosen locales and compares the refusal it prints
// with the expected text. A LocaleCase row becomes an environment: the locale goes into LANG, and
// a stored choice, if there is one, into a settings file below a scratch XDG_CONFIG_HOME. The
// refusal is provoked by giving --solve no file, so no saved game is needed. --help is run apart
// from the table.
struct LocaleCase {
    const char* locale;
    const char* storedChoice;  // nullptr: none
    const char* refusal;
};

TEST(CommandLineLanguage, RefusalsFollowTheLocaleAndTheStoredChoice) {
    const LocaleCase cases[] = {
        {"en_US.UTF-8", nullptr, "usage: bimora --solve FILE.svg2"},
        {"en_GB.UTF-8", nullptr, "usage: bimora --solve FILE.svg2"},
        {"ru_RU.UTF-8", nullptr, "использование: bimora --solve ФАЙЛ.svg2"},
        {"C", nullptr, "использование: bimora --solve ФАЙЛ.svg2"},
        {"de_DE.UTF-8", nullptr, "использование: bimora --solve ФАЙЛ.svg2"},
        {"ru_RU.UTF-8", "en", "usage: bimora --solve FILE.svg2"},
        {"en_US.UTF-8", "ru", "использование: bimora --solve ФАЙЛ.svg2"},
    };
    for (const LocaleCase& c : cases) {
        // A new folder for each row, so the "en" stored for one row cannot decide the language of
        // the next.
        QTemporaryDir config;
        ASSERT_TRUE(config.isValid());
        if (c.storedChoice) {
            ASSERT_TRUE(QDir(config.path()).mkpath(QStringLiteral("bimora")));
            // The file object ends with this block, which flushes and closes it before the program
            // starts and reads the settings.
            QFile file(config.filePath(QStringLiteral("bimora/bimora.conf")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("[General]\nlanguage=") + c.storedChoice + "\n");
        }
        // An empty LC_ALL counts as unset, so a value inherited from the test's own environment
        // cannot override LANG.
        const clitest::ProgramRun run =
            clitest::RunWithoutDisplayIn({{QStringLiteral("LC_ALL"), QString()},
                                          {QStringLiteral("LANG"), QString::fromLatin1(c.locale)},
                                          {QStringLiteral("XDG_CONFIG_HOME"), config.path()}},
                                         {QStringLiteral("--solve")});
        EXPECT_EQ(run.exitCode, 1) << c.locale;
        // Decoded as UTF-8 whatever the locale asked for.
        EXPECT_EQ(run.err.trimmed(), QString::fromUtf8(c.refusal))
            << c.locale << " " << (c.storedChoice ? c.storedChoice : "-");
    }
}

TEST(CommandLineLanguage, HelpStaysEnglish) {
    for (const char* locale : {"ru_RU.UTF-8", "en_US.UTF-8"}) {
        // Only the locale varies here; the same English phrase must appear under both.
        const clitest::ProgramRun run = clitest::RunWithoutDisplayIn(
            {{QStringLiteral("LC_ALL"), QString()}, {QStringLiteral("LANG"), QString::fromLatin1(locale)}},
            {QStringLiteral("--help")});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.out.contains(QStringLiteral("a logic puzzle"))) << locale;
    }
}

}  // namespace
