#pragma once

#include "cards/effects/creation/CollectibleVfxFactoryMap.h"
#include "cards/effects/vfx/CollectibleVfx.h"
#include "ui/pools/MonoBehaviourPool.h"
#include "ui/pools/TemplateTags.h"

namespace Vexlin::Collectibles {

/// Makes the card effect objects that definitions name, in the variant of the effect view that shows them,
/// and takes them back. Templates come from a group common to all editions and the running edition's own
/// groups, which replace common variants pair by pair; returned effects wait in a pool for the next request
/// of the same template.
class CollectibleVfxFactory : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Empty until a factory has woken.
    static Ref<CollectibleVfxFactory> Instance() { return instance; }

    /// Rebuilds the look-ups for the running edition.
    void InitializeTemplates();

    /// An effect object under `parent`, or none when no template serves the id and key.
    template <class TVfx = CollectibleVfx>
    Ref<TVfx> Create(VfxTemplateType type, const QString& vfxId, const QString& pairingKey,
                     const Ref<QObject>& parent) {
        const Ref<CollectibleVfx> made =
            CreateVfx(type, vfxId, pairingKey, parent,
                      [](const CollectibleVfx& vfx) { return dynamic_cast<const TVfx*>(&vfx) != nullptr; });
        return made.template As<TVfx>();
    }
    ObjectTemplate GetVfx(VfxTemplateType type, const QString& vfxId, const QString& pairingKey) const;
    /// Cleans an effect and pools it, or destroys it when the pool will not have it. An effect that is
    /// already back is left alone.
    void Destroy(const Ref<CollectibleVfx>& vfx);

    /// Removes that share of the idle effects; how many went.
    int ClearViewPool(float percentageToClear);
    void ClearCache() { ClearViewPool(1); }
    void ConfigAddAppTemplate(GameConfig::AppName appName, const Ref<CollectibleVfxTemplateGroup>& group);
    void ClearAppTemplates() { appVFXTemplateGroups.Items().clear(); }
    int IdleCount() const { return objectPool ? objectPool->Count() : 0; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using Pool = MonoBehaviourPool<CollectibleVfx, int>;

    Ref<CollectibleVfx> CreateVfx(VfxTemplateType type, const QString& vfxId, const QString& pairingKey,
                                  const Ref<QObject>& parent, bool (*isWanted)(const CollectibleVfx&));
    Ref<CollectibleVfx> Copy(const ObjectTemplate& objectTemplate, const Ref<QObject>& parent);
    void OnVfxDestroyed(Ref<CollectibleVfx> vfx);

    /// The effects of every edition; a factory without it, warned of as it wakes, serves its editions' alone.
    AUTHORED_EXPECTED(CollectibleVfxTemplateGroup, commonVFXTemplateGroup);
    AUTHORED_LIST(CollectibleVfxAppTemplateGroup, appVFXTemplateGroups);
    AUTHORED_REF(SceneObject, objectPoolRoot);

    CollectibleVfxFactoryMap commonVfxMap;
    CollectibleVfxFactoryMap appVfxMap;
    std::optional<Pool> objectPool;
    /// Effects waiting in the pool, so that a second hand-back is recognised.
    QSet<const CollectibleVfx*> idle;
    TemplateTags templateTags;
    static inline Ref<CollectibleVfxFactory> instance;
};

} // namespace Vexlin::Collectibles
