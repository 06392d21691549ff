/*
 * Appends each event as one JSON line to the service's file, which is opened anew for every event
 * and set aside first once it has reached 8 MiB.
 */
#include "platform/analytics/FileAnalyticsSink.h"

#include "engine/records/JsonText.h"
#include "platform/storage/DataFolder.h"

#include <QDir>
#include <QFile>

namespace Vexlin {
namespace {

constexpr auto Folder = "analytics";
constexpr qint64 MaxFileBytes = 8 * 1024 * 1024;

/// Keeps one full file beside the current one, so that the folder cannot grow without end.
void RotateIfFull(const QString& path) {
    if (QFileInfo(path).size() >= MaxFileBytes) {
        // QFile::rename does not overwrite, so the older copy has to go first.
        QFile::remove(path + ".old");
        QFile::rename(path, path + ".old");
    }
}

} // namespace

void FileAnalyticsSink::SendEvent(const QString& name, const ValueMap& parameters) {
    // Append mode creates a missing file but not its folder.
    QDir().mkpath(DataFolder::File(Folder));
    RotateIfFull(FilePath());
    const QByteArray line = WriteJson(ValueMap{{"event", name}, {"parameters", parameters}}) + '\n';
    if (QFile file(FilePath()); !file.open(QIODevice::Append) || file.write(line) < 0) {
        throw std::runtime_error(file.errorString().toStdString());
    }
}

QString FileAnalyticsSink::FilePath() const {
    return DataFolder::File(Folder) + "/" + service + ".jsonl";
}

} // namespace Vexlin
