/*
 * Checks that a bundle catalogue is accepted only with its publisher's signature, and that a
 * downloaded bundle is kept only if its bytes match the catalogue. Publisher makes real Ed25519
 * keys and wraps a catalogue and its signature into the file that BundleCatalogue::Open reads. The
 * first test calls Open directly. The BundleDownloads tests put the public key into the settings,
 * queue answers on the sandbox server and go through ContentBundles, so the same checks run behind
 * a fetch.
 */
#include "core/assets/BundleCatalogue.h"

#include "core/assets/ContentBundles.h"
#include "engine/tasks/Tasks.h"
#include "tests/support/app/ServerTest.h"

#include <boost/json/parse.hpp>

#include <QCryptographicHash>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>

namespace Vexlin::Testing {
namespace {

/// A signing key of its own, as the asset host's publisher has.
class Publisher {
public:
    Publisher() {
        // Keygen allocates the key because this pointer starts as null. The member takes ownership
        // afterwards and frees it.
        EVP_PKEY* made = nullptr;
        const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
            EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), EVP_PKEY_CTX_free);
        EVP_PKEY_keygen_init(context.get());
        EVP_PKEY_keygen(context.get(), &made);
        key.reset(made);
    }

    QByteArray PublicKey() const {
        // The length goes in as the room in the buffer and comes out as the bytes written. A raw
        // Ed25519 public key has 32 bytes, and a signature has 64.
        std::size_t length = 32;
        QByteArray bytes(32, 0);
        EVP_PKEY_get_raw_public_key(key.get(), reinterpret_cast<unsigned char*>(bytes.data()), &length);
        return bytes;
    }

    QByteArray Sign(const QByteArray& message) const {
        const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                              EVP_MD_CTX_free);
        std::size_t length = 64;
        QByteArray signature(64, 0);
        // Ed25519 does its own hashing, so no digest is named, and the message must be signed in
        // one call instead of in pieces.
        EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get());
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(message.constData()), message.size());
        return signature;
    }

    // Both parts travel as base64, whose alphabet needs no escaping inside a JSON string. The
    // signature covers the catalogue's raw bytes, not their base64 form.
    static QByteArray File(const QByteArray& catalogue, const QByteArray& signature) {
        return R"({"catalogue":")" + catalogue.toBase64() + R"(","signature":")" + signature.toBase64() +
               "\"}";
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{nullptr, EVP_PKEY_free};
};

// These are 21 bytes, the size that Catalogue() states. Change the text and that number must
// change with it; the hash is computed.
const QByteArray Bundle = "the bytes of a bundle";

QByteArray Catalogue() {
    const QByteArray hash = QCryptographicHash::hash(Bundle, QCryptographicHash::Sha256).toHex();
    return R"({"bundles":[{"name":"boot","labels":["Boot"],"size":21,"sha256":")" + hash +
           R"(","assets":{"HomeTemplate":"Home.qml"}}]})";
}

TEST(BundleCatalogue, IsReadOnlyWhenItsPublisherSignedItAndVouchesForEachBundlesBytes) {
    const Publisher publisher;
    const BundleCatalogue catalogue = BundleCatalogue::Open(
        Publisher::File(Catalogue(), publisher.Sign(Catalogue())), publisher.PublicKey());
    ASSERT_EQ(catalogue.Bundles.size(), 1);
    EXPECT_TRUE(catalogue.Bundles[0].Matches(Bundle));
    EXPECT_FALSE(catalogue.Bundles[0].Matches(Bundle + "!"));

    QByteArray altered = Catalogue();
    // Both names have the same length and the JSON stays well formed, so the signature alone gives
    // the change away.
    altered.replace("Home.qml", "Evil.qml");
    const Publisher stranger;
    const QByteArray refused[] = {
        Publisher::File(altered, publisher.Sign(Catalogue())),
        Publisher::File(Catalogue(), stranger.Sign(Catalogue())),
        Publisher::File(Catalogue(), ""),
    };
    for (const QByteArray& file : refused) {
        EXPECT_THROW(BundleCatalogue::Open(file, publisher.PublicKey()), std::runtime_error)
            << file.constData();
    }
    EXPECT_THROW(BundleCatalogue::Open(Publisher::File(Catalogue(), publisher.Sign(Catalogue())), {}),
                 std::runtime_error)
        << "no key trusts nothing";
}

