#pragma once

#include "platform/storage/ProtectedStorage.h"

#include <QString>

#include <utility>

namespace Vexlin {

/// A text record like `PlayerPrefRecord<QString>` that lives in the protected storage. Never log its value.
class ProtectedPrefRecord {
public:
    explicit ProtectedPrefRecord(QString storeKey) : key(std::move(storeKey)) {}

    bool Exists() const { return ProtectedStorage::HasKey(key); }
    QString Value() const { return ProtectedStorage::GetString(key); }
    operator QString() const { return Value(); }
    void SetValue(const QString& value) { ProtectedStorage::SetString(key, value); }
    void Clear() { ProtectedStorage::DeleteKey(key); }

private:
    QString key;
};

} // namespace Vexlin
