/*
 * Keeps one share request pending from `Open` until it is chosen, declined or displaced by
 * another. All three ways end in `Finish`, which empties the slot and then calls the request's
 * callback. `Choose` writes its copies before it finishes, because finishing discards the request
 * that lists them.
 */
#include "platform/sharing/LocalShareSheet.h"

#include "engine/events/EngineLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace Vexlin {

ShareSheet& ShareSheet::System() {
    return LocalShareSheet::Instance();
}

LocalShareSheet& LocalShareSheet::Instance() {
    static LocalShareSheet instance;
    return instance;
}

QString LocalShareSheet::PicturesFolder() {
    return picturesFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                                    : picturesFolder;
}

void LocalShareSheet::Open(ShareRequest request) {
    // A share still open is answered as not shared before the new one takes its place, so its
    // caller is not left waiting.
    if (pending) {
        Finish(ShareResult::NotShared, {});
    }
    pending = std::move(request);
    if (!Show) {
        Decline();
        return;
    }
    Show(*pending);
}

QStringList LocalShareSheet::Choose(const QString& target) {
    if (!pending) {
        return {};
    }
    const QDir folder(PicturesFolder() + "/" + SharesFolderName);
    if (!folder.mkpath(".")) {
        EngineLog::Warning("The shares folder " + folder.path() + " could not be made");
    }
    QStringList sent;
    for (const ShareRequest::Picture& picture : pending->pictures) {
        // Only the last part of the name counts: "album/cat.png" is saved as "cat.png", directly
        // in the shares folder.
        const QString path = folder.filePath(QFileInfo(picture.fileName).fileName());
        if (picture.image.save(path, "PNG")) {
            sent.append(path);
        }
    }
    for (const QString& file : pending->files) {
        const QString path = folder.filePath(QFileInfo(file).fileName());
        // `QFile::copy` does not overwrite, so a copy left by an earlier share must go first.
        QFile::remove(path);
        if (QFile::copy(file, path)) {
            sent.append(path);
        }
    }
    Finish(ShareResult::Shared, target);
    return sent;
}

void LocalShareSheet::Decline() {
    Finish(ShareResult::NotShared, {});
}

void LocalShareSheet::Finish(ShareResult result, const QString& target) {
    if (!pending) {
        return;
    }
    // The callback is taken out and the slot emptied before the call, so a callback that opens
    // another share does not have it wiped by the reset.
    const auto onResult = std::move(pending->onResult);
    pending.reset();
    if (onResult) {
        onResult(result, target);
    }
}

} // namespace Vexlin
