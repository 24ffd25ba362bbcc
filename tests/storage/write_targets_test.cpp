// What a write may replace: a regular file, or a missing one it creates. A
// symbolic link to a regular file is written through (the file gets the
// bytes, the link stays); a link to a device, a pipe or a folder, a dangling
// link, or such a thing itself under the name is refused with a reason and
// left exactly as it was.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>

#include <sys/stat.h>

#include "FileWrite.h"
#include "OptionsFile.h"
#include "StrangeFiles.h"

namespace {

const QByteArray NewBytes("new bytes");

QString Write(const QString& path) { return storage::ReplaceFile(path, NewBytes.constData(), NewBytes.size()); }

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(WriteTargets, WhatIsNoRegularFileIsRefusedAndLeftAlone) {
    const struct {
        const char* what;
        std::function<bool(const QString& target)> makeTarget;  // false: this system cannot make it
        bool linked;  // the name is a link to the target, not the target itself
    } cases[] = {
        {"a link to a device", testsupport::MakeScratchDevice, true},
        {"a link to a named pipe", [](const QString& t) { testsupport::MakePipe(t); return true; }, true},
        {"a link to a folder", [](const QString& t) { return QDir().mkdir(t); }, true},
        {"a dangling link", [](const QString&) { return true; }, true},
        {"a device", testsupport::MakeScratchDevice, false},
        {"a named pipe", [](const QString& t) { testsupport::MakePipe(t); return true; }, false},
        {"a folder", [](const QString& t) { return QDir().mkdir(t); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString name = dir.filePath(QStringLiteral("op.txt"));
        const QString target = c.linked ? dir.filePath(QStringLiteral("target")) : name;
        if (!c.makeTarget(target)) {
            ASSERT_EQ(errno, EPERM);
            continue;  // no devices for this user: the other rows still run
        }
        if (c.linked) {
            ASSERT_TRUE(QFile::link(target, name));
        }
        const QString before = testsupport::DescribeEntry(name);
        const QStringList entries = Entries(dir.path());

        EXPECT_FALSE(Write(name).isEmpty());
        EXPECT_EQ(testsupport::DescribeEntry(name), before);
        try {
            storage::WriteOptions(storage::OptionsBlock{}, name);
            ADD_FAILURE() << "the options were written";
        } catch (const std::runtime_error& refusal) {
            EXPECT_TRUE(QString::fromUtf8(refusal.what()).startsWith(QStringLiteral("Настройки не сохранены: ")));
        }
        EXPECT_EQ(testsupport::DescribeEntry(name), before);
        EXPECT_EQ(Entries(dir.path()), entries) << "no file was left beside it";
    }
}

TEST(WriteTargets, ALinkToARegularFileIsWrittenThrough) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir().mkdir(dir.filePath(QStringLiteral("elsewhere"))));
    const QString target = dir.filePath(QStringLiteral("elsewhere/real.ini"));
    const QString name = dir.filePath(QStringLiteral("Result.ini"));
    testsupport::WriteFileBytes(target, "old");
    ASSERT_TRUE(QFile::link(QStringLiteral("elsewhere/real.ini"), name));  // relative, as a player makes one

    EXPECT_EQ(Write(name), QString());
    EXPECT_TRUE(QFileInfo(name).isSymLink()) << "the link stays a link";
    EXPECT_EQ(testsupport::FileContents(target), NewBytes);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("elsewhere"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("real.ini")});
}

TEST(WriteTargets, AReplacedFileKeepsItsPermissions) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("op.txt"));
    testsupport::WriteFileBytes(name, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(name).constData(), 0640), 0);
    EXPECT_EQ(Write(name), QString());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(name).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(testsupport::FileContents(name), NewBytes);
}

TEST(WriteTargets, AFolderThatIsGoneIsNamedAsSuch) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString gone = dir.filePath(QStringLiteral("gone"));
    ASSERT_TRUE(QDir().mkdir(gone));
    ASSERT_TRUE(QDir(gone).removeRecursively());
    const QString why = Write(QDir(gone).filePath(QStringLiteral("Result.ini")));
    EXPECT_TRUE(why.contains(QStringLiteral("больше нет"))) << why.toStdString();
    EXPECT_EQ(storage::KeptOrMissing(QDir(gone).filePath(QStringLiteral("Result.ini"))),
              QStringLiteral("Файла «%1» нет.").arg(QDir(gone).filePath(QStringLiteral("Result.ini"))));
}

}  // namespace
