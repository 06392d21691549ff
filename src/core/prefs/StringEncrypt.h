#pragma once

#include <QString>

#include <optional>

/// The cipher of password records: Triple DES, keyed by a pass phrase, in Base64. It is weak and kept only
/// because stored values use it; new secrets belong in a ProtectedPrefRecord.
namespace Vexlin::StringEncrypt {

/// The pass phrase of this deployment, from the settings.
QString Key();

/// Nothing when the text is absent or cannot be processed.
std::optional<QString> TryEncrypt(const QString& plain, const QString& key = Key());
std::optional<QString> TryDecrypt(const QString& cipher, const QString& key = Key());

/// As above, but a failure gives a text that begins with "Wrong Input. ".
QString Encrypt(const QString& plain, const QString& key = Key());
QString Decrypt(const QString& cipher, const QString& key = Key());

} // namespace Vexlin::StringEncrypt
