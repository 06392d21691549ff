#include "app/App.h"

#include "app/wiring/Wiring.h"
#include "core/caching/VideoCache.h"
#include "core/config/IniSettings.h"
#include "core/config/SceneNames.h"
#include "core/logging/VELog.h"
#include "core/network/NetworkUtility.h"
#include "engine/objects/Engine.h"
#include "engine/objects/PhoneWindow.h"
#include "engine/objects/Scenes.h"
#include "engine/rendering/PicturesAhead.h"
#include "engine/tasks/Workers.h"
#include "engine/typography/Fonts.h"
#include "platform/fonts/FontFiles.h"
#include "platform/http/HttpClient.h"
#include "platform/links/LinkActivation.h"
#include "platform/memory/SystemMemory.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/ProtectedStorage.h"
#include "ui/design/theme/Theme.h"

namespace Vexlin {
namespace {

ProtectedStorage::Store SecretStore() {
    const bool wantsFile = IniSettings::Get<QString>(ConfigSection::Config, "SecretStore") == "File";
    return wantsFile ? ProtectedStorage::Store::File : ProtectedStorage::Store::Keyring;
}

/// The services that a launch asks in turn before it reaches home: the session's renewal, the profile, then
/// the base systems all at once. A connection to each is opened while start-up loads its scenes, once the
/// back end has first answered; made in front of each first request instead, the handshakes added about
/// 3 ms to each of the first two round trips and, all made at once, 10 ms to the base systems' answers.
constexpr std::array FirstServices{"auth://",       "users://", "progressions://", "collectibles://",
                                   "dispensary://", "store://", "campaigns://",    "contests://",
                                   "quests://",     "arcade://"};

/// The picture of the boot scene (`BootScene.qml`), the first that a launch draws.
constexpr auto BootPicture = "qrc:/ui/splash/rays.png";

QStringList FirstServicesAddresses() {
    // The gateway of the older family, whose personal information comes beside the base systems' answers.
    QStringList addresses{NetworkUtility::CreateUri("", Server::Pellum)};
    for (const char* service : FirstServices) {
        addresses.append(NetworkUtility::CreateUri(service, Server::Drovel));
    }
    return addresses;
}

/// The window's drawing begins with the graphics driver's contexts: the one that the web view shares, the one
/// that Qt makes only to learn their format and ends again, and the window's own. Making each takes and lets
/// go of many blocks above the allocator's size for mapped blocks. With that size fixed, every such block is
/// mapped, filled page by page and unmapped, and each unmapping stops every processor that runs a thread of
/// the app: about a fifth of the time to the first frame. Left to itself the allocator reuses them, so the
/// size is fixed only once the window can draw, before start-up decodes its pictures.
void KeepLargeBlocksApartOnceTheWindowDraws() {
    PhoneWindow* const window = Engine::Window();
    if (window->isSceneGraphInitialized()) {
        SystemMemory::KeepLargeBlocksApart();
        return;
    }
    QObject::connect(window, &QQuickWindow::sceneGraphInitialized, window,
                     &SystemMemory::KeepLargeBlocksApart, Qt::DirectConnection);
}

} // namespace

App::App(const LaunchOptions& options) {
    options.Apply();
    // Two runs on one data folder would overwrite each other's preferences.
    handedOver = LinkActivation::HandOverToRunningApp(DataFolder::Path(), options.deepLink);
    if (handedOver) {
        return;
    }
    LinkActivation::Listen(DataFolder::Path(), options.deepLink);
    // Before the first text and icon, and beside the main thread's own start.
    RunOnWorker([] { FontFiles::PreferPlainFiles({Fonts::TextFamily, Fonts::IconFamily}); });
    // Read while the engine and the window are made, before the boot scene asks for it.
    PicturesAhead::Read({QUrl(BootPicture)});
    VELog::Initialize();
    // The theme is made by the first binding that asks for one of its values, in the boot scene, which asks
    // for its glow in the same breath: read beside the boot picture, it is not read on the main thread then.
    PicturesAhead::Read(Theme::Pictures());
    ProtectedStorage::Open(SecretStore());
    VideoCache::Install();
    Wiring::ConnectAll();
    HttpClient::ConnectAhead(&FirstServicesAddresses);
}

App::~App() {
    if (handedOver) {
        return;
    }
    LinkActivation::StopListening();
    Guarded(PlayerPrefs::Save);
    Guarded(ProtectedStorage::Close);
}

int App::Run() {
    if (handedOver) {
        return 0;
    }
    Engine engine;
    Boot();
    return engine.Run();
}

void App::Boot() {
    KeepLargeBlocksApartOnceTheWindowDraws();
    Scenes::Load(SceneNames::Boot());
}

} // namespace Vexlin
