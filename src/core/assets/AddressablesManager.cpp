/*
 * Runs the asset part of start-up: mounts the bundles if the build uses them, then preloads
 * templates. Settings decide which steps run, and the boot set wins over the full one when both
 * are on. The preload's success becomes the result of start-up, whereas a failed mount does not
 * change it.
 */
#include "core/assets/AddressablesManager.h"

#include "core/assets/AssetRegistry.h"
#include "core/assets/ContentBundles.h"
#include "core/config/ConfigManager.h"
#include "core/logging/ConsoleLog.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"

namespace Vexlin {
namespace {

constexpr ConsoleLog Log("AddressablesManager");

} // namespace

bool AddressablesManager::UsesBundles() {
    return IniSettings::Get(ConfigSection::Addressables, "BuildAddressables", false);
}

Task<bool> AddressablesManager::StartupAsync() {
    const CancellationToken token = cancellation.Renew();
    if (!ConfigManager::Get(ConfigSection::Config, "InitializeAddressables", true)) {
        co_return true;
    }
    if (UsesBundles()) {
        co_await InitializeBundles();
    }
    // Mounting takes no token, so a cancellation during it is noticed only here, before a preload
    // starts.
    if (token.IsCancelled()) {
        co_return false;
    }
    if (ConfigManager::Get(ConfigSection::Config, "LoadBootTemplates", false)) {
        co_return co_await LoadBootTemplatesAsync(token);
    }
    if (ConfigManager::Get(ConfigSection::Config, "LoadAllTemplates", true)) {
        co_return co_await LoadAllTemplatesAsync(token);
    }
    co_return true;
}

/// A failure is only logged: the assets inside the app still serve.
Task<> AddressablesManager::InitializeBundles() {
    const double startTime = Clock::RealTime();
    try {
        co_await ContentBundles::Instance()->InitializeAsync();
        Log.Info("Initialized elapsed={0}", Clock::RealTime() - startTime);
    } catch (const std::exception& error) {
        Log.Error("Failed to initialize: {0} elapsed={1}", error.what(), Clock::RealTime() - startTime);
    }
}

Task<bool> AddressablesManager::LoadAllTemplatesAsync(CancellationToken token) {
    const double startTime = Clock::RealTime();
    // The loads are all started before the first is awaited, so they can overlap.
    StringMap<Task<bool>> loads;
    for (const auto& [kind, load] : TemplateLoaders) {
        loads.Set(kind, load(token));
    }

    bool loadedAll = true;
    QString outcomes;
    for (const auto& [kind, load] : loads) {
        // A false result does not end the loop: the remaining loads are still awaited, and their
        // outcomes logged.
        const bool succeeded = co_await UnlessCancelled(load) && load.Result();
        loadedAll = loadedAll && succeeded;
        outcomes += Format("success{0}Task={1} ", kind, succeeded);
    }
    Log.Info("AddressablesManager.LoadAllTemplatesAsync() completed as {0}IsCancellationRequested={1} "
             "elapsed=<color=orange>{2}</color>",
             outcomes, token.IsCancelled(), Clock::RealTime() - startTime);
    co_return loadedAll && !token.IsCancelled();
}

Task<bool> AddressablesManager::LoadBootTemplatesAsync(CancellationToken token) {
    QList<Task<AnyAsset>> loads;
    for (const QString& key : ContentBundles::Instance()->KeysOf(downloadLabel)) {
        // Each key gets a new reference with an id of its own that is not kept, so the hold taken
        // by the load is never released and the template stays loaded.
        loads.append(
            AssetRegistry::Instance()->LoadAssetAsync(BundleReference(key), "LoadBootTemplates", token));
    }
    const QList<AnyAsset> assets = co_await WhenAll(loads);
    // A failed load yields the empty variant, and one such entry is enough to make the result
    // false.
    co_return !assets.contains(AnyAsset()) && !token.IsCancelled();
}

} // namespace Vexlin
