#pragma once

#include "sandbox/frame/Clock.h"
#include "sandbox/storage/Collection.h"

namespace Vexlin::Sandbox {

enum class TokenKind { Session, Refresh };

/// Whom a token was given to.
struct Session {
    QString profileId;
    QString app;
};

/// Issues and checks signed JSON web tokens. A session token lasts an hour, a refresh token thirty days and
/// one use.
class Tokens {
public:
    static constexpr auto Header = "X-NORKA-AUTH";

    Tokens(QByteArray secret, Database& database, const Clock& clock);

    QString Issue(const Session& session, TokenKind kind) const;

    /// Nothing for a token that is missing, forged, expired or of the other kind.
    std::optional<Session> Check(const QString& token, TokenKind kind) const;

    /// Like `Check`, but refuses the request with the code that makes the app refresh, or sign in again.
    Session Verify(const QString& token, TokenKind kind) const;

    /// Verifies a refresh token and ends it, so that it serves once. Call it within the request's
    /// transaction.
    Session Redeem(const QString& refreshToken);

    /// Ends every token of this kind that has been issued so far.
    void ExpireAll(TokenKind kind);

private:
    int Generation(TokenKind kind) const;
    QByteArray SignatureOf(const QByteArray& headerAndClaims) const;

    std::optional<Object> ClaimsOf(const QString& token) const;

    QByteArray secret;
    Database& database;
    Collection generations;
    Collection redeemed;
    const Clock& clock;
};

} // namespace Vexlin::Sandbox
