#include "sandbox/security/Crypto.h"

#include <QMessageAuthenticationCode>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Vexlin::Sandbox {
namespace {

// Low for a real service, but every test pays it at least twice.
constexpr int PasswordRounds = 20'000;
constexpr int SaltSize = 16;
constexpr int HashSize = 32;

unsigned char* BytesOf(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

QByteArray Stretch(const QString& password, QByteArray salt, int rounds) {
    const QByteArray secret = password.toUtf8();
    QByteArray hash(HashSize, 0);
    if (!PKCS5_PBKDF2_HMAC(secret.constData(), secret.size(), BytesOf(salt), salt.size(), rounds,
                           EVP_sha256(), HashSize, BytesOf(hash))) {
        throw std::runtime_error("Cannot hash a password");
    }
    return hash.toHex();
}

} // namespace

QByteArray RandomBytes(int count) {
    QByteArray bytes(count, 0);
    if (RAND_bytes(BytesOf(bytes), count) != 1) {
        throw std::runtime_error("The system gives no random numbers");
    }
    return bytes;
}

QByteArray HmacSha256(const QByteArray& key, const QByteArray& message) {
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

bool SecretsEqual(const QByteArray& left, const QByteArray& right) {
    return left.size() == right.size() &&
           CRYPTO_memcmp(left.constData(), right.constData(), left.size()) == 0;
}

QString HashPassword(const QString& password) {
    const QByteArray salt = RandomBytes(SaltSize).toHex();
    return QByteArray::number(PasswordRounds) + '$' + salt + '$' + Stretch(password, salt, PasswordRounds);
}

bool PasswordMatches(const QString& password, const QString& hash) {
    const QByteArrayList parts = hash.toUtf8().split('$');
    return parts.size() == 3 && SecretsEqual(Stretch(password, parts[1], parts[0].toInt()), parts[2]);
}

} // namespace Vexlin::Sandbox
