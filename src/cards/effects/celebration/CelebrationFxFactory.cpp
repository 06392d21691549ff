/*
 * Files celebration templates by type and id, and hands out copies of them, reused through a pool
 * where possible. InitializeTemplates fills one map with the common templates and one with those
 * of the running edition, and look-ups try the edition's map first. Create takes an idle copy from
 * the pool or makes a new one, and Destroy cleans it and gives it back. The `idle` set records
 * which copies lie in the pool and has to change with every acquire and release.
 */
#include "cards/effects/celebration/CelebrationFxFactory.h"

#include "cards/effects/AppTemplateGroups.h"
#include "core/config/ConfigManager.h"
#include "core/config/EditionDependents.h"
#include "core/logging/VELog.h"
#include "core/utility/DebugManager.h"
#include "engine/text/Format.h"

namespace Vexlin::Collectibles {

namespace {
// Used when the configuration gives no size. A configured size below 1 turns pooling off.
constexpr int DefaultPoolSize = 6;
} // namespace

// A name that does not parse becomes Unknown instead of failing, so InitializeTemplates passes
// such a group over while a known edition runs.
GameConfig::AppName CelebrationFxAppTemplateGroup::App() const {
    return ParseEnum<GameConfig::AppName>(app).value_or(GameConfig::AppName::Unknown);
}

// Can be called repeatedly for one type, and entries with the same id are merged. The two parts
// merge in opposite ways: the last main template that is set wins, but the first override for a
// key wins. If two entries share an id and both give a main template and an override "A", the
// result has the second's main template and the first's override.
void CelebrationFxFactoryMap::ExtractTemplates(CelebrationFxTemplateType type,
                                               const QList<Ref<CelebrationFxTemplate>>& templates) {
    StringMap<TemplateMap>& maps = templateTypeMaps[type];
    for (const Ref<CelebrationFxTemplate>& entry : templates) {
        if (!entry) {
            continue;
        }
        // Adds an empty entry only for a new id, so the look-up on the next line finds one either
        // way and can be dereferenced.
        maps.TryAdd(entry->templateId, {});
        TemplateMap& map = *maps.Find(entry->templateId);
        // An entry without a main template leaves the earlier one in place, so it can serve just
        // to add overrides.
        if (!entry->celebrationFx.IsEmpty()) {
            map.celebrationFx = entry->celebrationFx;
        }
        for (const Ref<CelebrationFxPairing>& pairing : entry->overrides) {
            if (!pairing) {
                continue;
            }
            if (map.overrideCelebrationFxMap.Contains(pairing->pairingKey)) {
                VELog::Log("CelebrationFxPairingMap : Duplicate keys for pairingKey=" + pairing->pairingKey +
                           " - This can valid, but you might want to check if it was intended.");
                continue;
            }
            map.overrideCelebrationFxMap.Set(pairing->pairingKey, pairing->celebrationFx);
        }
    }
}

// Looks up without inserting, unlike the `[]` used for filing. The pointer leads into the map, so
// it must not be kept across a call that changes the map.
const CelebrationFxFactoryMap::TemplateMap* CelebrationFxFactoryMap::Find(CelebrationFxTemplateType type,
                                                                          const QString& templateId) const {
    const auto maps = templateTypeMaps.constFind(type);
    return maps == templateTypeMaps.cend() ? nullptr : maps->Find(templateId);
}

bool CelebrationFxFactoryMap::HasTemplate(CelebrationFxTemplateType type, const QString& templateId) const {
    return Find(type, templateId) != nullptr;
}

// No value means that the id itself is unknown. An unknown override key falls back to the id's
// main template, and that reference may be empty.
std::optional<CelebrationFxFactoryMap::Reference>
CelebrationFxFactoryMap::TryGetVfx(CelebrationFxTemplateType type, const QString& templateId,
                                   const QString& overrideKey) const {
    const TemplateMap* map = Find(type, templateId);
    if (!map) {
        return std::nullopt;
    }
    if (const Reference* variant =
            overrideKey.isEmpty() ? nullptr : map->overrideCelebrationFxMap.Find(overrideKey)) {
        return *variant;
    }
    return map->celebrationFx;
}

QStringList CelebrationFxFactoryMap::GetKeysOfType(CelebrationFxTemplateType type) const {
    const auto maps = templateTypeMaps.constFind(type);
    return maps == templateTypeMaps.cend() ? QStringList{} : maps->Keys();
}

QStringList CelebrationFxFactoryMap::GetOverrideKeysOfType(CelebrationFxTemplateType type,
                                                           const QString& templateId) const {
    const TemplateMap* map = Find(type, templateId);
    return map ? map->overrideCelebrationFxMap.Keys() : QStringList{};
}

void CelebrationFxFactory::Awake() {
    instance = this;
    // The same rebuild is registered and then run directly below. It may run any number of times,
    // as it clears both maps before filling them.
    EditionDependents::AddFactory("CelebrationFxFactory", Ref<QObject>(this),
                                  [this] { InitializeTemplates(); });
    InitializeTemplates();
}

void CelebrationFxFactory::OnDestroy() {
    // Only the registered factory clears the pointer, so the end of an older one does not
    // unregister its successor.
    if (instance.Get() == this) {
        instance = nullptr;
    }
}

void CelebrationFxFactory::File(CelebrationFxFactoryMap& map, const Ref<CelebrationFxTemplateGroup>& group) {
    if (group) {
        map.ExtractTemplates(CelebrationFxTemplateType::Reveal, group->revealFxTemplates);
        map.ExtractTemplates(CelebrationFxTemplateType::Parallel, group->parallelFxTemplates);
    }
}

// Rebuilds both maps from the authored groups. Clearing matters because filing merges: templates
// of the previous edition would otherwise remain, and their overrides would win over the new ones.
void CelebrationFxFactory::InitializeTemplates() {
    commonVfxMap.Clear();
    File(commonVfxMap, commonVFXTemplateGroup);
    appVfxMap.Clear();
    for (const Ref<CelebrationFxAppTemplateGroup>& entry : appVFXTemplateGroups) {
        if (entry && entry->App() == GameConfig::App()) {
            File(appVfxMap, entry->templateGroup);
        }
    }
}

bool CelebrationFxFactory::HasTemplate(CelebrationFxTemplateType type, const QString& templateId) const {
    return !templateId.isEmpty() &&
           (appVfxMap.HasTemplate(type, templateId) || commonVfxMap.HasTemplate(type, templateId));
}

ObjectTemplate CelebrationFxFactory::GetTemplate(CelebrationFxTemplateType type, const QString& templateId,
                                                 const QString& overrideKey) const {
    // The edition's entry for an id settles the search, even when it lacks the override key; the
    // common map is asked only if the edition does not know the id at all.
    auto reference = appVfxMap.TryGetVfx(type, templateId, overrideKey);
    if (!reference) {
        reference = commonVfxMap.TryGetVfx(type, templateId, overrideKey);
    }
    return reference ? reference->Asset() : ObjectTemplate();
}

// Returns null for an empty id or a missing parent, which is logged, and for an id without a
// template, which is not. Callers hand the result back through Destroy so that it can be reused.
Ref<CelebrationFx> CelebrationFxFactory::Create(CelebrationFxTemplateType type, const QString& templateId,
                                                const QString& overrideKey, const Ref<QObject>& parent) {
    if (templateId.isEmpty() || !parent) {
        VELog::LogError(Format("{0}.Create() : invalid data! templateId={1} parent={2}",
                               "CelebrationFxFactory", templateId,
                               parent ? parent->objectName() : QString("null")));
        return {};
    }
    const ObjectTemplate objectTemplate = GetTemplate(type, templateId, overrideKey);
    if (!objectTemplate) {
        return {};
    }
    const int capacity =
        ConfigManager::Get<int>(ConfigSection::Config, "CelebrationFxPoolSize", DefaultPoolSize);
    if (capacity < 1) {
        return Copy(objectTemplate, parent, templateId, overrideKey);
    }
    // Made on first use and then kept, so its capacity is the one configured at that moment. A
    // later change of the setting counts only if it falls below 1, which bypasses the pool.
    if (!celebrationFxPool) {
        celebrationFxPool.emplace(objectPoolRoot ? Ref<QObject>(objectPoolRoot) : Ref<QObject>(Object()),
                                  capacity);
    }
    // The tag ties pooled copies to their template, so a request is not answered with a copy of
    // another celebration.
    const int tag = templateTags.Of(objectTemplate);
    Ref<CelebrationFx> vfx = celebrationFxPool->TryAcquireObject(parent, tag);
    if (vfx) {
        // Destroy ignores whatever is in `idle`; a reused copy left in the set could never be
        // given back.
        idle.remove(vfx.Get());
        return vfx;
    }
    vfx = Copy(objectTemplate, parent, templateId, overrideKey);
    if (vfx) {
        celebrationFxPool->AddAndAcquireObject(vfx, tag);
    }
    return vfx;
}

Ref<CelebrationFx> CelebrationFxFactory::Copy(const ObjectTemplate& objectTemplate,
                                              const Ref<QObject>& parent, const QString& templateId,
                                              const QString& overrideKey) const {
    Ref<SceneObject> copy;
    // A template that fails to instantiate costs only this celebration: the error is logged and
    // the caller gets null.
    try {
        copy = objectTemplate.Instantiate(parent);
    } catch (const std::exception& error) {
        VELog::LogError("CelebrationFxFactory could not copy a celebration: " +
                        QString::fromUtf8(error.what()));
        return {};
    }
    const Ref<CelebrationFx> vfx = copy->GetComponent<CelebrationFx>();
    if (!vfx) {
        VELog::LogError(
            Format("{0} failed to create VFX object because template is not of {1} type! templateId={2} "
                   "overrideKey={3} parent={4}",
                   "CelebrationFxFactory", "CelebrationFx", templateId, overrideKey, parent->objectName()));
        // Without the component nobody would hold the copy, and it would stay behind under the
        // parent.
        Vexlin::Destroy(copy);
    }
    return vfx;
}

// Calling this twice for one celebration is harmless, since the second call finds it in `idle` and
// returns before cleaning or releasing it again.
void CelebrationFxFactory::Destroy(const Ref<CelebrationFx>& vfx) {
    // One whose screen is going is still cleaned and let go, whole; one whose life has ended is left alone,
    // and so is everything while the app quits.
    if (!vfx || HasEnded(vfx) || idle.contains(vfx.Get()) ||
        (DebugManager::ApplicationQuitting() && IsBeingDestroyed(vfx->Object()))) {
        return;
    }
    // Comes before the release, so that a pooled copy has stopped its work and given its layers
    // back to the scene.
    vfx->Cleanup();
    // A copy made while pooling was off, or one that the pool does not take back, goes on to be
    // destroyed below.
    if (celebrationFxPool && celebrationFxPool->ReleaseObject(vfx)) {
        idle.insert(vfx.Get());
        return;
    }
    if (!DebugManager::ApplicationQuitting()) {
        Vexlin::Destroy(vfx->Object());
    }
}

void CelebrationFxFactory::ClearCache() {
    if (celebrationFxPool) {
        celebrationFxPool->Clear(1);
    }
    // The set is keyed by address. A new celebration could be given the address of a removed one,
    // and Destroy would then take it for idle and skip it.
    idle.clear();
}

// The edition's ids come first, and an id in both maps is listed once: "a", "b" and "b", "c" give
// "a", "b", "c".
QStringList CelebrationFxFactory::TemplateIds(CelebrationFxTemplateType type) const {
    QStringList ids = appVfxMap.GetKeysOfType(type);
    ids.append(commonVfxMap.GetKeysOfType(type));
    ids.removeDuplicates();
    return ids;
}

QStringList CelebrationFxFactory::OverrideKeys(CelebrationFxTemplateType type,
                                               const QString& templateId) const {
    QStringList keys = appVfxMap.GetOverrideKeysOfType(type, templateId);
    keys.append(commonVfxMap.GetOverrideKeysOfType(type, templateId));
    keys.removeDuplicates();
    return keys;
}

// Adds to the authored list only; the group's templates can be found once InitializeTemplates has
// run again.
void CelebrationFxFactory::ConfigAddAppTemplate(GameConfig::AppName appName,
                                                const Ref<CelebrationFxTemplateGroup>& group) {
    AddAppTemplateGroup(appVFXTemplateGroups, this, appName, group);
}

} // namespace Vexlin::Collectibles
