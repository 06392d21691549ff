#include "platform/http/WebAddress.h"

#include "tests/support/engine/Printers.h"

#include <QUrl>

#include <gtest/gtest.h>

#include <random>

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
    // The longest name there may be: 253 characters.
    const QString longHost = QStringList(3, longLabel).join('.') + '.' + QString(61, 'z');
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
        {"https://a.test:00080/", true},
        {"https://" + longHost + "/", true},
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
        {"https://" + longHost + "z/", false},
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

/// Real addresses of the app's pictures and back ends, with characters put in, taken out and replaced, many
/// times over: wherever the text alone is read, QUrl reads it alike. The edits lean to the scheme, host and
/// port, where a reading that differs would send a request to one host while it is judged by another.
TEST(WebAddress, EveryAddressEditedFromARealOneThatIsReadFromItsTextAloneIsReadSoByQUrl) {
    const QStringList real = {
        "https://zezezuve.assets.vexlin.test/entities/cards/card-12_head.jpg?v=3",
        "https://halcyra.assets.vexlin.test/entities/set-3/card-407_back.png?v=2",
        "https://api.vexlin.test/v2/users/me/collection?page=3&per_page=50",
        "https://config.vexlin.test/resources",
        "http://gifts.vexlin.test:8443/gifts/find?sort=created_at#top",
        "https://www.vexlin.test/apps/brask/review",
        "http://localhost:8080/cards/%C3%A9t%C3%A9.jpg",
    };
    // Every ASCII character, and some that read as others once a name is made international: full-width and
    // ideographic dots, a soft hyphen, a sharp s, a long s, a Kelvin sign, a lone half of a pair, a zero
    // width.
    QString characters;
    for (char16_t c = 0; c < 128; ++c) {
        characters.append(QChar(c));
    }
    for (const char16_t c :
         {0xff0e, 0x3002, 0x00ad, 0x00df, 0x017f, 0x212a, 0xd800, 0x200b, 0x00e9, 0xff41}) {
        characters.append(QChar(c));
    }
    std::mt19937 random(50); // NOLINT(cert-msc32-c,cert-msc51-cpp): the same edits at every run
    const auto below = [&random](qsizetype bound) {
        return std::uniform_int_distribution<qsizetype>(0, bound - 1)(random);
    };
    constexpr int Addresses = 60'000;
    constexpr qsizetype NearTheHost = 32;
    qsizetype plain = 0;
    for (int n = 0; n < Addresses; ++n) {
        QString address = real[below(real.size())];
        for (qsizetype edits = 1 + below(4); edits > 0; --edits) {
            const qsizetype span = below(2) == 0 ? std::min(address.size(), NearTheHost) : address.size();
            const qsizetype at = below(span + 1);
            const QChar c =
                below(3) == 0 ? address[below(address.size())] : characters[below(characters.size())];
            switch (below(3)) {
            case 0:
                address.insert(at, c);
                break;
            case 1:
                if (at < address.size()) {
                    address.remove(at, 1);
                }
                break;
            default:
                if (at < address.size()) {
                    address[at] = c;
                }
            }
        }
        if (const std::optional<WebAddress> read = WebAddress::OfPlain(address)) {
            ++plain;
            ASSERT_EQ(*read, AsQUrlReadsIt(address)) << address.toStdString();
        }
    }
    EXPECT_GT(plain, Addresses / 10);
}

} // namespace
} // namespace Vexlin
