#include "app/App.h"

#include "app/wiring/Wiring.h"
#include "core/caching/VideoCache.h"
#include "core/config/IniSettings.h"
#include "core/config/SceneNames.h"
#include "core/logging/VELog.h"
#include "engine/objects/Engine.h"
#include "engine/objects/Scenes.h"
#include "engine/tasks/Workers.h"
#include "engine/typography/Fonts.h"
#include "platform/fonts/FontFiles.h"
#include "platform/links/LinkActivation.h"
#include "platform/memory/SystemMemory.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/ProtectedStorage.h"

namespace Vexlin {
namespace {

ProtectedStorage::Store SecretStore() {
    const bool wantsFile = IniSettings::Get<QString>(ConfigSection::Config, "SecretStore") == "File";
    return wantsFile ? ProtectedStorage::Store::File : ProtectedStorage::Store::Keyring;
}

} // namespace

App::App(const LaunchOptions& options) {
    SystemMemory::KeepLargeBlocksApart();
    options.Apply();
    // Two runs on one data folder would overwrite each other's preferences.
    handedOver = LinkActivation::HandOverToRunningApp(DataFolder::Path(), options.deepLink);
    if (handedOver) {
        return;
    }
    LinkActivation::Listen(DataFolder::Path(), options.deepLink);
    // Before the first text and icon, and beside the main thread's own start.
    RunOnWorker([] { FontFiles::PreferPlainFiles({Fonts::TextFamily, Fonts::IconFamily}); });
    VELog::Initialize();
    ProtectedStorage::Open(SecretStore());
    VideoCache::Install();
    Wiring::ConnectAll();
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
    Scenes::Load(SceneNames::Boot());
}

} // namespace Vexlin
