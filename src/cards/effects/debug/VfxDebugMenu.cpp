/*
 * Rebuilds the page when it is enabled and after the pools are emptied: the old rows go, one row
 * is made for each celebration id the factory lists, and the card effect factory supplies the idle
 * count. Both factories are looked up at each use and may be absent, which leaves the lists empty
 * and the count at 0.
 */
#include "cards/effects/debug/VfxDebugMenu.h"

#include "cards/effects/creation/CollectibleVfxFactory.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"

namespace Vexlin::Collectibles {

void VfxDebugContainer::Show(const QString& templateId, const QStringList& overrideKeys) {
    title->SetText(templateId);
    detail->SetText(overrideKeys.isEmpty() ? I2Loc::Get("Debug/VFX_NO_VARIANTS")
                                           : I2Loc::Get("Debug/VFX_VARIANTS", {overrideKeys.join(", ")}));
}

void VfxDebugMenu::Awake() {
    clearButton->Clicked.Add(this, &VfxDebugMenu::ClearPools);
}

void VfxDebugMenu::Refresh() {
    ShowKind(CelebrationFxTemplateType::Reveal, revealList);
    ShowKind(CelebrationFxTemplateType::Parallel, parallelList);
    const auto cardEffects = CollectibleVfxFactory::Instance();
    pooled->SetText(I2Loc::Get("Debug/VFX_POOLED", {cardEffects ? cardEffects->IdleCount() : 0}));
}

void VfxDebugMenu::ClearPools() {
    if (const auto celebrations = CelebrationFxFactory::Instance()) {
        celebrations->ClearCache();
    }
    if (const auto cardEffects = CollectibleVfxFactory::Instance()) {
        cardEffects->ClearCache();
    }
    // The count is a text set once, so it has to be written again after the caches are cleared.
    Refresh();
}

void VfxDebugMenu::ShowKind(CelebrationFxTemplateType type, const Ref<SceneObject>& list) {
    // Old rows go before the factory is looked up, so without a factory the list ends empty
    // instead of showing stale ids.
    for (const Ref<SceneObject>& row : list->Children()) {
        Destroy(row);
    }
    const auto factory = CelebrationFxFactory::Instance();
    if (!factory) {
        return;
    }
    for (const QString& id : factory->TemplateIds(type)) {
        rowTemplate.Instantiate<VfxDebugContainer>(list)->Show(id, factory->OverrideKeys(type, id));
    }
}

} // namespace Vexlin::Collectibles
