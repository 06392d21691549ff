#include "core/images/LRUDiskCache.h"

#include "core/config/ConfigManager.h"
#include "core/images/DiskCacheManager.h"
#include "core/marketing/SwrveManager.h"
#include "core/prefs/AppSettings.h"
#include "engine/events/EngineLog.h"
#include "engine/events/OwnedCallback.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Workers.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "platform/storage/DataFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSaveFile>
#include <QStorageInfo>

#include <utility>

namespace Vexlin::Caching {
namespace {

constexpr qint64 MiB = 1024 * 1024;
/// The pictures of some hundreds of cards: many screens of a grid.
constexpr qsizetype KeptNames = 512;
/// A purge goes down to this share of the limit, so that the next few files fit.
constexpr double PurgeTarget = 0.9;

QFileInfoList FilesOldestFirst(const QString& folder) {
    QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Unsorted);
    std::ranges::sort(files, {}, [](const QFileInfo& file) { return file.lastRead(); });
    return files;
}

/// The key's UTF-8, in which a half of a surrogate pair that stands alone is written as UTF-8 writes any
/// other code point of its range, in three bytes that no valid text has. Qt would write it as "?", and two
/// keys would share a file; text without a lone half, as every address is, is written as Qt writes it, so the
/// names of the files already on the disk stay.
QByteArray KeyBytes(const QString& key) {
    if (key.isValidUtf16()) {
        return key.toUtf8();
    }
    QByteArray bytes;
    qsizetype run = 0;
    for (qsizetype at = 0; at < key.size(); ++at) {
        const char16_t unit = key[at].unicode();
        if (!QChar::isSurrogate(unit)) {
            continue;
        }
        if (QChar::isHighSurrogate(unit) && at + 1 < key.size() && key[at + 1].isLowSurrogate()) {
            ++at;
            continue;
        }
        bytes += QStringView(key).sliced(run, at - run).toUtf8();
        bytes += char(0xe0 | (unit >> 12));
        bytes += char(0x80 | ((unit >> 6) & 0x3f));
        bytes += char(0x80 | (unit & 0x3f));
        run = at + 1;
    }
    return bytes + QStringView(key).sliced(run).toUtf8();
}

/// The file appears whole or not at all.
bool WriteFile(const QString& path, const QByteArray& data) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

} // namespace

LRUDiskCache::LRUDiskCache(const QString& name, CacheMode cacheMode) : directoryPath(DataFolder::File(name)) {
    QDir().mkpath(directoryPath);
    Measure();
    ChangeMode(cacheMode);
    SwrveManager::OnSwrveReady.Add(this, &LRUDiskCache::OnSwrveInitialized);
}

qint64 LRUDiskCache::HighCacheModeSize() {
    return ConfigManager::Get(ConfigSection::Cache, "HighCacheModeSize", 2000) * MiB;
}

qint64 LRUDiskCache::MediumCacheModeSize() {
    return ConfigManager::Get(ConfigSection::Cache, "MediumCacheModeSize", 1000) * MiB;
}

void LRUDiskCache::OnSwrveInitialized() {
    ChangeMode(AppSettings::GetValueForSetting<CacheMode>(AppSettings::CACHE_MODE_KEY));
    SwrveManager::OnSwrveReady.RemoveAll(this);
}

void LRUDiskCache::ChangeMode(CacheMode mode) {
    maxSize = mode == CacheMode::High ? HighCacheModeSize() : MediumCacheModeSize();
    StopCurrentPurge();
    ClearSpace();
}

void LRUDiskCache::Add(const QString& key, const QByteArray& data) {
    if (emptying > 0 || keysBeingWritten.contains(key) || data.size() > maxSize || purge.IsRunning()) {
        return;
    }
    if (!HasRoomFor(data)) {
        // A key that has a file is left alone, and starts no purge. The look on the disk can be here, since a
        // full cache is rare: a purge takes it down to below its limit.
        if (!QFile::exists(GetPath(key))) {
            ClearSpace();
        }
        return;
    }
    Write(Begin(key, data));
}

bool LRUDiskCache::HasRoomFor(const QByteArray& data) const {
    return availableDiskSpace - data.size() >= DefaultUnwritableSpace && totalSize <= maxSize;
}

LRUDiskCache::Writing LRUDiskCache::Begin(const QString& key, const QByteArray& data) {
    keysBeingWritten.insert(key);
    AdjustTotalSize(data.size());
    Writing writing;
    writing.key = key;
    writing.folder = directoryPath;
    writing.data = data;
    writing.name = keptNames.value(key);
    return writing;
}

// The file's name, the look for a file that is there already and the writing are the worker's: a picture is
// added as it arrives, often in a frame that builds a row of cards, and a look-up on the disk can take longer
// than the rest of that frame.
void LRUDiskCache::Writing::operator()() const {
    outcome->name = name.isEmpty() ? FileName(key) : name;
    const QString path = folder + '/' + outcome->name;
    outcome->written = !QFile::exists(path) && WriteFile(path, data);
}

// Nothing waits for a file's writing, so its end is taken in as the next frame starts: a picture's file,
// written as the picture arrives, would otherwise wake the main thread between two frames once more. For the
// same reason the writing waits for a worker that is awake anyway, rather than waking one for itself.
void LRUDiskCache::Write(const Writing& writing) {
    const OwnedCallback<> ended(this, [this, writing] { EndAdding(writing); });
    StartOnWorkerAlongside([writing, ended] {
        writing();
        PostToNextFrame(ended);
    });
}

