#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "engine/events/OwnedCallback.h"
#include "features/campaigns/data/CampaignModels.h"
#include "features/store/data/StoreModels.h"
#include "ui/popups/info/DisplayPopup.h"

namespace Vexlin {
class ButtonPresenter;
class DeepLinkButtonPanel;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Campaigns {

class CampaignStoreItemView;
class JourneyRedeemablesView;

/// A campaign's name and description, all it can give, notes on its special content, and where its
/// requirements are met.
class CampaignInfoPopup : public DisplayPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto PopupTemplate = "CampaignInfoPopupTemplate";

    void Show(const CampaignModelPtr& campaign, const QList<Redemption::RedeemableDataPtr>& rewards,
              bool allowCollectiblesGrouping, const QString& collectiblesCacheTag,
              const QList<DeeplinkModel>& deeplinks, bool hasNegativeCriteria, bool hasEmbeddedWheel);

protected:
    void Awake() override;

private:
    void OnDeeplinkClicked(const QString& link);
    /// Opens the tapped card among the reward's cards, in the collector's own card detail.
    Task<> OnRewardTapped(int index);

    AUTHORED_REQUIRED(TextItem, titleText);
    AUTHORED_REQUIRED(TextItem, descriptionText);
    AUTHORED_REQUIRED(JourneyRedeemablesView, redeemablesView);
    AUTHORED_REF(SceneObject, negativeCriteriaNote);
    AUTHORED_REF(SceneObject, arcadeNote);
    AUTHORED_REQUIRED(DeepLinkButtonPanel, deepLinkButtonPanel);
};

/// A campaign store item shown once more, with buttons to buy it or not.
class StoreItemInfoPopup : public DisplayPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto PopupTemplate = "StoreItemInfoPopupTemplate";

    void Show(const Store::ProductPtr& product, const Store::StoreItemPtr& storeItem,
              const QString& productImageId, OwnedCallback<> accepted);

protected:
    void Awake() override;

private:
    void OnAccept();

    AUTHORED_REQUIRED(CampaignStoreItemView, storeItemView);
    AUTHORED_REQUIRED(ButtonPresenter, acceptButton);
    AUTHORED_REQUIRED(ButtonPresenter, cancelButton);

    OwnedCallback<> onAccepted;
    bool answered = false;
};

/// The campaign popups' entry points.
struct CampaignPopups {
    static Ref<CampaignInfoPopup> InstantiateCampaignInfoPopup(
        const CampaignModelPtr& campaign, const QList<Redemption::RedeemableDataPtr>& rewards,
        bool allowCollectiblesGrouping, const QString& collectiblesCacheTag,
        const QList<DeeplinkModel>& deeplinks, bool hasNegativeCriteria, bool hasEmbeddedWheel);
    static Ref<StoreItemInfoPopup> InstantiateStoreItemInfoPopup(const Store::ProductPtr& product,
                                                                 const Store::StoreItemPtr& storeItem,
                                                                 const QString& productImageId,
                                                                 OwnedCallback<> accepted);
    /// Opens a reward's card among the others, in the collector's own card detail; false for an index that
    /// names none.
    static bool OpenRewardCard(const QList<Collectibles::CollectibleModelPtr>& cards, int index);
};

} // namespace Vexlin::Campaigns
