/*
 * Two patterns judge addresses, independently of each other: a strict one must fit the whole text,
 * a loose one may match anywhere in it. Mail goes out as a mailto address, put together from
 * percent-encoded parts and handed to the device.
 */
#include "platform/device/EmailUtility.h"

#include "platform/device/Device.h"

#include <QRegularExpression>
#include <QUrl>

namespace Vexlin::EmailUtility {
namespace {

QRegularExpression AddressPattern() {
    const QString high = R"(\x{A0}-\x{D7FF}\x{F900}-\x{FDCF}\x{FDF0}-\x{FFEF})";
    const QString atom = R"([a-z\d!#$%&'*+\-/=?^_`{|}~)" + high + "]+";
    const QString foldingBlank = R"((?:(?:[ \t]*\r\n)?[ \t]+)?)";
    const QString quotedCharacter = R"((?:[\x01-\x08\x0b\x0c\x0e-\x1f\x7f\x21\x23-\x5b\x5d-\x7e)" + high +
                                    R"(]|\\[\x01-\x09\x0b-\x7f)" + high + "])";
    const QString local = "(?:" + atom + "(?:\\." + atom + ")*|\"(?:" + foldingBlank + quotedCharacter +
                          ")*" + foldingBlank + "\")";

    const QString letter = "[a-z" + high + "]";
    const QString letterOrDigit = "[a-z\\d" + high + "]";
    const QString inner = "[a-z\\d\\-._~" + high + "]*";
    // A label may itself hold dots, so one stands for any number of them, without the endless backtracking.
    const QString labels = letterOrDigit + "(?:" + inner + letterOrDigit + ")?";
    const QString topLevel = letter + "(?:" + inner + letter + ")?";

    // Anchored, so other text around the address makes it fail; one final dot is allowed.
    return QRegularExpression(
        QRegularExpression::anchoredPattern(local + "@" + labels + "\\." + topLevel + "\\.?"),
        QRegularExpression::CaseInsensitiveOption);
}

} // namespace

bool IsValid(const QString& value) {
    static const QRegularExpression pattern = AddressPattern();
    return pattern.match(value).hasMatch();
}

bool IsEmailAddress(const QString& address) {
    static const QRegularExpression pattern(
        R"(\b[!#$%&'*+./0-9=?_`a-zA-Z{|}~^-]+@[.0-9a-zA-Z-]+\.[a-z]{2,6}\b)");
    return pattern.match(address).hasMatch();
}

void SendEmail(const QString& email, const QString& subject, const QString& body) {
    Device::OpenUrl("mailto:" + EscapeURL(email) + "?subject=" + EscapeURL(subject) +
                    "&body=" + EscapeURL(body));
}

QString EscapeURL(const QString& url) {
    // The @ stays as it is, while a & in a subject becomes %26 and so cannot begin another field.
    return QString::fromLatin1(QUrl::toPercentEncoding(url, "@"));
}

} // namespace Vexlin::EmailUtility
