#include "platform/http/WebAddress.h"

#include "tests/support/engine/Printers.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace Vexlin {

void PrintTo(const WebAddress& address, std::ostream* out) {
    *out << (address.IsWeb ? "web address at \"" : "no web address, host \"") << address.Host.toStdString()
         << '"';
}

namespace {

/// How the HTTP client read an address before it read plain ones from their text.
WebAddress AsQUrlReadsIt(const QString& text) {
    const QUrl url(text);
    return {.IsWeb =
                url.isValid() && !url.host().isEmpty() && (url.scheme() == "https" || url.scheme() == "http"),
            .Host = url.host()};
}

TEST(WebAddress, ReadsAnAddressAsQUrlDoesFromItsTextOnlyWhereThatIsPlain) {
    const QString longLabel(63, 'a');
    const struct {
        QString address;
        bool plain;
    } cases[] = {
        {"https://zezezuve.assets.vexlin.test/entities/card-12_head.jpg", true},
        {"http://gifts.vexlin.test:8443/gifts/find?page=2&sort=created_at#top", true},
        {"https://a.b/a%2Fb%C3%A9/(x)!$&'*+,;=:@~_?q=/?#f?/:@", true},
        {"https://x1-2.y3", true},
        {"https://" + longLabel + ".test/", true},
        {"https://a.test:65535", true},
        {"https://a.test:0/", true},
        // Left to QUrl, which reads these otherwise than their text says, or refuses them.
        {"HTTPS://Assets.Vexlin.TEST/x.jpg", false},
        {"https://127.1/", false},
        {"https://0x7f.0.0.1/", false},
        {"https://[::1]:8080/", false},
        {"https://user:secret@host.test/", false},
        {"https://xn--bcher-kva.de/", false},
        {"https://bücher.de/", false},
        {"https://host.test./", false},
        {"https://.host.test/", false},
        {"https://a..b/", false},
        {"https://-a.test/", false},
        {"https://a-.test/", false},
        {"https://" + longLabel + "a.test/", false},
        {"https://a.test:65536/", false},
        {"https://a.test:/", false},
        {"https://a.test:8x/", false},
        {"https://a_b.test/", false},
        {"https://a.test/a b", false},
        {"https://a.test/50%", false},
        {"https://a.test/%zz", false},
        {"https://a.test/#a#b", false},
        {"https://a.test/[x]", false},
        {"https://a.test/\t", false},
        {"ftp://a.test/", false},
        {"https:/a.test/", false},
        {"https://", false},
        {"//a.test/", false},
        {"", false},
    };
    for (const auto& [address, plain] : cases) {
        EXPECT_EQ(WebAddress::Of(address), AsQUrlReadsIt(address)) << address.toStdString();
        EXPECT_EQ(WebAddress::OfPlain(address).has_value(), plain) << address.toStdString();
    }
}

/// Every text of up to four of these characters, in three places of an address: wherever the text alone is
/// read, QUrl reads it alike.
TEST(WebAddress, EveryAddressReadFromItsTextAloneIsReadSoByQUrl) {
    const QString alphabet = QStringLiteral("ax0-.:/?#%@[_A é");
    const QStringList frames = {"https://%1", "http://a%1/b", "https://a.b/%1"};
    qsizetype plain = 0;
    QString text;
    const auto visit = [&](const auto& self, int length) -> void {
        for (const QString& frame : frames) {
            const QString address = frame.arg(text);
            if (const std::optional<WebAddress> read = WebAddress::OfPlain(address)) {
                ++plain;
                ASSERT_EQ(*read, AsQUrlReadsIt(address)) << address.toStdString();
            }
        }
        if (length == 4) {
            return;
        }
        for (const QChar c : alphabet) {
            text.append(c);
            self(self, length + 1);
            text.chop(1);
        }
    };
    visit(visit, 0);
    // Most of them are not plain; enough are for the check to mean something.
    EXPECT_GT(plain, 10'000);
}

} // namespace
} // namespace Vexlin
