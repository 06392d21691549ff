/*
 * Checks and parses the signed list of bundles. Open decodes the envelope, verifies the signature
 * over the decoded catalogue bytes, and only then parses those same bytes. Matches ties a bundle's
 * content to the hash that the catalogue gives for it.
 */
#include "core/assets/BundleCatalogue.h"

#include "engine/records/Json.h"

#include <QCryptographicHash>

#include <openssl/evp.h>

namespace Vexlin {
namespace {

/// Both fields are base 64.
struct SignedCatalogue {
    RECORD(SignedCatalogue);
    FIELD(QString, catalogue);
    FIELD(QString, signature);
};

const unsigned char* BytesOf(const QByteArray& array) {
    return reinterpret_cast<const unsigned char*>(array.constData());
}

bool IsSignedBy(const QByteArray& publicKey, const QByteArray& message, const QByteArray& signature) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, BytesOf(publicKey), publicKey.size()),
        EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Ed25519 does its own hashing, so the digest argument must be null. Verification gives 1 for
    // a valid signature and 0 or a negative number otherwise, hence the comparison with 1. A key
    // of the wrong length becomes null here and gives false.
    return key && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), BytesOf(signature), signature.size(), BytesOf(message),
                            message.size()) == 1;
}

} // namespace

bool BundleInfo::Matches(const QByteArray& content) const {
    // The digits from toHex are lower case, so Sha256 must be too: "AB" would not match "ab".
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex() == Sha256.toLatin1();
}

BundleCatalogue BundleCatalogue::Open(const QByteArray& signedFile, const QByteArray& publicKey) {
    const auto envelope = FromJson<SignedCatalogue>(signedFile);
    const QByteArray content = QByteArray::fromBase64(envelope.catalogue.toLatin1());
    if (!IsSignedBy(publicKey, content, QByteArray::fromBase64(envelope.signature.toLatin1()))) {
        throw std::runtime_error("The signature of the bundle catalogue does not hold.");
    }
    return FromJson<BundleCatalogue>(content);
}

} // namespace Vexlin
