#include "engine/rendering/PicturesAhead.h"

#include "engine/tasks/MadeAhead.h"
#include "engine/tasks/Workers.h"

#include <QQmlFile>

namespace Vexlin::PicturesAhead {
namespace {

/// Never destroyed, since the program may end while the worker still reads: the pool it runs on waits for it.
MadeAhead<QUrl, QImage>& Pictures() {
    static auto* const ahead = new MadeAhead<QUrl, QImage>;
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
    return Pictures().Take(resource);
}

} // namespace Vexlin::PicturesAhead
