/*
 * Builds and checks HS256 web tokens, and stores only what is needed to end them early: a
 * generation number for each kind, and the ids of redeemed refresh tokens. `Issue` writes the
 * current generation into the claims, and `Check` compares it with the stored one. `Verify` turns
 * a failed `Check` into an error; `Redeem` builds on `Verify` and then records the id, so that a
 * second use fails in `Check`.
 */
#include "sandbox/security/Tokens.h"

#include "sandbox/frame/ApiError.h"
#include "sandbox/security/Crypto.h"

namespace Vexlin::Sandbox {
namespace {

constexpr std::chrono::seconds SessionLife = std::chrono::hours(1);
constexpr std::chrono::seconds RefreshLife = std::chrono::days(30);
constexpr auto Base64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QString NameOf(TokenKind kind) {
    return kind == TokenKind::Session ? "session" : "refresh";
}

} // namespace

Tokens::Tokens(QByteArray secret, Database& database, const Clock& clock)
    : secret(std::move(secret)), database(database), generations(database, clock, "token_generations"),
      redeemed(database, clock, "redeemed_refresh_tokens"), clock(clock) {}

QString Tokens::Issue(const Session& session, TokenKind kind) const {
    const std::chrono::seconds life = kind == TokenKind::Session ? SessionLife : RefreshLife;
    const Object header = Record({{"alg", "HS256"}, {"typ", "JWT"}});
    const Object claims = Record({
        {"jti", NewId()},
        {"sub", session.profileId},
        {"app", session.app},
        {"kind", NameOf(kind)},
        {"generation", Generation(kind)},
        {"exp", clock.Now().toSecsSinceEpoch() + life.count()},
    });
    // The signature covers the encoded text and not the JSON, so `ClaimsOf` can check the parts as
    // they arrive, without serializing them again.
    const QByteArray content =
        Serialize(header).toBase64(Base64Url) + '.' + Serialize(claims).toBase64(Base64Url);
    return content + '.' + SignatureOf(content);
}

std::optional<Object> Tokens::ClaimsOf(const QString& token) const {
    const QByteArrayList parts = token.toUtf8().split('.');
    // The signature is checked before the claims are parsed, so content that was not signed with
    // the secret never gets that far. An empty token fails on the number of parts.
    if (parts.size() != 3 || !SecretsEqual(SignatureOf(parts[0] + '.' + parts[1]), parts[2])) {
        return std::nullopt;
    }
    return ParseObject(QByteArray::fromBase64(parts[1], Base64Url));
}

std::optional<Session> Tokens::Check(const QString& token, TokenKind kind) const {
    const std::optional<Object> claims = ClaimsOf(token);
    // The first test guards the others, which read the claims. A token is refused from the very
    // second of its `exp`.
    const bool isCurrent = claims && TextAt(*claims, "kind") == NameOf(kind) &&
                           IntAt(*claims, "generation") == Generation(kind) &&
                           NumberAt(*claims, "exp") > clock.Now().toSecsSinceEpoch() &&
                           (kind == TokenKind::Session || !redeemed.Find(TextAt(*claims, "jti")));
    if (!isCurrent) {
        return std::nullopt;
    }
    return Session{TextAt(*claims, "sub"), TextAt(*claims, "app")};
}

Session Tokens::Redeem(const QString& refreshToken) {
    const Session session = Verify(refreshToken, TokenKind::Refresh);
    const Object claims = *ClaimsOf(refreshToken);
    // Those that would have expired by now are forgotten.
    database.Run("DELETE FROM records WHERE collection = 'redeemed_refresh_tokens'"
                 " AND json_extract(body, '$.exp') <= ?",
                 {clock.Now().toSecsSinceEpoch()});
    // The expiry is kept so that the deletion above can tell when the row has served: it goes only
    // once `Check` would refuse the token by its age anyway.
    redeemed.Put(Record({{"id", TextAt(claims, "jti")}, {"exp", NumberAt(claims, "exp")}}));
    return session;
}

Session Tokens::Verify(const QString& token, TokenKind kind) const {
    if (const std::optional<Session> session = Check(token, kind)) {
        return *session;
    }
    const int code = kind == TokenKind::Session ? ErrorCode::JwtExpired : ErrorCode::RefreshJwtExpired;
    throw ApiError(code, "The " + NameOf(kind) + " token is invalid or has expired",
                   HttpStatus::Unauthorized);
}

void Tokens::ExpireAll(TokenKind kind) {
    // Tokens carry the number they were issued under, so one of generation 3 fails as soon as 4 is
    // stored.
    generations.Put(Record({{"id", NameOf(kind)}, {"number", Generation(kind) + 1}}));
}

int Tokens::Generation(TokenKind kind) const {
    return IntAt(generations.Find(NameOf(kind)).value_or(Object()), "number");
}

QByteArray Tokens::SignatureOf(const QByteArray& headerAndClaims) const {
    return HmacSha256(secret, headerAndClaims).toBase64(Base64Url);
}

} // namespace Vexlin::Sandbox
