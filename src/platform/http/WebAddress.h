#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace Vexlin {

/// What the HTTP client needs of an address on the main thread, before it hands the transfer over: whether it
/// is a web address (valid, with a host, over http or https) and its host, both as `QUrl` reads them.
struct WebAddress {
    bool IsWeb = false;
    QString Host;

    /// A plain address, such as the deployment's own and its pictures', is read from its text alone: parsing
    /// it whole costs most of what starting a picture's download does there, and the network thread makes
    /// Qt's request from the text anyway. Any other is left to `QUrl`.
    static WebAddress Of(const QString& url);

    /// The same, for a plain address alone: "http://" or "https://", a host of lower-case letters, digits,
    /// dots and hyphens that begins with a letter, perhaps a port, and a path, query and fragment of
    /// characters that stand for themselves or for a percent escape. Nothing for any other, which `QUrl` may
    /// read otherwise than its text says (an upper-case letter, a number for an address, an international
    /// name, a user's name, a character that it escapes).
    static std::optional<WebAddress> OfPlain(QStringView url);

    bool operator==(const WebAddress&) const = default;
};

} // namespace Vexlin
