#pragma once

#include "engine/objects/Component.h"
#include "features/redemption/business/RedeemableItemData.h"
#include "features/redemption/data/Redeemable.h"

namespace Vexlin {
class TextItem;
} // namespace Vexlin

namespace Vexlin::Store {

class IconWithCount;
class SetTokensView;

/// The summary above a product's contents: how many cards, coins, gems, experience points and avatars it
/// gives, and the set tokens of each set.
class DPMProductScrollHeader : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;
    using ItemList = QList<std::shared_ptr<Redemption::RedeemableItemData>>;

    /// True when cards, gems, coins or experience points show; avatars and set tokens do not count.
    bool Show(const Redemption::Redeemable* redeemable, const ItemList& itemData);
    void Hide();
    void HideSetTokens();

private:
    void ShowSetTokens(const StringMap<int>& tokens);

    AUTHORED_REF(TextItem, headerText);
    AUTHORED_EXPECTED(IconWithCount, collectiblesWithCount);
    AUTHORED_EXPECTED(IconWithCount, gemsIconWithCount);
    AUTHORED_EXPECTED(IconWithCount, coinsIconWithCount);
    AUTHORED_EXPECTED(IconWithCount, xpIconWithCount);
    AUTHORED_EXPECTED(IconWithCount, avatarIconWithCount);
    AUTHORED_REF(SceneObject, setTokensRoot);
    AUTHORED_TEMPLATE(setTokensViewTemplate);

    QList<Ref<SetTokensView>> setTokensViewPool;
};

} // namespace Vexlin::Store
