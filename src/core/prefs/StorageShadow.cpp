#include "core/prefs/StorageShadow.h"

#include "core/logging/VELog.h"
#include "engine/time/Clock.h"
#include "platform/crashes/CrashReporter.h"
#include "platform/storage/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace Vexlin {
namespace {

struct Dock {
    RECORD(Dock);
    FIELD(qint64, Timestamp);
    FIELD(int, Version);
    FIELD(Value, Obj);
};

std::runtime_error FailureOf(const QFileDevice& file) {
    return std::runtime_error(file.errorString().toStdString());
}

} // namespace

StorageShadowFile::StorageShadowFile(const QString& storagePath, int storageVersion)
    : path(DataFolder::Path() + "/" + storagePath), version(storageVersion) {
    QDir().mkpath(QFileInfo(path).path());
}

bool StorageShadowFile::Delete() {
    QFile file(path);
    if (!file.exists() || file.remove()) {
        return true;
    }
    VELog::LogError("Error deleting shadow storage. " + file.errorString());
    CrashReporter::Report(FailureOf(file));
    return false;
}

void StorageShadowFile::Write(const std::function<Value()>& serialize, qint64 timestamp) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw FailureOf(file);
    }
    try {
        const Dock dock{timestamp != 0 ? timestamp : Clock::UtcNow().ToUnixSeconds(), version, serialize()};
        if (file.write(ToJsonBytes(dock)) < 0 || !file.commit()) {
            throw FailureOf(file);
        }
    } catch (const std::exception& failure) {
        QFile::remove(path);
        VELog::LogWarning("Failed writing " + path + ". " + failure.what());
        CrashReporter::Report(failure);
    }
}

qint64 StorageShadowFile::Read(const std::function<void(const Value&)>& deserialize) const {
    QFile file(path);
    if (!file.exists()) {
        return 0;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw FailureOf(file);
    }
    try {
        const auto dock = FromJson<Dock>(file.readAll());
        if (dock.Version != version) {
            return 0;
        }
        if (dock.Obj.IsNull()) {
            VELog::LogWarning("No object retrieved from the storage shadow: Is the class [Serializable]?");
        } else {
            deserialize(dock.Obj);
        }
        return dock.Timestamp;
    } catch (const FormatError& failure) {
        VELog::LogWarning("Failed reading shadow from " + path + ". " + failure.what());
        CrashReporter::Report(failure);
        return 0;
    }
}

} // namespace Vexlin