// ThrowsMessage calls what it is given, so the tests pass it a lambda and not a value.
auto Throws(const char* reason) {
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason));
}

// One key pair serves the whole run. The fixture's constructor puts its public half in the
// settings and ServeCatalogue signs later, so a new pair on each call would make every signature
// fail.
const Publisher& TheHostsPublisher() {
    static const Publisher publisher;
    return publisher;
}

/// The bundles as the app fetches them from a host that serves the test's own catalogue.
struct BundleDownloads : ServerTest {
    static constexpr auto CatalogueEndpoint = "assets://bundles/catalogue.json";

    // The base class gets the settings before the bundles member below is initialised, so the key
    // is configured before ContentBundles is asked for.
    BundleDownloads()
        : ServerTest("[Addressables]\nCataloguePublicKey = " + TheHostsPublisher().PublicKey().toHex()) {}

    void ServeCatalogue(const QByteArray& catalogue, int times = 1) {
        const QByteArray file = Publisher::File(catalogue, TheHostsPublisher().Sign(catalogue));
        sandbox.AnswerNext(CatalogueEndpoint, boost::json::parse(file.toStdString()), 200, times);
    }

    ContentBundles& bundles = *ContentBundles::Instance();
};

TEST_F(BundleDownloads, TheSizeIsWhatIsMissingAndAFailedQueryIsNoSize) {
    sandbox.FailNext(CatalogueEndpoint, 503);
    // A failed query throws and does not return 0, which would mean that nothing is left to
    // download.
    EXPECT_THAT([this] { Await(bundles.GetDownloadSizeAsync("Boot")); },
                Throws("Cannot fetch the bundle catalogue"));

    ServeCatalogue(Catalogue());
    EXPECT_EQ(Await(bundles.GetDownloadSizeAsync("Boot")), 21);
    // The one bundle is labelled Boot, so nothing has to be fetched for this label.
    EXPECT_EQ(Await(bundles.GetDownloadSizeAsync("Other")), 0);
}

TEST_F(BundleDownloads, ABundleThatIsNotTheOneNamedIsNeitherKeptNorMounted) {
    ServeCatalogue(Catalogue());
    // The host stores a bundle under the hex SHA-256 of its content, not under its name.
    const QString bundleFile = QCryptographicHash::hash(Bundle, QCryptographicHash::Sha256).toHex() + ".rcc";
    sandbox.AnswerNext("assets://bundles/" + bundleFile, "something else");

    EXPECT_THAT([this] { Await(bundles.DownloadDependenciesAsync("Boot", [](qint64, qint64) {}, {})); },
                Throws("The bundle boot is not the one that the catalogue names."));
    // Still the full 21 bytes: the wrong content was not counted as downloaded. The empty keys
    // after initialising show that it was not mounted either.
    EXPECT_EQ(Await(bundles.GetDownloadSizeAsync("Boot")), 21);
    Await(bundles.InitializeAsync());
    EXPECT_TRUE(bundles.KeysOf("Boot").isEmpty());
}

TEST_F(BundleDownloads, AForgedCatalogueIsRefused) {
    QByteArray forged = Catalogue();
    forged.replace("Home.qml", "Evil.qml");
    // The signature belongs to the unchanged catalogue, so it does not fit the forged bytes.
    const QByteArray file = Publisher::File(forged, TheHostsPublisher().Sign(Catalogue()));
    sandbox.AnswerNext(CatalogueEndpoint, boost::json::parse(file.toStdString()));
    EXPECT_THAT([this] { Await(bundles.GetDownloadSizeAsync("Boot")); },
                Throws("The signature of the bundle catalogue does not hold."));
}

} // namespace
} // namespace Vexlin::Testing
