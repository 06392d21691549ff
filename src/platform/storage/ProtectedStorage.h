#pragma once

#include <QString>

namespace Vexlin {

/// Secrets, such as session tokens, of the edition whose data folder is set. They live in the desktop's
/// keyring, or in a file that only the user can read. They are read once and written through,
/// or once for all that a `Together` holds.
class ProtectedStorage {
public:
    enum class Store { Keyring, File };

    /// Reads the secrets; call it before start-up, since it waits for the keyring. Where no keyring answers,
    /// and when this is never called, the file is used.
    static void Open(Store preferred);

    static bool HasKey(const QString& key);
    static QString GetString(const QString& key);
    static void SetString(const QString& key, const QString& value);
    static void DeleteKey(const QString& key);

    /// While one lives, the secrets set or deleted are written once, as the outermost ends: for secrets that
    /// change together, such as a session's pair of tokens, which then reach the store in one write.
    class Together {
    public:
        Together();
        ~Together();
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;
    };

    /// Waits for the keyring to take the last changes; call it before the app ends.
    static void Close();
};

} // namespace Vexlin
