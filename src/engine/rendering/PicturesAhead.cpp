#include "engine/rendering/PicturesAhead.h"

#include "engine/tasks/Workers.h"

#include <QHash>
#include <QMutex>
#include <QQmlFile>
#include <QSet>

namespace Vexlin::PicturesAhead {
namespace {

/// The pictures that the worker read before anyone asked for them, and the addresses that the main thread
/// has asked for since, which the worker then leaves alone.
struct Ahead {
    QMutex lock;
    QHash<QUrl, QImage> read;
    QSet<QUrl> asked;

    /// Whether the worker should still read `resource`.
    bool Wanted(const QUrl& resource) {
        const QMutexLocker locked(&lock);
        return !asked.contains(resource) && !read.contains(resource);
    }

    void Put(const QUrl& resource, QImage picture) {
        const QMutexLocker locked(&lock);
        if (!asked.contains(resource)) {
            read.insert(resource, std::move(picture));
        }
    }
};

/// Never destroyed, since the program may end while the worker still reads: the pool it runs on waits for it.
Ahead& Pictures() {
    static Ahead* const ahead = new Ahead;
    return *ahead;
}

/// The formats that the graphics device takes without another conversion, as a texture keeps its pixels.
QImage InDrawableFormat(const QImage& image) {
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

} // namespace

Task<> Read(QList<QUrl> resources) {
    return RunOnWorker([resources] {
        for (const QUrl& resource : resources) {
            if (!Pictures().Wanted(resource)) {
                continue;
            }
            if (const QImage picture(QQmlFile::urlToLocalFileOrQrc(resource)); !picture.isNull()) {
                Pictures().Put(resource, InDrawableFormat(picture));
            }
        }
    });
}

QImage Take(const QUrl& resource) {
    Ahead& ahead = Pictures();
    const QMutexLocker locked(&ahead.lock);
    ahead.asked.insert(resource);
    return ahead.read.take(resource);
}

} // namespace Vexlin::PicturesAhead
