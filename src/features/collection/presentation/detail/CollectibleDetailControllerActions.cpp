/*
 * Takes the shown card out of the detail screen: into a trade, to the store, into a timeline post
 * or to outside sharing. The actions start from the card in collectibleDetailModel and go no
 * further when it is null. They share one share shelf, which sharing outside toggles and which
 * trade and store hide first. Destinations open through the Navigator or the store manager, and
 * each action is tracked twice, with metadata and by name alone.
 */
#include "features/collection/presentation/detail/CollectibleDetailController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "features/profile/business/ProfileManager.h"
#include "features/sharing/presentation/ShareToSocialBlock.h"
#include "features/store/business/StoreManager.h"
#include "features/trade/presentation/TradeScreens.h"
#include "features/trade/presentation/table/TradeDetailInitializationData.h"
#include "ui/layout/LayoutTemplate.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/NavigationPorts.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::CollectibleDetail {

namespace {

constexpr auto DynamicStoreCollectibleType = "card";
constexpr auto TradeGuestFeature = "card_detail_view_trade_button_clicked";
constexpr float CardLockedSeconds = 1;

} // namespace

// The shelf is hidden before the checks, so it closes even when the trade is then refused. The
// checks run in order and the first that applies ends the press, so a guest who presses on a
// locked card meets the guest popup and not the locked message.
void CollectibleDetailController::OnTrade() {
    shareBlock.SetActive(false);
    if (PopupManager::TradesLockedPopup()) {
        return;
    }
    // The port is a function that may be unset, hence the test before the call. A true result
    // means the press ends here.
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
    // The task is not awaited, so the press returns while a profile may still be loading.
    OpenTradeAsync(card);
}

// The card is taken by value because the coroutine can outlive the caller's variable. After the
// await only locals are read, so a swipe in the meantime cannot change which card is traded.
Task<> CollectibleDetailController::OpenTradeAsync(CollectibleModelPtr card) {
    const auto profiles = Profile::ProfileManager::Instance();
    const QString me = profiles ? profiles->ProfileId() : QString();
    // Targeted needs a known owner other than the user. With owner "A" and user "B" the trade goes
    // to A; with owner "B", an empty owner or no profile manager the blind branch runs.
    if (profiles && !ownerProfileId.isEmpty() && ownerProfileId != me) {
        // Another collector's card is asked for in a trade to its owner.
        const QString owner = ownerProfileId;
        // A null partner opens no screen, yet the click is still tracked below.
        if (const Profile::ProfileModelPtr partner = co_await profiles->FetchProfile(owner, false)) {
            // The card sits on the first side, and the first id names its holder: the owner here,
            // the user in the blind trade below.
            auto info = std::make_shared<Trade::ModifiableTradeInfo>(
                Trade::TradeSide{{card, 1}}, Trade::TradeSide(), owner, me, partner,
                Trade::TradeTargetType::Targeted, false, nullptr);
            Navigator::Url()->NavigateToUrl(
                Navigator::LayoutMiddleMain,
                LayoutDefinitions::GetLocalUserTradeDetailScreen(
                    std::make_shared<Trade::TradeDetailInitializationData>(
                        std::make_shared<Trade::TradeModel>(info), false, std::nullopt, true)));
        }
    } else {
        // One's own card: others who hold it are found for a trade.
        auto info = std::make_shared<Trade::ModifiableTradeInfo>(
            Trade::TradeSide{{card, 1}}, Trade::TradeSide(), me, QString(), nullptr,
            Trade::TradeTargetType::Blind, false, nullptr);
        const auto trade = std::make_shared<Trade::TradeModel>(info);
        // One flag picks both the data type and the screen overload. Keep the two choices in step,
        // since each screen is handed the data built for the same flag value.
        const bool improved = GameConfig::HasTradeImprovementsFor(GameConfig::Bundle());
        const Value data =
            improved
                ? Value(std::make_shared<Trade::TradeStartInitializationData>(trade, Trade::TradeMode::Blind))
                : Value(std::make_shared<Trade::BlindTradeInitializationData>(trade));
        Navigator::Url()->NavigateToUrl(
            Navigator::LayoutMiddleMain,
            improved
                ? Trade::TradeScreens::GetTradeScreen(Trade::TradeMode::Blind, data,
                                                      LayoutTemplate::NewNavigationTopSectionHiddenOverride(),
                                                      QString("Common/Back"), true)
                : Trade::TradeScreens::GetTradeScreen(Trade::TradeMode::Blind, data, DisplayMode::Small,
                                                      std::nullopt, false));
    }
    const QString event = "card.clicked_trade_menu";
    AnalyticsManager::TrackEventMetadata(event, {{"card_id", card->Id()}});
    AnalyticsManager::TrackEvent(event);
}

