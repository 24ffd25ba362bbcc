#pragma once
// The built program run to its end as a command, the way the command-line
// tests need it: without any display (its commands must not need one), with
// its exit status and both outputs kept.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <utility>

namespace clitest {

struct ProgramRun {
    int exitCode = -1;  // -1 when the program crashed or did not finish
    QString out;
    QString err;
};

// `environment` is set on top of the test's own.
inline ProgramRun RunWithoutDisplayIn(const QList<std::pair<QString, QString>>& environment,
                                      const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : environment) env.insert(name, value);
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(BIMORA_PROGRAM), arguments);
    // A safety net only: the tests give the program work it finishes at
    // once, the solver positions a few moves from won.
    EXPECT_TRUE(process.waitForFinished(120000)) << "the program did not finish";
    ProgramRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

inline ProgramRun RunWithoutDisplay(const QStringList& arguments) { return RunWithoutDisplayIn({}, arguments); }

}  // namespace clitest
