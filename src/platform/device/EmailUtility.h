#pragma once

#include <QString>

/// Checks e-mail addresses and opens the user's mail program.
namespace Vexlin::EmailUtility {

/// Whether the whole text is one well-formed address.
bool IsValid(const QString& value);
/// Whether the text holds something that looks like an address, anywhere.
bool IsEmailAddress(const QString& address);

void SendEmail(const QString& email, const QString& subject, const QString& body);
QString EscapeURL(const QString& url);

} // namespace Vexlin::EmailUtility
