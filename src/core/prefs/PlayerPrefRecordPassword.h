#pragma once

#include "core/prefs/PlayerPrefRecord.h"

namespace Vexlin {

/// A text record that is kept encrypted. Plain text that an earlier version stored is encrypted when first
/// read.
class PlayerPrefRecordPassword {
public:
    static constexpr auto ENCRYPTION_OCCURRED = "password_encryption_occured";

    explicit PlayerPrefRecordPassword(const QString& key, const QString& defaultValue = {});

    bool Exists() const { return stored.Exists(); }
    QString Value();
    /// False when the text could not be encrypted; the stored value then stays.
    bool SetValue(const QString& value);
    void Clear() { stored.Clear(); }

private:
    PlayerPrefRecord<bool> hasBeenEncrypted{ENCRYPTION_OCCURRED};
    PlayerPrefRecord<QString> stored;
};

} // namespace Vexlin
