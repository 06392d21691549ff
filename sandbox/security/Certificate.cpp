#include "sandbox/security/Certificate.h"

#include "sandbox/frame/Address.h"

#include <QRandomGenerator>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace Vexlin::Sandbox {
namespace {

constexpr long SecondsADay = 24 * 60 * 60;
constexpr long ValidDays = 3650;

template <typename Type, auto Free>
using Owned = std::unique_ptr<Type, decltype([](Type* object) { Free(object); })>;

void Require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("Cannot create the certificate");
    }
}

QByteArray WrittenBy(const std::function<int(BIO*)>& write) {
    const Owned<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
    Require(memory && write(memory.get()));
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &bytes);
    return {bytes, size};
}

QByteArray HostNames() {
    QStringList names{"IP:127.0.0.1", "DNS:localhost"};
    for (const QString& domain :
         {Domain::Root, Domain::Services, Domain::Gateway, Domain::Legacy, Domain::Assets}) {
        names.append("DNS:*." + domain);
    }
    return names.join(',').toUtf8();
}

void AddExtension(X509* certificate, int kind, const char* value) {
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, kind, value));
    Require(extension && X509_add_ext(certificate, extension.get(), -1));
}

void NameSelf(X509* certificate) {
    static constexpr unsigned char commonName[] = "Vexlin sandbox";
    X509_NAME* name = X509_get_subject_name(certificate);
    Require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0));
    Require(X509_set_issuer_name(certificate, name));
}

} // namespace

QByteArray CreateCertificateKey() {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    Require(key != nullptr);
    return WrittenBy([&](BIO* pem) {
        return PEM_write_bio_PrivateKey_traditional(pem, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
}

QByteArray CreateCertificate(const QByteArray& keyPem) {
    const Owned<BIO, BIO_free> keyReader(BIO_new_mem_buf(keyPem.constData(), keyPem.size()));
    const Owned<EVP_PKEY, EVP_PKEY_free> key(
        PEM_read_bio_PrivateKey(keyReader.get(), nullptr, nullptr, nullptr));
    const Owned<X509, X509_free> owner(X509_new());
    X509* certificate = owner.get();
    Require(key && certificate);

    Require(X509_set_version(certificate, X509_VERSION_3));
    Require(ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate),
                                    QRandomGenerator::system()->generate64()));
    Require(X509_gmtime_adj(X509_getm_notBefore(certificate), -SecondsADay));
    Require(X509_gmtime_adj(X509_getm_notAfter(certificate), ValidDays * SecondsADay));
    Require(X509_set_pubkey(certificate, key.get()));
    NameSelf(certificate);
    AddExtension(certificate, NID_subject_alt_name, HostNames().constData());
    AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(certificate, NID_ext_key_usage, "serverAuth");
    Require(X509_sign(certificate, key.get(), EVP_sha256()));
    return WrittenBy([&](BIO* pem) { return PEM_write_bio_X509(pem, certificate); });
}

} // namespace Vexlin::Sandbox
