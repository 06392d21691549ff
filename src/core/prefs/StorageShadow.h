#pragma once

#include "engine/records/Json.h"

#include <QString>

#include <functional>
#include <optional>

namespace Vexlin {

/// The file of a StorageShadow, whatever it holds.
class StorageShadowFile {
public:
    /// `storagePath` lies under the data folder.
    StorageShadowFile(const QString& storagePath, int storageVersion);

    const QString& FilePath() const { return path; }
    /// True unless a file exists and could not be deleted.
    bool Delete();

protected:
    void Write(const std::function<Value()>& serialize, qint64 timestamp);
    /// Hands over the stored object, if there is one of this version, and gives its time stamp (else 0).
    qint64 Read(const std::function<void(const Value&)>& deserialize) const;

private:
    QString path;
    int version;
};

/// A versioned, time-stamped snapshot of one object in a file. The caller judges whether it is too old.
template <class T>
class StorageShadow : public StorageShadowFile {
public:
    struct Snapshot {
        std::optional<T> Obj;
        qint64 Timestamp = 0;
    };

    using StorageShadowFile::StorageShadowFile;

    /// A time stamp of 0 stands for now, in Unix seconds. Throws when the file cannot be created.
    void Put(const T& object, qint64 timestamp = 0) {
        Write([&] { return ToValue(object); }, timestamp);
    }

    /// Empty when there is no readable snapshot of this version. Throws when the file cannot be opened.
    Snapshot Get() const {
        Snapshot snapshot;
        snapshot.Timestamp = Read([&](const Value& stored) { snapshot.Obj = FromValue<T>(stored); });
        return snapshot;
    }
};

} // namespace Vexlin
