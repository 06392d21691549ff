/*
 * Keeps the secrets in memory as one map and stores that map whole, as JSON, in the keyring or in
 * a file of the data folder. `Open` reads the file and then, if asked, the keyring; without it,
 * the first access reads the file through `Loaded`. Changes go through `Write`, which a living
 * `Together` holds back. A keyring write finishes later, in the event loop, so `Close` waits for
 * the last one.
 */
#include "platform/storage/ProtectedStorage.h"

#include "engine/records/Json.h"
#include "platform/storage/DataFolder.h"

#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>

#include <utility>

#include <qt6keychain/keychain.h>

namespace Vexlin {
namespace {

using Secrets = StringMap<QString>;

constexpr auto KeyringService = "Vexlin";
/// Long enough for the user to unlock the keyring.
constexpr std::chrono::seconds KeyringPatience(60);

struct State {
    // The data folder that the secrets were read from. It is also the key of their keyring entry,
    // so each folder has its own.
    QString folder;
    Secrets secrets;
    bool usesKeyring = false;
    // Becomes null once the job has deleted itself, which tells `Close` that there is nothing to
    // wait for.
    QPointer<QKeychain::Job> lastWrite;
};

State state;
/// The `Together` scopes alive, and whether a change waits for the outermost to end.
int togetherDepth = 0;
bool writeWaits = false;

QString FilePath() {
    return state.folder + "/secrets.json";
}

Secrets Parse(const QByteArray& json) {
    const std::optional<Secrets> secrets = TryFromJson<Secrets>(json);
    if (!secrets && !json.isEmpty()) {
        qWarning("The stored secrets are unreadable and were dropped.");
    }
    return secrets.value_or(Secrets());
}

void ReadFile() {
    state = {.folder = DataFolder::Path()};
    QFile file(FilePath());
    if (file.open(QIODevice::ReadOnly)) {
        state.secrets = Parse(file.readAll());
    }
}

void WriteFile() {
    QSaveFile file(FilePath());
    // The permissions are narrowed before any secret is written. The old file is replaced only by
    // the commit, so a failure on the way leaves it as it was.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                         file.write(ToJsonBytes(state.secrets)) >= 0 && file.commit();
    if (!written) {
        qWarning("The secrets could not be stored: %s", qUtf8Printable(file.errorString()));
    }
}

bool WaitFor(QKeychain::Job& job) {
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    // A job that finishes ends the loop with 0, the timer with 1. The timer is bound to the loop,
    // so it cannot fire after an early finish.
    QTimer::singleShot(KeyringPatience, &loop, [&loop] { loop.exit(1); });
    return loop.exec() == 0;
}

void ReadKeyring() {
    auto* job = new QKeychain::ReadPasswordJob(KeyringService);
    job->setKey(state.folder);
    // The job must outlive its finish, since its error and text are read after the wait. On a
    // timeout it is told to delete itself again, as nobody will look at it.
    job->setAutoDelete(false);
    job->start();
    if (!WaitFor(*job)) {
        job->setAutoDelete(true);
        return;
    }
    // A keyring without an entry still works, as on a first run, and takes the later writes.
    state.usesKeyring = job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
    // The file exists only if a write could not reach the keyring, and is then the newer of the two.
    if (state.usesKeyring && !QFile::exists(FilePath())) {
        state.secrets = Parse(job->textData().toUtf8());
    }
    job->deleteLater();
}

void WriteKeyring() {
    auto* job = new QKeychain::WritePasswordJob(KeyringService);
    job->setKey(state.folder);
    job->setTextData(ToJson(state.secrets));
    QObject::connect(job, &QKeychain::Job::finished, [job] {
        // The file goes only once the keyring has the secrets. If the keyring fails, the file is
        // written, and its presence makes the next `ReadKeyring` prefer it.
        if (job->error() == QKeychain::NoError) {
            QFile::remove(FilePath());
        } else {
            WriteFile();
        }
    });
    state.lastWrite = job;
    job->start();
}

void Write() {
    if (togetherDepth > 0) {
        writeWaits = true;
        return;
    }
    if (state.usesKeyring) {
        WriteKeyring();
    } else {
        WriteFile();
    }
}

Secrets& Loaded() {
    // Another data folder means other secrets. Reading afresh also resets `usesKeyring`, so the
    // file is used until `Open` is called again.
    if (state.folder != DataFolder::Path()) {
        ReadFile();
    }
    return state.secrets;
}

} // namespace

void ProtectedStorage::Open(Store preferred) {
    ReadFile();
    if (preferred == Store::Keyring) {
        ReadKeyring();
    }
}

bool ProtectedStorage::HasKey(const QString& key) {
    return Loaded().Contains(key);
}

QString ProtectedStorage::GetString(const QString& key) {
    return Loaded().Get(key);
}

void ProtectedStorage::SetString(const QString& key, const QString& value) {
    Loaded().Set(key, value);
    Write();
}

void ProtectedStorage::DeleteKey(const QString& key) {
    if (Loaded().Remove(key)) {
        Write();
    }
}

ProtectedStorage::Together::Together() {
    ++togetherDepth;
}

ProtectedStorage::Together::~Together() {
    // With two scopes nested, the inner end takes the depth from 2 to 1 and writes nothing; the
    // outer takes it to 0 and writes once, if anything changed.
    if (--togetherDepth == 0 && std::exchange(writeWaits, false)) {
        Write();
    }
}

void ProtectedStorage::Close() {
    if (state.lastWrite) {
        WaitFor(*state.lastWrite);
    }
}

} // namespace Vexlin
