// The program's command line, run as a player runs it: --help and --version
// print and exit without a display, a wrong line exits 2 with the usage, and
// --user-data moves the game's working folder to the player's data folder
// (seen through the files start-up rewrites and the process's own working
// folder in /proc).

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <functional>

#include "OptionsFile.h"
#include "ProgramRun.h"

namespace {

using clitest::ProgramRun;
using clitest::RunWithoutDisplay;

TEST(CommandLine, HelpAndVersionPrintAndExit) {
    const QString version = QStringLiteral("bimora " BIMORA_VERSION "\n");
    const struct {
        QStringList arguments;
        bool help;  // otherwise the version
    } cases[] = {
        {{QStringLiteral("--help")}, true},
        {{QStringLiteral("-h")}, true},
        {{QStringLiteral("--version")}, false},
        {{QStringLiteral("-v")}, false},
        // A command ends the line's work: --help wins over the others.
        {{QStringLiteral("--solve"), QStringLiteral("none.svg2"), QStringLiteral("--help")}, true},
        {{QStringLiteral("--user-data"), QStringLiteral("--version")}, false},
    };
    for (const auto& c : cases) {
        const std::string what = c.arguments.join(QLatin1Char(' ')).toStdString();
        const ProgramRun run = RunWithoutDisplay(c.arguments);
        EXPECT_EQ(run.exitCode, 0) << what << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << what << ": " << run.err.toStdString();
        if (c.help) {
            EXPECT_TRUE(run.out.startsWith(QStringLiteral("Usage: bimora [options]\n"))) << what;
            for (const char* option :
                 {"--solve <FILE.svg2>", "--deal <CODE>", "--daily", "--user-data", "--help", "--version"})
                EXPECT_TRUE(run.out.contains(QLatin1String(option))) << what << " lacks " << option;
        } else {
            EXPECT_EQ(run.out, version) << what;
        }
    }
}

TEST(CommandLine, AWrongLineExitsWithTheUsage) {
    const struct {
        QStringList arguments;
        const char* named;  // what the message names
    } cases[] = {
        {{QStringLiteral("--bogus")}, "bogus"},
        {{QStringLiteral("-x")}, "x"},
        {{QStringLiteral("--user-data=yes")}, "user-data"},
        {{QStringLiteral("game.svg2")}, "game.svg2"},
        {{QStringLiteral("--user-data"), QStringLiteral("extra")}, "extra"},
        {{QStringLiteral("--solve"), QStringLiteral("a.svg2"), QStringLiteral("b.svg2")}, "b.svg2"},
        {{QStringLiteral("--deal")}, "deal"},
        {{QStringLiteral("--daily=yes")}, "daily"},
        {{QStringLiteral("--deal"), QStringLiteral("A90000-002V2V-2V5P5P-5P8H8H-8HBCBC-BCE7E7-E7H2H2-H2KXKX-KXPRPR-PRKM"),
          QStringLiteral("--daily")},
         "daily"},
    };
    for (const auto& c : cases) {
        const std::string what = c.arguments.join(QLatin1Char(' ')).toStdString();
        const ProgramRun run = RunWithoutDisplay(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << what;
        EXPECT_TRUE(run.out.isEmpty()) << what;
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("bimora: "))) << what << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.named))) << what << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("Usage: bimora [options]"))) << what;
    }
}

TEST(CommandLine, ABadDealCodeIsRefusedBeforeAnyWindow) {
    const struct {
        const char* code;
        const char* says;  // part of the Russian reason
    } cases[] = {
        {"XYZ", "58 знаков"},
        // Given, though empty: no less a code to refuse than a short one.
        {"", "58 знаков"},
        // The pinned code with one character changed: the check catches it.
        {"A90000-002V2V-2V5P5P-5P8H8H-8HBCBC-BCE7E7-E7H2H2-H2KXKX-KXPRPR-PRKN", "опечатка"},
        {"A9UUUU-UUUUUU-UUUUUU-UUUUUU-UUUUUU-UUUUUU-UUUUUU-UUUUUU-UUUUUU-UUUU", "знаки"},
    };
    for (const auto& c : cases) {
        // No display is needed to be refused: the line is read before the application.
        const ProgramRun run = RunWithoutDisplay({QStringLiteral("--deal"), QString::fromLatin1(c.code)});
        EXPECT_EQ(run.exitCode, 2) << c.code;
        EXPECT_TRUE(run.out.isEmpty()) << c.code;
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("bimora: --deal: "))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << c.code << ": " << run.err.toStdString();
    }
}

