#include "sandbox/frame/AppSettings.h"

#include "sandbox/assets/Bundles.h"
#include "sandbox/frame/Address.h"

namespace Vexlin::Sandbox {

void WriteAppSettings(const World& world, quint16 port) {
    const QString address = QString("127.0.0.1:%1").arg(port);
    const QStringList lines{
        "; Written by the sandbox each time it starts.",
        "[API]",
        "ServicesDomain = " + Domain::Services,
        "GatewayDomain = " + Domain::Gateway,
        "LegacyDomain = " + Domain::Legacy,
        "AssetDomain = " + Domain::Assets,
        "RemoteConfigUrl = https://" + Domain::Config + "/resources",
        "PushMessagesUrl = https://" + Domain::Config + "/push/messages",
        "SigningKey = " + QString(world.secrets.signingKey),
        "MappedDomain = " + Domain::Root,
        "MappedAddress = " + address,
        "TrustedCertificate = " + world.secrets.certificatePath,
        "",
        "[Addressables]",
        "CataloguePublicKey = " + QString(Bundles::PublicKeyOf(world.secrets.bundleKey)),
        "",
        "[Store]",
        "ReceiptKey = " + QString(world.secrets.receiptKey),
        "",
        "[Ads]",
        "ProofKey = " + QString(world.secrets.adProofKey),
        "",
        "; A deployment for development: the settings offer the developers' tools.",
        "[Debug]",
        "Tools = true",
        "",
        "; Home offers this version's announcements.",
        "[UI]",
        "Announcements = true",
        "",
        "[OneTrust]",
        "storageLocation = https://" + Domain::Config + "/consent",
        "",
        "[WebSockets]",
        "Enabled = true",
        "url = wss://" + address + "/events",
        "",
    };
    WriteOwnerOnly(world.options.dataFolder + "/app-settings.ini", lines.join('\n').toUtf8());
}

} // namespace Vexlin::Sandbox
