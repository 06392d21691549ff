/*
 * Turns a template id and pairing key into an effect object, and takes the object back after use.
 * CreateVfx finds the template through GetVfx, then reuses a pooled effect with the template's tag
 * or makes one with Copy. Destroy is the way back: it cleans the effect and offers it to the pool.
 * The idle set mirrors which effects are waiting there, so each path in or out of the pool has to
 * keep it in step. OnVfxDestroyed does so for effects that are destroyed without passing through
 * Destroy.
 */
#include "cards/effects/creation/CollectibleVfxFactory.h"

#include "cards/effects/AppTemplateGroups.h"
#include "core/config/ConfigManager.h"
#include "core/config/EditionDependents.h"
#include "core/logging/VELog.h"
#include "core/memory/MemoryManager.h"
#include "core/utility/DebugManager.h"
#include "engine/text/Format.h"

namespace Vexlin::Collectibles {

namespace {
// Pool capacity when the configuration gives no "VfxPoolSize".
constexpr int DefaultPoolSize = 6;
} // namespace

GameConfig::AppName CollectibleVfxAppTemplateGroup::App() const {
    // A name that does not parse becomes Unknown, so InitializeTemplates passes the group over
    // while a known edition runs.
    return ParseEnum<GameConfig::AppName>(app).value_or(GameConfig::AppName::Unknown);
}

void CollectibleVfxFactory::Awake() {
    instance = this;
    EditionDependents::AddFactory("CollectibleVfxFactory", Ref<QObject>(this),
                                  [this] { InitializeTemplates(); });
    InitializeTemplates();
    // The callback holds a bare `this`, so OnDestroy has to erase the entry before the factory is
    // gone.
    MemoryManager::Pools[MemoryManager::Pool::CollectibleVfxFactory] = {
        this, [this](float share) { return ClearViewPool(share); }};
}

void CollectibleVfxFactory::OnDestroy() {
    // When a second factory has woken, the instance and the pool entry are its own, and the end of
    // the first must leave them in place.
    if (instance.Get() == this) {
        instance = nullptr;
        MemoryManager::Pools.erase(MemoryManager::Pool::CollectibleVfxFactory);
    }
}

void CollectibleVfxFactory::InitializeTemplates() {
    // Both maps are emptied first because ExtractTemplates keeps variants that are already there;
    // those of the previous edition would otherwise win.
    commonVfxMap.Clear();
    if (commonVFXTemplateGroup) {
        commonVfxMap.ExtractTemplates(VfxTemplateType::Object, commonVFXTemplateGroup->objectVfxTemplates);
    }
    appVfxMap.Clear();
    for (const Ref<CollectibleVfxAppTemplateGroup>& entry : appVFXTemplateGroups) {
        if (entry && entry->App() == GameConfig::App() && entry->templateGroup) {
            appVfxMap.ExtractTemplates(VfxTemplateType::Object, entry->templateGroup->objectVfxTemplates);
        }
    }
}

ObjectTemplate CollectibleVfxFactory::GetVfx(VfxTemplateType type, const QString& vfxId,
                                             const QString& pairingKey) const {
    // The fallback works for each pair: if the edition has "glow" for "front" only, a request for
    // "glow" with "back" is served from the common map.
    auto reference = appVfxMap.TryGetVfx(type, vfxId, pairingKey);
    if (!reference) {
        reference = commonVfxMap.TryGetVfx(type, vfxId, pairingKey);
    }
    return reference ? reference->Asset() : ObjectTemplate();
}

Ref<CollectibleVfx> CollectibleVfxFactory::CreateVfx(VfxTemplateType type, const QString& vfxId,
                                                     const QString& pairingKey, const Ref<QObject>& parent,
                                                     bool (*isWanted)(const CollectibleVfx&)) {
    if (vfxId.isEmpty() || pairingKey.isEmpty()) {
        VELog::LogError(Format(
            "{0}.Create() : invalid data! type='{1}' vfxId='{2}' pairingKey='{3}' parent='{4}'",
            "CollectibleVfxFactory", type, vfxId, pairingKey, parent ? parent->objectName() : QString()));
        return {};
    }
    const ObjectTemplate objectTemplate = GetVfx(type, vfxId, pairingKey);
    // Nothing is logged here; VfxController reports the missing effect with its own details.
    if (!objectTemplate) {
        return {};
    }
    const int capacity = ConfigManager::Get<int>(ConfigSection::Config, "VfxPoolSize", DefaultPoolSize);
    Ref<CollectibleVfx> vfx;
    if (capacity < 1) {
        vfx = Copy(objectTemplate, parent);
    } else {
        // The pool is made on the first request that needs it and keeps the capacity of that
        // moment. Later values only decide whether it is used: going from 6 to 10 changes nothing,
        // while 0 makes plain copies.
        if (!objectPool) {
            objectPool.emplace(objectPoolRoot ? Ref<QObject>(objectPoolRoot) : Ref<QObject>(Object()),
                               capacity);
        }
        const int tag = templateTags.Of(objectTemplate);
        vfx = objectPool->TryAcquireObject(parent, tag);
        if (vfx) {
            // Left in the set, the effect would be taken as already returned and its next Destroy
            // ignored.
            idle.remove(vfx.Get());
        } else {
            vfx = Copy(objectTemplate, parent);
            if (vfx) {
                objectPool->AddAndAcquireObject(vfx, tag);
            }
        }
    }
    if (!vfx) {
        return {};
    }
    // An effect of another class than the caller asked for goes straight back, so it does not stay
    // in use with no one holding it.
    if (!isWanted(*vfx)) {
        Destroy(vfx);
        return {};
    }
    // A pooled effect keeps its handler while it waits, so a reused one must not get a second.
    if (!vfx->Destroyed.Contains(this, &CollectibleVfxFactory::OnVfxDestroyed)) {
        vfx->Destroyed.Add(this, &CollectibleVfxFactory::OnVfxDestroyed);
    }
    return vfx;
}

Ref<CollectibleVfx> CollectibleVfxFactory::Copy(const ObjectTemplate& objectTemplate,
                                                const Ref<QObject>& parent) {
    Ref<SceneObject> copy;
    try {
        copy = objectTemplate.Instantiate(parent);
    } catch (const std::exception& error) {
        VELog::LogError("CollectibleVfxFactory could not copy an effect template: " +
                        QString::fromUtf8(error.what()));
        return {};
    }
    const Ref<CollectibleVfx> vfx = copy->GetComponent<CollectibleVfx>();
    if (!vfx) {
        VELog::LogError("CollectibleVfxFactory could not use '" + copy->Name() +
                        "': it has no CollectibleVfx");
        // The caller gets no reference to this copy, so it has to be destroyed here.
        Vexlin::Destroy(copy);
        return {};
    }
    // The instance id tells copies of one template apart: "Glow" with id 42 becomes "Glow42".
    copy->SetName(copy->Name() + Format("{0}", copy->InstanceId()));
    return vfx;
}

void CollectibleVfxFactory::Destroy(const Ref<CollectibleVfx>& vfx) {
    // One whose screen is going is still cleaned and let go, whole; one whose life has ended is left alone,
    // and so is everything while the app quits.
    if (!vfx || HasEnded(vfx) || idle.contains(vfx.Get()) ||
        (DebugManager::ApplicationQuitting() && IsBeingDestroyed(vfx->Object()))) {
        return;
    }
    // Cleaning comes before the release, since the next request may take the effect from the pool.
    vfx->Cleanup();
    if (objectPool && objectPool->ReleaseObject(vfx)) {
        idle.insert(vfx.Get());
        return;
    }
    // The handler goes first, so that this intended destruction does not reach OnVfxDestroyed and
    // clean the effect again.
    vfx->Destroyed.Remove(this, &CollectibleVfxFactory::OnVfxDestroyed);
    if (!DebugManager::ApplicationQuitting()) {
        Vexlin::Destroy(vfx->Object());
    }
}

void CollectibleVfxFactory::OnVfxDestroyed(Ref<CollectibleVfx> vfx) {
    // Done even while quitting. The set holds bare addresses, and a later effect at the same
    // address would pass for one already returned.
    idle.remove(vfx.Get());
    if (DebugManager::ApplicationQuitting()) {
        return;
    }
    vfx->Cleanup();
    if (objectPool && objectPool->DeleteObject(vfx)) {
        VELog::LogWarning(
            "CollectibleVfxFactory automatically removed from the pool unexpectedly destroyed '" +
            vfx->Object()->Name() + "' VFX");
    }
}

int CollectibleVfxFactory::ClearViewPool(float percentageToClear) {
    if (!objectPool) {
        return 0;
    }
    // The effects removed leave the idle set as they are destroyed.
    return objectPool->Clear(percentageToClear);
}

void CollectibleVfxFactory::ConfigAddAppTemplate(GameConfig::AppName appName,
                                                 const Ref<CollectibleVfxTemplateGroup>& group) {
    AddAppTemplateGroup(appVFXTemplateGroups, this, appName, group);
}

} // namespace Vexlin::Collectibles