// The game itself on the offscreen platform, with a scratch home and a
// scratch folder to start in; ended when the test is done with it.
class UserDataTest : public ::testing::Test {
protected:
    QTemporaryDir scratch;
    QString home = scratch.filePath(QStringLiteral("home"));
    QString dataFolder = home + QStringLiteral("/.local/share/Бимора");
    QString startFolder = scratch.filePath(QStringLiteral("start"));
    QProcess game;
    QString err;

    void SetUp() override {
        ASSERT_TRUE(scratch.isValid());
        ASSERT_TRUE(QDir().mkpath(home));
        ASSERT_TRUE(QDir().mkpath(startFolder));
    }
    void TearDown() override {
        game.kill();
        game.waitForFinished(30000);
    }

    void Start(const QStringList& arguments, const QString& xdgDataHome = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), home);
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        if (!xdgDataHome.isEmpty()) env.insert(QStringLiteral("XDG_DATA_HOME"), xdgDataHome);
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        game.setProcessEnvironment(env);
        game.setWorkingDirectory(startFolder);
        game.start(QStringLiteral(BIMORA_PROGRAM), arguments);
        ASSERT_TRUE(game.waitForStarted(30000));
    }

    // Waits while the game runs, keeping what it says on stderr, until
    // `done` holds; the cap only keeps a broken game from hanging the test.
    bool WaitUntil(const std::function<bool()>& done) {
        const QDeadlineTimer cap(std::chrono::seconds(90));
        while (!done()) {
            if (game.state() != QProcess::Running || cap.hasExpired()) return false;
            game.waitForReadyRead(100);
            err += QString::fromLocal8Bit(game.readAllStandardError());
        }
        return true;
    }

    QString WorkingFolder() const {
        return QFileInfo(QStringLiteral("/proc/%1/cwd").arg(game.processId())).canonicalFilePath();
    }
};

// "op.txt" at the level "Нормальная", dated in the past: start-up reads an
// existing "op.txt" in the working folder and writes it back.
void WriteOldOptions(const QString& folder) {
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(storage::OptionsFileName);
    storage::WriteOptions(storage::OptionsBlock{}, path);
    std::filesystem::last_write_time(QFile::encodeName(path).toStdString(),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365));
}

bool Rewritten(const QString& folder) {
    const QFileInfo options(QDir(folder).filePath(storage::OptionsFileName));
    return options.exists() && options.lastModified().secsTo(QDateTime::currentDateTime()) < 24 * 3600;
}

TEST_F(UserDataTest, TheOptionTakesTheFilesToTheDataFolder) {
    const struct {
        const char* what;
        QStringList arguments;
        bool inDataFolder;
    } cases[] = {
        {"from the menu entry", {QStringLiteral("--user-data")}, true},
        {"from a terminal", {}, false},
    };
    for (const auto& c : cases) {
        err.clear();
        WriteOldOptions(dataFolder);
        WriteOldOptions(startFolder);
        Start(c.arguments);
        const QString used = c.inDataFolder ? dataFolder : startFolder;
        const QString unused = c.inDataFolder ? startFolder : dataFolder;
        EXPECT_TRUE(WaitUntil([&] { return Rewritten(used); })) << c.what << ": " << err.toStdString();
        EXPECT_FALSE(Rewritten(unused)) << c.what;
        EXPECT_EQ(WorkingFolder(), QFileInfo(used).canonicalFilePath()) << c.what;
        EXPECT_FALSE(err.contains(QStringLiteral("Не удалось"))) << c.what << ": " << err.toStdString();
        TearDown();
    }
}

TEST_F(UserDataTest, AMissingDataFolderIsCreated) {
    Start({QStringLiteral("--user-data")});
    EXPECT_TRUE(WaitUntil([&] {
        return QFileInfo(dataFolder).isDir() && WorkingFolder() == QFileInfo(dataFolder).canonicalFilePath();
    }))
        << WorkingFolder().toStdString() << ": " << err.toStdString();
}

TEST_F(UserDataTest, ADataFolderThatCannotBeMadeLeavesTheWorkingFolder) {
    // The data folder would lie inside a plain file.
    const QString blocker = scratch.filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    WriteOldOptions(startFolder);
    Start({QStringLiteral("--user-data")}, blocker);
    // The message names the folder the files stay in.
    const QString stayIn = QFileInfo(startFolder).canonicalFilePath();
    EXPECT_TRUE(WaitUntil([&] { return Rewritten(startFolder) && err.contains(stayIn); })) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("Не удалось создать папку данных игрока"))) << err.toStdString();
    EXPECT_EQ(WorkingFolder(), stayIn);
}

}  // namespace
