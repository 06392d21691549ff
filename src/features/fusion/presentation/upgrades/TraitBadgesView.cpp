/*
 * Shows a row of trait badges, each in the look of its rarity. A call to Show on the row first
 * hides the badges of the previous call, then takes for each position the badge placed there, a
 * pooled copy, or a new copy that joins the pool.
 */
#include "features/fusion/presentation/upgrades/TraitBadgesView.h"

namespace Vexlin::Upgradeables {

void TraitBadgeView::Show(int rarityIndex) {
    SetActive(true);
    // A negative index means that the rarity is not known; it ends at the unknown badge, as does
    // an empty entry in the list.
    Ref<SceneObject> chosen = rarityIndex >= 0 ? badge[rarityIndex] : Ref<SceneObject>();
    if (!chosen) {
        chosen = unknownBadge.GetRef();
    }
    // Objects are compared, not positions, so one object listed for two rarities stays on for
    // either.
    for (const Ref<SceneObject>& look : badge) {
        if (look) {
            look->SetActive(look == chosen);
        }
    }
    unknownBadge->SetActive(unknownBadge.GetRef() == chosen);
}

void TraitBadgesView::Awake() {
    Component::Awake();
    // Without a container the copies go under the row itself, so the row still shows them.
}

void TraitBadgesView::Show(const QList<int>& rarityIndices) {
    SetActive(true);
    for (const Ref<TraitBadgeView>& pooled : pooledBadgeViews) {
        if (pooled) {
            pooled->Hide();
        }
    }
    for (const Ref<TraitBadgeView>& placed : badgeViews) {
        if (placed) {
            placed->Hide();
        }
    }
    if (!badgeViewTemplate) {
        return;
    }
    // Counts pooled copies used in this call, not positions: with two placed badges and four
    // rarities, positions 2 and 3 take copies 0 and 1.
    int inUse = 0;
    for (int position = 0; position < rarityIndices.size(); ++position) {
        if (const Ref<TraitBadgeView> placed = badgeViews[position]) {
            placed->Show(rarityIndices[position]);
            continue;
        }
        if (inUse < pooledBadgeViews.size() && pooledBadgeViews[inUse]) {
            pooledBadgeViews[inUse++]->Show(rarityIndices[position]);
            continue;
        }
        const Ref<QObject> parent = container ? Ref<QObject>(container.GetRef()) : Ref<QObject>(Object());
        const Ref<TraitBadgeView> copy = badgeViewTemplate.Instantiate<TraitBadgeView>(parent);
        // A failed copy leaves its position without a badge, and the loop goes on to the next.
        if (!copy) {
            continue;
        }
        copy->Show(rarityIndices[position]);
        pooledBadgeViews.append(copy);
        ++inUse;
    }
}

} // namespace Vexlin::Upgradeables
