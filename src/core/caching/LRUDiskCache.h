#pragma once

#include "engine/text/TimeSpan.h"

#include <QByteArray>
#include <QFileInfoList>
#include <QString>

namespace Vexlin {

/// A folder of files, one for each key, bounded in total size and in how long a file may go unused. A key is
/// a plain file name: one that is empty, or could lead out of the folder, is treated as never present.
class LRUDiskCache {
public:
    /// The free storage that the cache never writes into.
    static constexpr qint64 DEFAULT_UNWRITABLE_SPACE = 300 * 1024 * 1024;

    LRUDiskCache(const QString& name, qint64 sizeBound, TimeSpan fileLifeSpan);

    /// Silently refused when the key has a file already or the data does not fit. Throws when writing fails.
    void Add(const QString& key, const QByteArray& data, bool deleteIfNeeded);
    bool Remove(const QString& key);
    /// Null when the key has no file.
    QString GetPath(const QString& key) const;
    /// Accounts for files whose size changed outside the cache.
    void AdjustTotalSize(qint64 bytes);
    void Clear();

    /// Null for a name that is not a plain file name.
    QString GetFilePath(const QString& fileName) const;
    static QString GetCacheDirectoryWithName(const QString& name);
    static qint64 GetAvailableDiskSpace();

private:
    QFileInfoList Files() const;
    bool HasRoomFor(qint64 bytes) const;
    void Purge();

    QString cacheDirectoryPath;
    qint64 maxSize;
    TimeSpan lifeSpan;
    qint64 totalSize = 0;
    qint64 availableDiskSpace = 0;
};

} // namespace Vexlin
