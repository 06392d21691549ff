#include "platform/http/WebAddress.h"

#include <QUrl>

#include <array>
#include <cstdint>
#include <string_view>

namespace Vexlin {
namespace {

/// Longer labels and names are refused by the rules for international names, which `QUrl` applies.
constexpr qsizetype MaxLabel = 63;
constexpr qsizetype MaxHost = 253;
constexpr qsizetype MaxPortDigits = 5;
constexpr int MaxPort = 65535;
constexpr int Decimal = 10;

/// What a character may be in a plain address. Every address that a request is sent to is read, so it is a
/// table: a test of each character against a list cost as much as parsing the address whole.
enum Role : std::uint8_t {
    InHost = 1,
    /// Stands for itself in a path, a query and a fragment alike, as `QUrl` keeps it.
    InRest = 2,
    Hex = 4,
    Digit = 8,
    LowerCaseLetter = 16,
};

constexpr char16_t TableSize = 128;

constexpr std::array<std::uint8_t, TableSize> Roles = [] {
    std::array<std::uint8_t, TableSize> roles{};
    const auto give = [&roles](std::string_view characters, std::uint8_t role) {
        for (const char c : characters) {
            roles[std::size_t(c)] |= role;
        }
    };
    give("abcdefghijklmnopqrstuvwxyz", InHost | InRest | LowerCaseLetter);
    give("-", InHost | InRest);
    give("0123456789", InHost | InRest | Hex | Digit);
    give("ABCDEFGHIJKLMNOPQRSTUVWXYZ._~!$&'()*+,;=:@/?", InRest);
    give("abcdefABCDEF", Hex);
    return roles;
}();

bool Plays(QChar c, Role role) {
    return c.unicode() < TableSize && (Roles[c.unicode()] & role) != 0;
}

/// Labels of lower-case letters, digits and hyphens, none empty, none beginning or ending with a hyphen. The
/// first character is a letter, since one that begins with a digit may be a number for an address, which
/// `QUrl` writes in its own form ("127.1" is "127.0.0.1"); and no two hyphens follow each other, as in the
/// labels of international names ("xn--"), which it may write in their own letters.
bool IsPlainHost(QStringView host) {
    if (host.isEmpty() || host.size() > MaxHost || !Plays(host.front(), LowerCaseLetter)) {
        return false;
    }
    qsizetype labelStart = 0;
    for (qsizetype i = 0; i <= host.size(); ++i) {
        if (i == host.size() || host[i] == u'.') {
            const QStringView label = host.sliced(labelStart, i - labelStart);
            if (label.isEmpty() || label.size() > MaxLabel || label.front() == u'-' || label.back() == u'-') {
                return false;
            }
            labelStart = i + 1;
        } else if (!Plays(host[i], InHost) || (host[i] == u'-' && host[i - 1] == u'-')) {
            return false;
        }
    }
    return true;
}

/// One to five digits, for a number no higher than a port can be.
bool IsPlainPort(QStringView port) {
    if (port.isEmpty() || port.size() > MaxPortDigits) {
        return false;
    }
    int value = 0;
    for (const QChar c : port) {
        if (!Plays(c, Digit)) {
            return false;
        }
        value = value * Decimal + (c.unicode() - u'0');
    }
    return value <= MaxPort;
}

/// What follows the host and port: characters that stand for themselves, percent escapes, and one "#" before
/// the fragment.
bool IsPlainRest(QStringView rest) {
    bool inFragment = false;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const QChar c = rest[i];
        if (c == u'%') {
            if (i + 2 >= rest.size() || !Plays(rest[i + 1], Hex) || !Plays(rest[i + 2], Hex)) {
                return false;
            }
            i += 2;
        } else if (c == u'#') {
            if (std::exchange(inFragment, true)) {
                return false;
            }
        } else if (!Plays(c, InRest)) {
            return false;
        }
    }
    return true;
}

} // namespace

WebAddress WebAddress::Of(const QString& url) {
    if (std::optional<WebAddress> plain = OfPlain(url)) {
        return *std::move(plain);
    }
    const QUrl parsed(url);
    const bool isWeb = parsed.isValid() && !parsed.host().isEmpty() &&
                       (parsed.scheme() == "https" || parsed.scheme() == "http");
    return {.IsWeb = isWeb, .Host = parsed.host()};
}

std::optional<WebAddress> WebAddress::OfPlain(QStringView url) {
    static constexpr QStringView Secure = u"https://";
    static constexpr QStringView Open = u"http://";
    const qsizetype schemeSize = url.startsWith(Secure) ? Secure.size()
                                 : url.startsWith(Open) ? Open.size()
                                                        : 0;
    if (schemeSize == 0) {
        return std::nullopt;
    }
    const QStringView afterScheme = url.sliced(schemeSize);
    qsizetype authoritySize = 0;
    while (authoritySize < afterScheme.size() && afterScheme[authoritySize] != u'/' &&
           afterScheme[authoritySize] != u'?' && afterScheme[authoritySize] != u'#') {
        ++authoritySize;
    }
    const QStringView authority = afterScheme.first(authoritySize);
    const qsizetype colon = authority.indexOf(u':');
    const QStringView host = colon < 0 ? authority : authority.first(colon);
    if (!IsPlainHost(host) || (colon >= 0 && !IsPlainPort(authority.sliced(colon + 1))) ||
        !IsPlainRest(afterScheme.sliced(authoritySize))) {
        return std::nullopt;
    }
    return WebAddress{.IsWeb = true, .Host = host.toString()};
}

} // namespace Vexlin
