/*
 * Shares loaded assets by counting holds for each key and, within it, for each reference id. An
 * asynchronous load takes its hold first, then joins the operation in the key's Handle or starts
 * one, and gives the hold back on failure or cancellation. Dropping the last id erases the entry
 * with its Handle, so a later load reads afresh. Instances are listed apart, by reference id, and
 * keep no hold.
 */
#include "core/assets/AssetRegistry.h"

#include "core/logging/ConsoleLog.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin {
namespace {

constexpr ConsoleLog Log("AddressablesManager");

void LogFailure(const QString& debug, const BundleReference& reference) {
    Log.Error("{0} Failed to load bundleRef={1}: {2}", debug, reference.RuntimeKey(), DescribeException());
}

} // namespace

AnyAsset AssetRegistry::LoadAsset(const BundleReference& reference, const QString& debug) {
    try {
        // A finished handle is reused. While a load is still running, the asset is read at once
        // instead, and its completed task takes the place of the running one.
        const Task<AnyAsset> known = assetsInfo.value(reference.RuntimeKey()).Handle;
        const AnyAsset asset = known.IsSucceeded() ? known.Result() : ReadAsset(reference.RuntimeKey());
        // The hold comes after the read, so a read that throws adds none.
        AddHold(reference).Handle = Task<AnyAsset>::Completed(asset);
        return asset;
    } catch (const std::exception&) {
        LogFailure(debug, reference);
        return {};
    }
}

Task<AnyAsset> AssetRegistry::LoadAssetAsync(BundleReference reference, QString debug,
                                             CancellationToken token) {
    if (token.IsCancelled()) {
        co_return {};
    }
    // Held before the wait, so that another caller dropping its hold meanwhile cannot erase the
    // entry.
    AssetInfo& info = AddHold(reference);
    // A failed handle stays in the entry while other holds remain, so it is replaced here rather
    // than joined.
    if (!info.Handle.IsRunning() && !info.Handle.IsSucceeded()) {
        info.Handle = ReadAssetAsync(reference.RuntimeKey());
    }
    try {
        co_return co_await WithCancellation(info.Handle, token);
    } catch (...) {
        if (!token.IsCancelled()) {
            LogFailure(debug, reference);
        }
    }
    DropHold(reference);
    co_return {};
}

bool AssetRegistry::ReleaseAsset(const BundleReference& reference) {
    const auto info = assetsInfo.constFind(reference.RuntimeKey());
    if (info == assetsInfo.cend()) {
        return false;
    }
    if (info->Handle.IsRunning()) {
        Log.Warning("Cannot release the null or unloaded reference {0}", reference.RuntimeKey());
        return false;
    }
    if (!info->References.contains(reference.Id())) {
        Log.Warning("Released a reference to {0} that holds nothing", reference.RuntimeKey());
        return false;
    }
    return DropHold(reference);
}

bool AssetRegistry::IsLoading(const QString& key) const {
    return assetsInfo.value(key).Handle.IsRunning();
}

AssetRegistry::AssetInfo& AssetRegistry::AddHold(const BundleReference& reference) {
    AssetInfo& info = assetsInfo[reference.RuntimeKey()];
    ++info.References[reference.Id()];
    return info;
}

bool AssetRegistry::DropHold(const BundleReference& reference) {
    QHash<int, int>& holds = assetsInfo[reference.RuntimeKey()].References;
    // If id 7 holds twice and id 8 once, dropping 7 leaves 1 and gives false. Dropping 7 again
    // removes that id and gives true, though the entry stays for 8.
    if (--holds[reference.Id()] > 0) {
        return false;
    }
    holds.remove(reference.Id());
    if (holds.isEmpty()) {
        assetsInfo.remove(reference.RuntimeKey());
    }
    return true;
}

Task<Ref<SceneObject>> AssetRegistry::InstantiateAsync(Ref<QObject> parent, BundleReference reference,
                                                       QString debug, CancellationToken token) {
    // Noted before the wait: a parent that was given but has gone by then means no instance,
    // whereas having no parent from the start is allowed.
    const bool hadParent = bool(parent);
    const AnyAsset asset = co_await LoadAssetAsync(reference, debug, token);
    if (std::holds_alternative<std::monostate>(asset)) {
        co_return {};
    }
    // An instance needs its template no longer once it is made.
    DropHold(reference);
    if (hadParent && !parent) {
        co_return {};
    }
    try {
        const Ref<SceneObject> instance = std::get<ObjectTemplate>(asset).Instantiate(parent);
        QList<Ref<SceneObject>>& instances = assetInstancesInfo[reference.Id()];
        instances.removeIf(std::logical_not());
        instances.append(instance);
        co_return instance;
    } catch (const std::exception&) {
        LogFailure(debug, reference);
        co_return {};
    }
}

bool AssetRegistry::ReleaseInstance(const BundleReference& reference) {
    QList<Ref<SceneObject>> instances = assetInstancesInfo.take(reference.Id());
    instances.removeIf(std::logical_not());
    if (instances.isEmpty()) {
        return false;
    }
    // The latest instance goes first. The others are put back, because the whole list was taken
    // out above.
    Destroy(instances.takeLast());
    if (!instances.isEmpty()) {
        assetInstancesInfo.insert(reference.Id(), instances);
    }
    return true;
}

} // namespace Vexlin
