/*
 * Keeps byte blocks as files in one folder, each named by its key, and bounds their total size and
 * the time since they were last read. No index is stored: the total is summed from the folder at
 * construction, then adjusted with each write and removal. Adding may purge the files read longest
 * ago. A key that is no plain file name gives a null path, which adding, removing and look-up
 * treat as nothing to do.
 */
#include "core/caching/LRUDiskCache.h"

#include "engine/time/Clock.h"
#include "platform/device/Device.h"
#include "platform/storage/DataFolder.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>

#include <algorithm>
#include <stdexcept>

namespace Vexlin {
namespace {

// Keeps a key from leading out of the cache's folder. Two dots in a row are refused anywhere, so
// "a..b" is no key either.
bool IsPlainFileName(const QString& name) {
    return !name.isEmpty() && name != "." && !name.contains("..") && !name.contains('/') &&
           !name.contains('\\') && !name.contains(QChar::Null);
}

void RemoveOrThrow(const QString& path) {
    if (QFile file(path); !file.remove()) {
        throw std::runtime_error(file.errorString().toStdString());
    }
}

} // namespace

LRUDiskCache::LRUDiskCache(const QString& name, qint64 sizeBound, TimeSpan fileLifeSpan)
    : cacheDirectoryPath(GetCacheDirectoryWithName(name)), maxSize(sizeBound), lifeSpan(fileLifeSpan) {
    QDir().mkpath(cacheDirectoryPath);
    for (const QFileInfo& file : Files()) {
        totalSize += file.size();
    }
    // Needs the total summed above. The free space is asked for afterwards, so that it includes
    // what the purge freed.
    Purge();
    availableDiskSpace = GetAvailableDiskSpace();
}

void LRUDiskCache::Add(const QString& key, const QByteArray& data, bool deleteIfNeeded) {
    const QString path = GetFilePath(key);
    const bool hasRoom = HasRoomFor(data.size());
    // A key already on disk keeps its old data. Data larger than the whole bound is refused even
    // with `deleteIfNeeded`, as purging every file would not make it fit.
    if (path.isNull() || QFile::exists(path) || data.size() > maxSize || (!hasRoom && !deleteIfNeeded)) {
        return;
    }
    // Counted before the purge, so that the purge makes room for it: with a bound of 100, a total
    // of 90 and 30 new bytes, files go until 120 has dropped to 100 or less.
    AdjustTotalSize(data.size());
    if (!hasRoom) {
        Purge();
    }

    // The file appears under its name only on commit, so a failed write leaves no partial entry.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) < 0 || !file.commit()) {
        AdjustTotalSize(-data.size());
        throw std::runtime_error(file.errorString().toStdString());
    }
}

bool LRUDiskCache::Remove(const QString& key) {
    const QString path = GetPath(key);
    if (path.isNull()) {
        return false;
    }
    // Read first, as the size can't be had once the file is gone.
    const qint64 size = QFileInfo(path).size();
    RemoveOrThrow(path);
    AdjustTotalSize(-size);
    return true;
}

QString LRUDiskCache::GetPath(const QString& key) const {
    const QString path = GetFilePath(key);
    return !path.isNull() && QFile::exists(path) ? path : QString();
}

// Between two queries of the device, the free space is an estimate that follows only this cache's
// own changes.
void LRUDiskCache::AdjustTotalSize(qint64 bytes) {
    totalSize += bytes;
    availableDiskSpace -= bytes;
}

void LRUDiskCache::Clear() {
    for (const QFileInfo& file : Files()) {
        RemoveOrThrow(file.filePath());
    }
    totalSize = 0;
    availableDiskSpace = GetAvailableDiskSpace();
}

QString LRUDiskCache::GetFilePath(const QString& fileName) const {
    return IsPlainFileName(fileName) ? cacheDirectoryPath + "/" + fileName : QString();
}

QString LRUDiskCache::GetCacheDirectoryWithName(const QString& name) {
    return DataFolder::Path() + "/" + name;
}

qint64 LRUDiskCache::GetAvailableDiskSpace() {
    return Device::AvailableDiskSpace();
}

QFileInfoList LRUDiskCache::Files() const {
    return QDir(cacheDirectoryPath).entryInfoList(QDir::Files | QDir::Hidden);
}

bool LRUDiskCache::HasRoomFor(qint64 bytes) const {
    return totalSize + bytes <= maxSize && availableDiskSpace - bytes >= DEFAULT_UNWRITABLE_SPACE;
}

void LRUDiskCache::Purge() {
    QFileInfoList files = Files();
    std::ranges::sort(files, {}, [](const QFileInfo& file) { return file.lastRead().toMSecsSinceEpoch(); });
    const DateTime oldestKept = Clock::UtcNow() - lifeSpan;
    for (const QFileInfo& file : files) {
        // Files come in order of last read, so once one is recent enough and the total fits, the
        // rest can stay too.
        if (DateTime::FromQDateTime(file.lastRead()) >= oldestKept && totalSize <= maxSize) {
            return;
        }
        // A file that can't be removed stays counted, and the next one is tried.
        if (const qint64 size = file.size(); QFile::remove(file.filePath())) {
            AdjustTotalSize(-size);
        }
    }
}

} // namespace Vexlin
