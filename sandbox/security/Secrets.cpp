#include "sandbox/security/Secrets.h"

#include "sandbox/security/Certificate.h"
#include "sandbox/security/Crypto.h"

#include <QDir>
#include <QSaveFile>
#include <QUuid>

namespace Vexlin::Sandbox {
namespace {

constexpr int TokenSecretSize = 32;

QByteArray ReadOrCreate(const QString& path, const std::function<QByteArray()>& create) {
    QFile file(path);
    if (!file.exists()) {
        WriteOwnerOnly(path, create());
    }
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
    if (content.isEmpty()) {
        throw std::runtime_error("Cannot read " + path.toStdString());
    }
    return content;
}

} // namespace

Secrets Secrets::LoadOrCreate(const QString& dataFolder) {
    const QDir folder(dataFolder);
    if (!folder.mkpath(".")) {
        throw std::runtime_error("Cannot create " + dataFolder.toStdString());
    }
    Secrets secrets;
    secrets.signingKey = ReadOrCreate(folder.filePath("signing.key"),
                                      [] { return QUuid::createUuid().toByteArray(QUuid::WithoutBraces); });
    secrets.tokenSecret =
        ReadOrCreate(folder.filePath("token.key"), [] { return RandomBytes(TokenSecretSize).toHex(); });
    secrets.receiptKey =
        ReadOrCreate(folder.filePath("receipt.key"), [] { return RandomBytes(TokenSecretSize).toHex(); });
    secrets.adProofKey =
        ReadOrCreate(folder.filePath("ad-proof.key"), [] { return RandomBytes(TokenSecretSize).toHex(); });
    secrets.bundleKey = ReadOrCreate(folder.filePath("bundle.key"), [] { return RandomBytes(32).toHex(); });
    secrets.certificateKey = ReadOrCreate(folder.filePath("certificate.key"), CreateCertificateKey);
    secrets.certificatePath = folder.filePath("certificate.pem");
    secrets.certificate =
        ReadOrCreate(secrets.certificatePath, [&] { return CreateCertificate(secrets.certificateKey); });
    return secrets;
}

void WriteOwnerOnly(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    const bool isWritten = file.open(QIODevice::WriteOnly) &&
                           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                           file.write(content) == content.size() && file.commit();
    if (!isWritten) {
        throw std::runtime_error("Cannot write " + path.toStdString());
    }
}

} // namespace Vexlin::Sandbox
