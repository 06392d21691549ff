#include "features/collection/presentation/detail/CollectibleDetailController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "features/sharing/presentation/ShareToSocialBlock.h"
#include "features/store/business/StoreManager.h"
#include "ui/navigation/NavigationPorts.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::CollectibleDetail {

namespace {

constexpr auto DynamicStoreCollectibleType = "card";
constexpr auto TradeGuestFeature = "card_detail_view_trade_button_clicked";
constexpr float CardLockedSeconds = 1;

} // namespace

void CollectibleDetailController::OnTrade() {
    if (PopupManager::TradesLockedPopup()) {
        return;
    }
    if (NavigationPorts::ShowGuestPopup && NavigationPorts::ShowGuestPopup(TradeGuestFeature)) {
        return;
    }
    // Before the first card has arrived there is nothing to trade.
    const CollectibleModelPtr card = collectibleDetailModel.ActiveCardModel;
    if (!card) {
        return;
    }
    if (card->Locked) {
        if (const Ref<PopupManager> popups = PopupManager::Instance()) {
            popups->ShowPassive(I2Loc::Get("Cards/Card Locked"), CardLockedSeconds);
        }
        return;
    }
    // The trade table and its analytics come with trading, which has no screens yet.
}

void CollectibleDetailController::OnShare() {
    const CollectibleModelPtr card = collectibleDetailModel.ActiveCardModel;
    if (!shareBlock || !card) {
        return;
    }
    shareBlock->InitShareData(Sharing::SocialShareData(
        card, card->Video(), Sharing::SocialSharePlatform::OTHER, card->OwnerProfileID));
    shareBlock->Object()->SetActive(!shareBlock->Object()->IsActive());
}

void CollectibleDetailController::OnFindInStore() {
    const CollectibleModelPtr card = collectibleDetailModel.ActiveCardModel;
    if (!card) {
        return;
    }
    if (const auto store = Store::StoreManager::Instance()) {
        const auto& set = card->Set();
        store->OpenDynamicStore(DynamicStoreCollectibleType, {card->Id()}, set ? set->SetId : QString());
    }
    const QString event = "card.clicked_dynamic_store";
    AnalyticsManager::TrackEventMetadata(
        event, {{"is_owned_card", card->MyOwnedCount() > 0 ? "True" : "False"}, {"card_id", card->Id()}});
    AnalyticsManager::TrackEvent(event);
}

} // namespace Vexlin::CollectibleDetail
