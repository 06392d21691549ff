#include "core/prefs/StringEncrypt.h"

#include "core/config/ConfigManager.h"

#include <QCryptographicHash>

#include <openssl/evp.h>

#include <memory>

namespace Vexlin::StringEncrypt {
namespace {

enum class Direction { Decrypt = 0, Encrypt = 1 };

constexpr char16_t LastAscii = 127;
constexpr auto FailurePrefix = "Wrong Input. ";

QString AsciiOnly(QString text) {
    for (QChar& character : text) {
        if (character.unicode() > LastAscii) {
            character = '?';
        }
    }
    return text;
}

const uchar* Bytes(const QByteArray& array) {
    return reinterpret_cast<const uchar*>(array.constData());
}

std::optional<QByteArray> Transform(const QByteArray& input, const QString& passPhrase, Direction direction) {
    if (passPhrase.isEmpty()) {
        return std::nullopt;
    }
    const QByteArray key =
        QCryptographicHash::hash(AsciiOnly(passPhrase).toLatin1(), QCryptographicHash::Md5);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);

    QByteArray output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* const target = reinterpret_cast<uchar*>(output.data());
    int bodyLength = 0;
    int tailLength = 0;
    const bool succeeded =
        EVP_CipherInit_ex(context.get(), EVP_des_ede_ecb(), nullptr, Bytes(key), nullptr,
                          static_cast<int>(direction)) &&
        EVP_CipherUpdate(context.get(), target, &bodyLength, Bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), target + bodyLength, &tailLength);
    return succeeded ? std::optional(output.left(bodyLength + tailLength)) : std::nullopt;
}

} // namespace

QString Key() {
    return ConfigManager::Get<QString>(ConfigSection::Application, "PreferencePassPhrase", {});
}

std::optional<QString> TryEncrypt(const QString& plain, const QString& key) {
    if (plain.isNull()) {
        return std::nullopt;
    }
    const auto cipher = Transform(AsciiOnly(plain).toLatin1(), key, Direction::Encrypt);
    return cipher ? std::optional(QString::fromLatin1(cipher->toBase64())) : std::nullopt;
}

std::optional<QString> TryDecrypt(const QString& cipher, const QString& key) {
    const auto bytes =
        QByteArray::fromBase64Encoding(cipher.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto plain = bytes ? Transform(*bytes, key, Direction::Decrypt) : std::nullopt;
    return plain ? std::optional(AsciiOnly(QString::fromLatin1(*plain))) : std::nullopt;
}

QString Encrypt(const QString& plain, const QString& key) {
    return TryEncrypt(plain, key)
        .value_or(FailurePrefix + QString("The text or the pass phrase is missing."));
}

QString Decrypt(const QString& cipher, const QString& key) {
    return TryDecrypt(cipher, key).value_or(FailurePrefix + QString("The text is not a cipher of this key."));
}

} // namespace Vexlin::StringEncrypt
