/*
 * Checks that preferences and secrets reach the disk and survive restarts, damaged files and a
 * killed process. A restart is imitated by moving to a fresh data folder and copying the stored
 * files there, so values still held in memory for the old folder cannot satisfy a test.
 * Preferences are written by Save, whereas secrets are written with each change unless a Together
 * scope holds them back.
 */
#include "platform/storage/DataFolder.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/ProtectedStorage.h"
#include "tests/support/engine/EngineTest.h"

#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace Vexlin::Testing {
namespace {

class Storage : public testing::Test, public LogWatch {
protected:
    /// Goes on in a copy of the data folder, which no cache knows.
    void Restart() {
        // Taken before Use switches folders, as DataFolder::Path and File then refer to the new
        // one. The first restart goes to folder 1, the second to folder 2.
        const QDir before(DataFolder::Path());
        ASSERT_TRUE(DataFolder::Use(folders.filePath(QString::number(++launches))));
        for (const QString& name : before.entryList({"*.ini", "*.json"})) {
            QFile::copy(before.filePath(name), DataFolder::File(name));
        }
    }

    QTemporaryDir folders;
    int launches = 0;
};

} // namespace

TEST_F(Storage, PreferencesSurviveARestartWhateverTheyHold) {
    // Texts that an INI file could mistake for its own notation, such as a comma for a list or
    // @Invalid() for an empty QSettings value. They are part of the keys too, so those need the
    // same care.
    const QStringList texts{"", "a, b", "@Invalid()", "{\"k\":\"v\"}", " line\nbreak ", "Größe"};
    for (const QString& text : texts) {
        PlayerPrefs::SetString("key/" + text, text);
    }
    PlayerPrefs::SetFloat("tenth", 0.1F);
    // Must not take the key/ entries with it, as removing a group from QSettings would.
    PlayerPrefs::DeleteKey("key");
    PlayerPrefs::Save();

    Restart();

    for (const QString& text : texts) {
        EXPECT_EQ(PlayerPrefs::GetString("key/" + text, "absent"), text);
    }
    EXPECT_EQ(PlayerPrefs::GetFloat("tenth"), 0.1F);
}

TEST_F(Storage, ACorruptPreferenceFileIsLoggedAndTheDefaultsAreUsed) {
    QFile file(PlayerPrefs::FilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The section heading is never closed, so even the readable count=7 is not used and the
    // caller's default of 3 is returned.
    file.write("[General\ncount=7\n\x01\x02 garbage\n");
    file.close();
    ExpectProblem("corrupt");

    EXPECT_EQ(PlayerPrefs::GetInt("count", 3), 3);

    PlayerPrefs::SetInt("count", 4);
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("count"), 4);
}

TEST_F(Storage, AValueSetAgainUnchangedLeavesTheFileUnwritten) {
    const QString on = R"({"mySaveSavedValue":true,"isEnabled":true})";
    PlayerPrefs::SetString("ASPP_Setting", on);
    PlayerPrefs::Save();
    // With the file gone, a needless write would show by bringing it back.
    ASSERT_TRUE(QFile::remove(PlayerPrefs::FilePath()));

    PlayerPrefs::SetString("ASPP_Setting", on);
    PlayerPrefs::Save();
    EXPECT_FALSE(QFile::exists(PlayerPrefs::FilePath()));

    const QString off = R"({"mySaveSavedValue":false,"isEnabled":true})";
    PlayerPrefs::SetString("ASPP_Setting", off);
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString("ASPP_Setting"), off);
}

TEST_F(Storage, AKillDuringWritesLosesNoEarlierValue) {
    PlayerPrefs::SetString("earlier", "kept");
    PlayerPrefs::Save();

    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // The child never leaves this loop, so it cannot run on into the rest of the tests; only
        // the signal ends it.
        for (int round = 0;; ++round) {
            // The text is long to make it likely that the kill lands within a write. Its letter
            // changes each round, as an unchanged value would not be written: round 25 gives z and
            // round 26 gives a again.
            PlayerPrefs::SetString("bulk", QString(200'000, QChar('a' + round % 26)));
            PlayerPrefs::Save();
        }
    }
    usleep(100'000);
    kill(writer, SIGKILL);
    // Waits until the writer is really gone, so that the files no longer change while they are
    // copied.
    waitpid(writer, nullptr, 0);

    Restart();
    EXPECT_EQ(PlayerPrefs::GetString("earlier"), "kept");
}

TEST_F(Storage, WithoutAKeyringSecretsGoToAFileThatOnlyTheUserReads) {
    // Points at a session bus that does not exist, so the keyring cannot be reached and the file
    // is used instead.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    ProtectedStorage::Open(ProtectedStorage::Store::Keyring);
    ProtectedStorage::SetString("token", "s3cret");
    ProtectedStorage::SetString("dropped", "x");
    ProtectedStorage::DeleteKey("dropped");
    ProtectedStorage::Close();

    EXPECT_FALSE(QFile::permissions(DataFolder::File("secrets.json")) &
                 (QFile::ReadGroup | QFile::ReadOther));
    Restart();
    EXPECT_EQ(ProtectedStorage::GetString("token"), "s3cret");
    EXPECT_FALSE(ProtectedStorage::HasKey("dropped"));
    EXPECT_FALSE(PlayerPrefs::HasKey("token"));
}

TEST_F(Storage, SecretsSetTogetherReachTheFileInOneWriteAsTheOutermostScopeEnds) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    ProtectedStorage::Open(ProtectedStorage::Store::Keyring);
    ProtectedStorage::SetString("token", "old-token");
    ProtectedStorage::SetString("refresh", "old-refresh");
    // Reads the file itself, because GetString already returns new values before they are written.
    const auto stored = [] {
        QFile file(DataFolder::File("secrets.json"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    {
        const ProtectedStorage::Together pair;
        ProtectedStorage::SetString("token", "new-token");
        {
            // Ending this inner scope must not write; the outer one is still open.
            const ProtectedStorage::Together inner;
            ProtectedStorage::SetString("refresh", "new-refresh");
            ProtectedStorage::DeleteKey("absent");
        }
        // Read at once, and written only once the whole pair is there.
        EXPECT_EQ(ProtectedStorage::GetString("refresh"), "new-refresh");
        EXPECT_TRUE(stored().contains("old-token") && stored().contains("old-refresh"))
            << qPrintable(stored());
    }
    EXPECT_TRUE(stored().contains("new-token") && stored().contains("new-refresh")) << qPrintable(stored());
    // A scope left early still writes what was set in it.
    try {
        const ProtectedStorage::Together pair;
        ProtectedStorage::SetString("token", "newer-token");
        // Unwinding destroys the scope before the handler is entered, so the write has happened by
        // the check below.
        throw std::runtime_error("left early");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(stored().contains("newer-token")) << qPrintable(stored());

    // Without a scope, each change is written through again.
    ProtectedStorage::DeleteKey("refresh");
    EXPECT_FALSE(stored().contains("new-refresh"));
    ProtectedStorage::Close();
    Restart();
    EXPECT_EQ(ProtectedStorage::GetString("token"), "newer-token");
    EXPECT_FALSE(ProtectedStorage::HasKey("refresh"));
}

} // namespace Vexlin::Testing
