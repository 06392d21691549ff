#pragma once

#include "cards/effects/celebration/CelebrationFx.h"
#include "cards/effects/celebration/CelebrationFxTemplateGroup.h"
#include "engine/records/OrderedMap.h"
#include "ui/pools/MonoBehaviourPool.h"
#include "ui/pools/TemplateTags.h"

namespace Vexlin::Collectibles {

enum class CelebrationFxTemplateType { Reveal = 0, Parallel = 1 };

/// Celebration templates by kind and id: a default for each id, and variants by override key.
class CelebrationFxFactoryMap {
public:
    using Reference = VexlinAssetReference<ObjectTemplate>;

    void Clear() { templateTypeMaps.clear(); }
    void ExtractTemplates(CelebrationFxTemplateType type, const QList<Ref<CelebrationFxTemplate>>& templates);
    bool HasTemplate(CelebrationFxTemplateType type, const QString& templateId) const;
    std::optional<Reference> TryGetVfx(CelebrationFxTemplateType type, const QString& templateId,
                                       const QString& overrideKey) const;
    QStringList GetKeysOfType(CelebrationFxTemplateType type) const;
    QStringList GetOverrideKeysOfType(CelebrationFxTemplateType type, const QString& templateId) const;

private:
    struct TemplateMap {
        std::optional<Reference> celebrationFx;
        StringMap<Reference> overrideCelebrationFxMap;
    };
    const TemplateMap* Find(CelebrationFxTemplateType type, const QString& templateId) const;

    QHash<CelebrationFxTemplateType, StringMap<TemplateMap>> templateTypeMaps;
};

/// Makes the celebrations around revealed cards: a reveal by the card's "celebration_effects" or "default", a
/// parallel one by the parallel's name. The running edition's templates come first, then the common ones;
/// returned celebrations wait in a pool for the next card.
class CelebrationFxFactory : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    static constexpr auto DEFAULT_CELEBRATION_KEY = "default";

    static Ref<CelebrationFxFactory> Instance() { return instance; }

    void InitializeTemplates();
    bool HasTemplate(CelebrationFxTemplateType type, const QString& templateId) const;
    ObjectTemplate GetTemplate(CelebrationFxTemplateType type, const QString& templateId,
                               const QString& overrideKey) const;
    Ref<CelebrationFx> Create(CelebrationFxTemplateType type, const QString& templateId,
                              const QString& overrideKey, const Ref<QObject>& parent);
    void Destroy(const Ref<CelebrationFx>& vfx);
    void ClearCache();
    /// The ids of one kind, the running edition's first, each once.
    QStringList TemplateIds(CelebrationFxTemplateType type) const;
    /// The override keys that one id has in the running edition or in common.
    QStringList OverrideKeys(CelebrationFxTemplateType type, const QString& templateId) const;
    void ConfigAddAppTemplate(GameConfig::AppName appName, const Ref<CelebrationFxTemplateGroup>& group);
    void ClearAppTemplates() { appVFXTemplateGroups.Items().clear(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Ref<CelebrationFx> Copy(const ObjectTemplate& objectTemplate, const Ref<QObject>& parent,
                            const QString& templateId, const QString& overrideKey) const;
    static void File(CelebrationFxFactoryMap& map, const Ref<CelebrationFxTemplateGroup>& group);

    AUTHORED_EXPECTED(CelebrationFxTemplateGroup, commonVFXTemplateGroup);
    AUTHORED_LIST(CelebrationFxAppTemplateGroup, appVFXTemplateGroups);
    AUTHORED_REF(SceneObject, objectPoolRoot);

    CelebrationFxFactoryMap commonVfxMap;
    CelebrationFxFactoryMap appVfxMap;
    std::optional<MonoBehaviourPool<CelebrationFx, int>> celebrationFxPool;
    QSet<const CelebrationFx*> idle;
    TemplateTags templateTags;
    static inline Ref<CelebrationFxFactory> instance;
};

} // namespace Vexlin::Collectibles
