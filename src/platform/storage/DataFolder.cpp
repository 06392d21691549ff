/*
 * Keeps the chosen folder as one path for the whole process, and falls back to a temporary folder,
 * made when first asked for, while none is chosen.
 */
#include "platform/storage/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace Vexlin {

namespace {

QString chosenPath;

} // namespace

bool DataFolder::Use(const QString& path) {
    if (!QFileInfo(path).isDir()) {
        if (!QDir().mkpath(path)) {
            return false;
        }
        // Only a folder made here is narrowed to its owner; an existing one keeps its permissions.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // An absolute path still holds if the working directory changes later.
    chosenPath = QDir(path).absolutePath();
    return QFileInfo(chosenPath).isWritable();
}

QString DataFolder::Path() {
    if (!chosenPath.isEmpty()) {
        return chosenPath;
    }
    static const QTemporaryDir scratch;
    return scratch.path();
}

QString DataFolder::File(const QString& name) {
    return Path() + '/' + name;
}

} // namespace Vexlin