void LRUDiskCache::EndAdding(const Writing& writing) {
    // A name that the worker worked out: one it was given is kept already.
    if (writing.name.isEmpty() && !writing.outcome->name.isEmpty()) {
        KeepName(writing.key, writing.outcome->name);
    }
    if (writing.outcome->written) {
        fileNames.insert(writing.outcome->name);
    } else {
        AdjustTotalSize(-writing.data.size());
    }
    keysBeingWritten.remove(writing.key);
    if (keysBeingWritten.isEmpty() && writesEnded) {
        std::exchange(writesEnded, std::nullopt)->TrySetResult();
    }
}

Task<> LRUDiskCache::WritesEnded() {
    if (keysBeingWritten.isEmpty()) {
        return Task<>::Completed();
    }
    if (!writesEnded) {
        writesEnded.emplace();
    }
    return writesEnded->GetTask();
}

Task<QByteArray> LRUDiskCache::Read(const QString& key) const {
    return RunOnWorker([path = GetPath(key), now = Clock::UtcNow().ToQDateTime()] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return QByteArray();
        }
        QByteArray bytes = file.readAll();
        // Most file systems note a read once a day at best, and the purge goes by it.
        file.setFileTime(now, QFileDevice::FileAccessTime);
        return bytes;
    });
}

Task<bool> LRUDiskCache::Remove(QString key) {
    const QFileInfo file(GetPath(key));
    if (!file.exists()) {
        fileNames.remove(file.fileName());
        co_return false;
    }
    co_await DeleteFile(file);
    co_return true;
}

// A file written as the folder goes would outlive it, or be counted once it has gone: the writes under way
// end first.
Task<> LRUDiskCache::Empty() {
    StopCurrentPurge();
    ++emptying;
    co_await WritesEnded();
    co_await DiskCacheManager::DeleteDirectory(directoryPath);
    Measure();
    --emptying;
}

bool LRUDiskCache::IsFileInCache(const QString& key) const {
    return fileNames.contains(NameOf(key));
}

QString LRUDiskCache::GetPath(const QString& key) const {
    return directoryPath + '/' + NameOf(key);
}

QString LRUDiskCache::NameOf(const QString& key) const {
    if (const auto kept = keptNames.constFind(key); kept != keptNames.cend()) {
        return *kept;
    }
    QString name = FileName(key);
    KeepName(key, name);
    return name;
}

void LRUDiskCache::KeepName(const QString& key, const QString& name) const {
    if (keptNames.size() >= KeptNames) {
        keptNames.clear();
    }
    keptNames.insert(key, name);
}

QString LRUDiskCache::FileName(const QString& key) {
    // Qt's own digest, not the TLS library's: each new picture's first look-up works the name out on the main
    // thread, once among a frame's other work, and there the library's generic digest, with the context it
    // makes and the registries it looks through at every call, takes on average more than twice as long.
    return QString::fromLatin1(QCryptographicHash::hash(KeyBytes(key), QCryptographicHash::Sha256).toHex());
}

void LRUDiskCache::ClearSpace() {
    const qint64 shortfall = DefaultUnwritableSpace - availableDiskSpace;
    const qint64 room = shortfall > 0 ? std::min(totalSize - shortfall, maxSize) : maxSize;
    const auto desiredSize = static_cast<qint64>(std::max(0.0, PurgeTarget * static_cast<double>(room)));
    if (totalSize > desiredSize) {
        purge = Purge(desiredSize, purgeCancellationTokenSource.Renew());
    }
}

Task<> LRUDiskCache::Purge(qint64 desiredSize, CancellationToken token) {
    EngineLog::Error(Format("Deleting files. Current total file size (MB){0}", totalSize / MiB));
    const QFileInfoList files =
        co_await RunOnWorker([folder = directoryPath] { return FilesOldestFirst(folder); });
    for (const QFileInfo& file : files) {
        if (totalSize < desiredSize || token.IsCancelled()) {
            break;
        }
        co_await DeleteFile(file);
    }
    EngineLog::Error(Format("Updated total file size (MB){0}", totalSize / MiB));
}

void LRUDiskCache::StopCurrentPurge() {
    purgeCancellationTokenSource.Cancel();
}

Task<> LRUDiskCache::DeleteFile(QFileInfo file) {
    const qint64 size = file.size();
    if (co_await RunOnWorker([path = file.filePath()] { return QFile::remove(path); })) {
        fileNames.remove(file.fileName());
        AdjustTotalSize(-size);
    }
}

void LRUDiskCache::AdjustTotalSize(qint64 bytes) {
    totalSize += bytes;
    availableDiskSpace -= bytes;
}

void LRUDiskCache::Measure() {
    totalSize = 0;
    fileNames.clear();
    for (const QFileInfo& file : QDir(directoryPath).entryInfoList(QDir::Files, QDir::Unsorted)) {
        totalSize += file.size();
        fileNames.insert(file.fileName());
    }
    availableDiskSpace = QStorageInfo(directoryPath).bytesAvailable();
}

} // namespace Vexlin::Caching