// The choice popup appears only when the model allows the timeline, a registered and verified
// profile exists and the port is set; otherwise the press shares outside at once. The null test on
// the profile must stay ahead of the call on it.
void CollectibleDetailController::OnShare() {
    const Profile::ProfileModelPtr profile = Profile::ProfileManager::CurrentProfile();
    if (!collectibleDetailModel.allowedShareToCollectorTimeline || !profile ||
        !profile->RegisteredAndVerified() || !CollectibleDetailPorts::TimelinePostScreen) {
        ShareCollectibleOutside();
        return;
    }
    PopupManager::Instance()->InstantiateButtonListPopup(
        {I2Loc::Get("CollectorTimeline/SHARE_ON_TIMELINE"), I2Loc::Get("CollectorTimeline/SHARE_OUTSIDE")},
        {this,
         [this](int choice) {
             // Read when the user chooses, not when the popup opened, so it is the card shown at
             // that moment.
             const CollectibleModelPtr active = collectibleDetailModel.ActiveCardModel;
             if (!active) {
                 return;
             }
             // The index follows the order of the labels above: 0 is the timeline, and any other
             // value goes outside.
             if (choice == 0) {
                 ShareCollectibleToTimeline(active);
             } else {
                 ShareCollectibleOutside();
             }
         }},
        PopupCallback());
}

void CollectibleDetailController::ShareCollectibleToTimeline(const CollectibleModelPtr& card) {
    if (!card || !CollectibleDetailPorts::TimelinePostScreen) {
        return;
    }
    // Copied now because the callback runs once a post is created, when another card may be on
    // display.
    const QString cardId = card->Id();
    const QString cardName = card->FullName();
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        CollectibleDetailPorts::TimelinePostScreen(
            card, {this, [cardId, cardName](const TimelineSharedPost& post) {
                       const QString event = "collector_timeline.cdv.post_added";
                       AnalyticsMetadata metadata{{"collectibles_mode", post.Type.toLower()},
                                                  {"post_id", post.PostId},
                                                  {"comment", post.Comment}};
                       if (ConfigManager::Get<bool>(ConfigSection::Config,
                                                    "CollectorTimelineCollectiblesAnalytics", true)) {
                           // Ids "a" and "b" are sent as "a;b".
                           metadata.Set("added_collectibles", post.CardIds.join(";"));
                       }
                       AnalyticsManager::TrackEventMetadata(event, metadata);
                       AnalyticsManager::TrackEvent(event);
                       // The post need not still hold the card it started with, so the message is
                       // shown only if its id is among the post's cards.
                       if (post.CardIds.contains(cardId)) {
                           QString text =
                               I2Loc::Get("CollectorTimeline/MSG_COLLECTIBLE_ADDED_TO_TIMELINE_TEMPLATE");
                           text.replace("{0}", cardName);
                           PopupManager::Instance()->ShowPassive(text, 2);
                       }
                   }}));
    // Tracked as the post screen opens, whether or not a post follows.
    const QString event = "card.add_to_new_timeline_post_clicked";
    AnalyticsManager::TrackEventMetadata(event, {{"collection_id", cardId}});
    AnalyticsManager::TrackEvent(event);
}

// Toggles the shelf: one press shows it, the next hides it. Without a shelf or a card nothing
// happens and nothing is tracked.
void CollectibleDetailController::ShareCollectibleOutside() {
    const CollectibleModelPtr card = collectibleDetailModel.ActiveCardModel;
    if (!shareBlock || !card) {
        return;
    }
    // The model gives the player's address of the card's video, or nothing for a card without one.
    const QString video =
        card->GetPropertyFieldValue(Collectibles::CollectibleModel::Property::Video).ToString();
    // The data is renewed on every press, before the toggle, so a shelf that opens carries the
    // current card.
    shareBlock->InitShareData(
        Sharing::SocialShareData(card, video, Sharing::SocialSharePlatform::OTHER, card->OwnerProfileID));
    // Tracking follows either way, so a press that hides the shelf counts as a click too.
    shareBlock->Object()->SetActive(!shareBlock->Object()->IsActive());
    const QString event = "collectible.share.clicked";
    AnalyticsManager::TrackEventMetadata(event, {{"collectible.definition.id", card->Identifier()}});
    AnalyticsManager::TrackEvent(event);
}

void CollectibleDetailController::OnFindInStore() {
    shareBlock.SetActive(false);
    const CollectibleModelPtr card = collectibleDetailModel.ActiveCardModel;
    if (!card) {
        return;
    }
    if (const auto store = Store::StoreManager::Instance()) {
        // A card may have no set; the store then gets an empty set id with the card's id.
        const auto& set = card->Set();
        store->OpenDynamicStore(DynamicStoreCollectibleType, {card->Id()}, set ? set->SetId : QString());
    }
    const QString event = "card.clicked_dynamic_store";
    // Runs even without a store manager. An owned count of 0 is sent as "False", 1 or more as
    // "True".
    AnalyticsManager::TrackEventMetadata(
        event, {{"is_owned_card", card->MyOwnedCount() > 0 ? "True" : "False"}, {"card_id", card->Id()}});
    AnalyticsManager::TrackEvent(event);
}

} // namespace Vexlin::CollectibleDetail
