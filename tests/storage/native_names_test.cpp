// Names the system gives that are not UTF-8: every name survives the trip to
// text and back byte for byte, and a saved game under such a name is listed,
// loaded and saved again like any other.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include "NativeNames.h"
#include "SavedGameSamples.h"
#include "SavedGames.h"

namespace {

using storage::NameFromNative;
using storage::NativeFromName;

TEST(NativeNames, EveryNameComesBackByteForByte) {
    const struct {
        const char* what;
        QByteArray bytes;
        bool text;  // reads as the same text Qt reads
    } cases[] = {
        {"plain", "game", true},
        {"Cyrillic", "\xD0\xB8\xD0\xB3\xD1\x80\xD0\xB0", true},
        {"a four-byte character", "\xF0\x9F\x8E\xB2", true},
        {"Latin-1", "caf\xE9", false},
        {"a cut character", "a\xD0", false},
        {"a bad continuation", "a\xC3(b", false},
        {"an overlong slash", "\xC0\xAF", false},
        {"an encoded surrogate", "\xED\xB2\x80", false},
        {"bytes past Unicode", "\xF5\x80\x80\x80", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = NameFromNative(c.bytes);
        EXPECT_EQ(NativeFromName(name), c.bytes);
        if (c.text) {
            EXPECT_EQ(name, QString::fromUtf8(c.bytes));
        }
    }
}

TEST(NativeNames, ASavedGameUnderANameThatIsNotTextIsListedLoadedAndSaved) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray raw = QFile::encodeName(dir.path()) + QByteArray("/caf\xE9.svg2");
    const auto first = testsupport::DistinctGame(3, 9);
    {
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, first.get(), storage::SavedGameImageSize),
                  static_cast<ssize_t>(storage::SavedGameImageSize));
        ::close(fd);
    }
    const storage::SavedGames games(dir.path());
    const QStringList names = games.ListExisting();
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(games.Load(names[0])->LastIndex, 3);

    games.Save(names[0], *testsupport::DistinctGame(8, 9));
    EXPECT_EQ(games.ListExisting(), names) << "the same file, not a second one";
    EXPECT_EQ(games.Load(names[0])->LastIndex, 8);
}

}  // namespace
