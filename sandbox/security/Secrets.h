#pragma once

#include <QByteArray>
#include <QString>

namespace Vexlin::Sandbox {

/// The keys of one data folder, generated when it is first used.
struct Secrets {
    /// Creates the folder too.
    static Secrets LoadOrCreate(const QString& dataFolder);

    QByteArray signingKey; ///< Shared with the app, which signs its requests with it.
    QByteArray tokenSecret;
    /// Shared with the stand-ins of the app's billing service and ad networks, which sign receipts and proofs
    /// of a watched ad with them, as a real store and network sign theirs.
    QByteArray receiptKey;
    QByteArray adProofKey;
    /// The Ed25519 private key, in hex, that the content-bundle catalogue is signed with.
    QByteArray bundleKey;
    QByteArray certificateKey;
    QByteArray certificate;
    QString certificatePath;
};

/// Replaces a file in one step with one that only its owner can read. Throws on failure.
void WriteOwnerOnly(const QString& path, const QByteArray& content);

} // namespace Vexlin::Sandbox
