/*
 * Fills and opens the two campaign popups and answers their buttons. Callers go through
 * CampaignPopups, which makes a popup from its template, has Show fill and activate it, and
 * returns it, or null if none could be made. From then on the popup's handlers take over: a link
 * closes it and navigates away, a reward tap may open the card screen, and accepting a store item
 * runs the caller's callback.
 */
#include "features/campaigns/presentation/CampaignPopups.h"

#include "core/analytics/AnalyticsManager.h"
#include "engine/typography/TextItem.h"
#include "features/campaigns/presentation/journey/JourneyRedeemablesView.h"
#include "features/campaigns/presentation/store/CampaignStorePanel.h"
#include "features/collection/presentation/detail/CollectibleDetailInitializationData.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "features/store/business/ProductDeepLinkLookup.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/deeplinks/DeepLinkButtonPanel.h"

namespace Vexlin::Campaigns {

// The handler is added here and not in Show, so that filling the popup again does not add it a
// second time.
void CampaignInfoPopup::Awake() {
    DisplayPopup::Awake();
    deepLinkButtonPanel->DeeplinkClicked.Add(this, &CampaignInfoPopup::OnDeeplinkClicked);
}

void CampaignInfoPopup::Show(const CampaignModelPtr& campaign,
                             const QList<Redemption::RedeemableDataPtr>& rewards,
                             bool allowCollectiblesGrouping, const QString& collectiblesCacheTag,
                             const QList<DeeplinkModel>& deeplinks, bool hasNegativeCriteria,
                             bool hasEmbeddedWheel) {
    // Campaign titles are the server's words: shown as plain text.
    titleText->SetText(campaign ? campaign->Name() : QString());
    // A null campaign leaves both texts empty; the rewards, notes and links are still filled in.
    descriptionText->SetText(campaign ? campaign->Description() : QString());
    // Not awaited, so the rest of the popup is set up without waiting for the list. The callback
    // is tied to this popup as its owner.
    redeemablesView->ShowRedeemableListAsync(
        rewards, allowCollectiblesGrouping, collectiblesCacheTag,
        OwnedCallback<int>(this, [this](int index) { OnRewardTapped(index); }));
    negativeCriteriaNote.SetActive(hasNegativeCriteria);
    arcadeNote.SetActive(hasEmbeddedWheel);
    QList<DeepLinkButtonPanel::LinkAndText> links;
    for (const DeeplinkModel& link : deeplinks) {
        links.append({link.Link(), link.Title()});
    }
    // The panel is filled first, and the number it returns decides whether it is seen: at 0 it is
    // switched off. The test uses that result, not the number of links passed in.
    deepLinkButtonPanel->Object()->SetActive(
        deepLinkButtonPanel->Show(links, Store::ProductDeepLinkLookup::Instance()) > 0);
    // Activated last, when the texts, notes and links are already in place.
    Object()->SetActive(true);
}

void CampaignInfoPopup::OnDeeplinkClicked(const QString& link) {
    AnalyticsManager::TrackEventMetadata("campaigns.link_clicked", {{"link", link}});
    AnalyticsManager::TrackEvent("campaigns.link_clicked");
    // Closed before navigating, so that the popup does not stay over the screen the link leads to.
    Close();
    DeepLinkManager::Navigate(link, DeepLinkSource::CAMPAIGNS);
}

// The card opens over the screens, so the popup goes with the tap.
Task<> CampaignInfoPopup::OnRewardTapped(int index) {
    const Ref<Redemption::RedeemableItemPanel> panel = redeemablesView->RedeemableItemPanel();
    // The list may show fewer cards than the reward holds.
    co_await panel->FetchAllDataFor({Redemption::RedeemableItemPanel::Kind::Collectible}, {});
    // The index is checked only now, against the models present after the fetch. If it names no
    // card, the popup stays open.
    if (CampaignPopups::OpenRewardCard(panel->CollectibleModels(), index)) {
        Close();
    }
}

// Cancelling goes straight to Close, so the caller's callback is not run and gets no word of the
// refusal.
void StoreItemInfoPopup::Awake() {
    DisplayPopup::Awake();
    acceptButton->OnClick.Add(this, &StoreItemInfoPopup::OnAccept);
    cancelButton->OnClick.Add(this, &StoreItemInfoPopup::Close);
}

// The product must not be null, because its name is read for the title. Show does not reset the
// answered flag, so a popup that has been accepted once cannot be accepted again by showing it
// anew.
void StoreItemInfoPopup::Show(const Store::ProductPtr& product, const Store::StoreItemPtr& storeItem,
                              const QString& productImageId, OwnedCallback<> accepted) {
    onAccepted = std::move(accepted);
    storeItemView->Initialize(product, storeItem, productImageId, {});
    storeItemView->SetTitle(product->Data().Name);
    Object()->SetActive(true);
}

void StoreItemInfoPopup::OnAccept() {
    // A second tap on the button must not run the callback again, which would accept the item
    // twice. The flag is set before anything else happens.
    if (answered) {
        return;
    }
    answered = true;
    // Copied to a local so that no member is read after Close, when the popup may be on its way
    // out. Closing first also means that whatever the callback opens does not meet this popup
    // still open.
    const OwnedCallback<> accepted = onAccepted;
    Close();
    if (accepted) {
        accepted();
    }
}

Ref<CampaignInfoPopup> CampaignPopups::InstantiateCampaignInfoPopup(
    const CampaignModelPtr& campaign, const QList<Redemption::RedeemableDataPtr>& rewards,
    bool allowCollectiblesGrouping, const QString& collectiblesCacheTag,
    const QList<DeeplinkModel>& deeplinks, bool hasNegativeCriteria, bool hasEmbeddedWheel) {
    const Ref<PopupManager> popups = PopupManager::Instance();
    // No popup manager leads to a null popup, so callers must test what they get back.
    const Ref<CampaignInfoPopup> popup =
        popups ? popups->InstantiateNamed<CampaignInfoPopup>(CampaignInfoPopup::PopupTemplate) : nullptr;
    if (popup) {
        popup->Show(campaign, rewards, allowCollectiblesGrouping, collectiblesCacheTag, deeplinks,
                    hasNegativeCriteria, hasEmbeddedWheel);
    }
    return popup;
}

Ref<StoreItemInfoPopup> CampaignPopups::InstantiateStoreItemInfoPopup(const Store::ProductPtr& product,
                                                                      const Store::StoreItemPtr& storeItem,
                                                                      const QString& productImageId,
                                                                      OwnedCallback<> accepted) {
    const Ref<PopupManager> popups = PopupManager::Instance();
    const Ref<StoreItemInfoPopup> popup =
        popups ? popups->InstantiateNamed<StoreItemInfoPopup>(StoreItemInfoPopup::PopupTemplate) : nullptr;
    // If no popup was made, the callback is dropped without being run, and the null result is the
    // only sign of it.
    if (popup) {
        popup->Show(product, storeItem, productImageId, std::move(accepted));
    }
    return popup;
}

bool CampaignPopups::OpenRewardCard(const QList<Collectibles::CollectibleModelPtr>& cards, int index) {
    // With three cards, 0 to 2 pass, while -1 and 3 return false before any navigation. An empty
    // list lets no index through.
    if (index < 0 || index >= cards.size()) {
        return false;
    }
    auto data = std::make_shared<CollectibleDetail::CollectibleDetailInitializationData>(
        CollectibleDetail::CollectibleDetailModeData::Default);
    // The whole list goes along with the starting index, not just the tapped card.
    data->CollectibleList = cards;
    data->startIndex = index;
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    LayoutDefinitions::GetLocalUserCollectibleDetailScreen(Value(data)));
    // True means that the navigation was requested; OnRewardTapped closes its popup on it.
    return true;
}

} // namespace Vexlin::Campaigns
