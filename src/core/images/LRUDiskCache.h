#pragma once

#include "core/prefs/AppSettingsPlayerPref.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"

#include <QFileInfo>
#include <QSet>

#include <memory>
#include <optional>

namespace Vexlin::Caching {

/// A folder with one file for each key. When it outgrows its limit, or the device runs short of space, the
/// files that were read longest ago are deleted. Files are written and deleted on worker threads.
class LRUDiskCache : public LifetimeOwner {
public:
    /// What has to stay free on the device.
    static constexpr qint64 DefaultUnwritableSpace = 300 * 1024 * 1024;

    /// `name` is a folder inside the data folder.
    LRUDiskCache(const QString& name, CacheMode cacheMode);

    void ChangeMode(CacheMode mode);

    /// Does nothing when the key has a file, during a purge or an emptying, or when there is no room. Whether
    /// it has one is found out on the worker that writes the file, or, when there is no room, before a purge
    /// is started.
    void Add(const QString& key, const QByteArray& data);

    /// Empty when the file cannot be read.
    Task<QByteArray> Read(const QString& key) const;

    /// Ends once the file is gone, and tells whether there was one.
    Task<bool> Remove(QString key);

    /// Deletes everything, the files still being written among them, and adds nothing until it has.
    Task<> Empty();

    /// From what the cache knows of its folder, without asking the disk: a look-up comes with every picture
    /// that a card shows, a row of them at a time while a grid is flung.
    bool IsFileInCache(const QString& key) const;

    /// The file is named by a digest of the key, so any text is a safe key.
    QString GetPath(const QString& key) const;

    qint64 TotalSize() const { return totalSize; }

    static qint64 HighCacheModeSize();
    static qint64 MediumCacheModeSize();

private:
    /// A file that Add writes, counted as being written until its writing has ended.
    class Writing {
    public:
        /// On the worker: writes the file unless the folder has one of that name.
        void operator()() const;

    private:
        friend class LRUDiskCache;
        struct Outcome {
            QString name;
            bool written = false;
        };

        QString key;
        QString folder;
        QByteArray data;
        /// The file's name where the cache knew it already; the worker works it out otherwise.
        QString name;
        std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
    };

    void OnSwrveInitialized();
    bool HasRoomFor(const QByteArray& data) const;
    Writing Begin(const QString& key, const QByteArray& data);
    void Write(const Writing& writing);
    void EndAdding(const Writing& writing);
    void ClearSpace();
    Task<> Purge(qint64 desiredSize, CancellationToken token);
    void StopCurrentPurge();
    Task<> DeleteFile(QFileInfo file);
    void AdjustTotalSize(qint64 bytes);
    /// Ends once no file is being written.
    Task<> WritesEnded();
    void Measure();
    static QString FileName(const QString& key);
    /// The name of the key's file, worked out only if it is not among the names kept.
    QString NameOf(const QString& key) const;
    void KeepName(const QString& key, const QString& name) const;

    QString directoryPath;
    qint64 maxSize = 0;
    qint64 totalSize = 0;
    qint64 availableDiskSpace = 0;
    QSet<QString> keysBeingWritten;
    /// Set as the last file being written ends, for an emptying that waits for it.
    std::optional<TaskCompletionSource<>> writesEnded;
    /// How many emptyings are under way.
    int emptying = 0;
    /// The names of the files in the folder: those found when it was measured, then each one written or
    /// deleted. A file that goes behind the cache's back reads as empty, and is forgotten once it is removed.
    QSet<QString> fileNames;
    /// The names of the files of the keys looked up or written lately. A name is a digest of its key, and a
    /// card flung past and back looks its picture up again, each time a download of it starts; a name never
    /// changes, and they are forgotten all at once when there are `KeptNames`.
    mutable QHash<QString, QString> keptNames;
    CancellationSource purgeCancellationTokenSource;
    Task<> purge;
};

} // namespace Vexlin::Caching
