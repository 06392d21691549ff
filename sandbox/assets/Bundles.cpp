/*
 * Builds one sample content bundle with Qt's rcc tool, describes it in a signed catalogue and
 * serves both from memory. All the work happens in the constructor, which throws if compiling or
 * signing fails; Serve then only compares names. The bundle's file name comes from its hash, so a
 * client can go from the catalogue entry to the file and check what it received.
 */
#include "sandbox/assets/Bundles.h"

#include "sandbox/frame/ApiError.h"
#include "sandbox/frame/Json.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>

#include <openssl/evp.h>

namespace Vexlin::Sandbox {
namespace {

constexpr auto SampleFile = "BundleSample.qml";
constexpr auto SampleQml = R"(import QtQuick

// Delivered in a content bundle rather than with the app.
Item { objectName: "BundleSample" }
)";

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// Takes the 32 raw bytes of an Ed25519 key as 64 hex digits. The result is null when OpenSSL
// refuses them, so callers must test it.
Key PrivateKey(const QByteArray& hex) {
    const QByteArray raw = QByteArray::fromHex(hex);
    return {EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr,
                                         reinterpret_cast<const unsigned char*>(raw.constData()), raw.size()),
            EVP_PKEY_free};
}

QByteArray Sign(const QByteArray& privateKey, const QByteArray& message) {
    const Key key = PrivateKey(privateKey);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // An Ed25519 signature is always 64 bytes long.
    QByteArray signature(64, 0);
    std::size_t length = signature.size();
    // No digest is named because Ed25519 does its own hashing, which is also why the message is
    // signed in one call.
    if (!key || !context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(message.constData()), message.size()) != 1) {
        throw std::runtime_error("Cannot sign the bundle catalogue");
    }
    return signature;
}

void Write(const QString& path, const QByteArray& content) {
    QFile file(path);
    // A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        throw std::runtime_error("Cannot write " + path.toStdString());
    }
}

/// A Qt binary resource file that holds the sample template.
QByteArray CompileBundle(const QString& workFolder) {
    const QDir folder(workFolder);
    // Also succeeds when the folder exists already.
    if (!folder.mkpath(".")) {
        throw std::runtime_error("Cannot create " + workFolder.toStdString());
    }
    Write(folder.filePath(SampleFile), SampleQml);
    // The file is named relative to the .qrc, so both must lie in the same folder.
    Write(folder.filePath("bundle.qrc"),
          QString("<RCC><qresource prefix=\"/\"><file>%1</file></qresource></RCC>").arg(SampleFile).toUtf8());
    const QString output = folder.filePath("bundle.rcc");
    QProcess compiler;
    compiler.setWorkingDirectory(workFolder);
    compiler.start(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/rcc",
                   {"--binary", "-o", output, folder.filePath("bundle.qrc")});
    if (!compiler.waitForFinished() || compiler.exitCode() != 0) {
        throw std::runtime_error("Cannot compile the sample bundle: " +
                                 compiler.readAllStandardError().toStdString());
    }
    QFile file(output);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("Cannot read the sample bundle");
    }
    return file.readAll();
}

// A changed bundle gets a new name, so an old name never leads to different bytes.
QString FileOf(const QByteArray& bundle) {
    return QCryptographicHash::hash(bundle, QCryptographicHash::Sha256).toHex() + ".rcc";
}

} // namespace

Bundles::Bundles(const QByteArray& privateKey, const QString& workFolder)
    : bundle(CompileBundle(workFolder)) {
    // Needs the compiled bundle for its size and hash. Cutting the four characters of ".rcc" from
    // the 68 of the file name leaves the 64 hex digits.
    const QByteArray content =
        Serialize(Record({{"bundles", Array{Record({
                                          {"name", "sample"},
                                          {"labels", ToJson(QStringList{"boot"})},
                                          {"size", bundle.size()},
                                          {"sha256", QString(FileOf(bundle)).chopped(4)},
                                          {"assets", Record({{SampleKey, SampleFile}})},
                                      })}}}));
    // The signature covers the bytes before Base64. Sending those bytes encoded lets a client
    // verify exactly what was signed, without having to rebuild the same JSON text.
    catalogue = Serialize(Record({{"catalogue", QString(content.toBase64())},
                                  {"signature", QString(Sign(privateKey, content).toBase64())}}));
}

QByteArray Bundles::PublicKeyOf(const QByteArray& privateKey) {
    const Key key = PrivateKey(privateKey);
    // An Ed25519 public key has 32 bytes, returned as 64 hex digits.
    QByteArray raw(32, 0);
    std::size_t length = raw.size();
    if (!key ||
        EVP_PKEY_get_raw_public_key(key.get(), reinterpret_cast<unsigned char*>(raw.data()), &length) != 1) {
        throw std::runtime_error("The bundle key is broken");
    }
    return raw.toHex();
}

HttpResponse Bundles::Serve(const QString& path) const {
    // Cuts by length alone, so the path must begin with Folder, as AssetHost checks before
    // calling.
    const QString file = path.mid(QString(Folder).size());
    if (file == "catalogue.json") {
        return {HttpStatus::Ok, catalogue, "application/json"};
    }
    if (file == FileOf(bundle)) {
        return {HttpStatus::Ok, bundle, "application/octet-stream"};
    }
    return {.status = HttpStatus::NotFound, .body = "There is no such bundle", .contentType = "text/plain"};
}

} // namespace Vexlin::Sandbox
