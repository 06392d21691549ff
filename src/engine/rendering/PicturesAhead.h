#pragma once

#include "engine/tasks/Task.h"

#include <QImage>
#include <QList>
#include <QUrl>

/// Packaged pictures read on a worker thread before they are wanted, so that `Texture::Load` takes them as
/// they are instead of reading them on the main thread.
namespace Vexlin::PicturesAhead {

/// Reads pictures that are sure to be wanted soon. One asked for before the worker has read it is read at
/// once by `Texture::Load`, as any other, and the worker passes over it; a broken one is left for `Load` to
/// log.
Task<> Read(QList<QUrl> resources);

/// The picture that the worker read, or a null one. From now on the worker passes over the address.
QImage Take(const QUrl& resource);

} // namespace Vexlin::PicturesAhead
