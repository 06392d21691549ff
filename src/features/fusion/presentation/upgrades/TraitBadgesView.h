#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectTemplate.h"

namespace Vexlin::Upgradeables {

/// One trait badge, in the look of the trait's rarity.
class TraitBadgeView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(int rarityIndex);
    void Hide() { SetActive(false); }

private:
    /// One look for each rarity index.
    AUTHORED_LIST(SceneObject, badge);
    AUTHORED_REQUIRED(SceneObject, unknownBadge);
};

/// A row of trait badges, one per rarity index given; it uses the badges placed in advance first, then copies
/// of its template, which it keeps for later calls.
class TraitBadgesView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const QList<int>& rarityIndices);
    void Hide() { SetActive(false); }

protected:
    void Awake() override;

private:
    AUTHORED_TEMPLATE(badgeViewTemplate);
    AUTHORED_LIST(TraitBadgeView, badgeViews);
    AUTHORED_EXPECTED(SceneObject, container);

    QList<Ref<TraitBadgeView>> pooledBadgeViews;
};

} // namespace Vexlin::Upgradeables
