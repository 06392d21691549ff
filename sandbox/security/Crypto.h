#pragma once

#include <QByteArray>
#include <QString>

namespace Vexlin::Sandbox {

QByteArray RandomBytes(int count);
QByteArray HmacSha256(const QByteArray& key, const QByteArray& message);

/// Compares in a time that does not tell where two secrets differ.
bool SecretsEqual(const QByteArray& left, const QByteArray& right);

/// A salted PBKDF2 hash, as a text that carries its own salt and cost.
QString HashPassword(const QString& password);
bool PasswordMatches(const QString& password, const QString& hash);

} // namespace Vexlin::Sandbox
