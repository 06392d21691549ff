/*
 * Fills a collector's row and relays the cells of two scroll views, listings and collectors, to
 * the screen that owns them. InitializeScrollViews decides which parts are visible and how many
 * cells each view gets; the scroll views then report cells by index and the relays pass them on.
 * Nothing here fetches or filters: a tap or a flipped toggle goes out through a callback or an
 * event.
 */
#include "features/trade/presentation/partners/TradePartnerViews.h"

#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/controls/Sprite.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "features/profile/business/ProfileViewModel.h"
#include "features/profile/presentation/ProfileHeaderView.h"
#include "ui/scroll/AutoScrollView.h"
#include "ui/scroll/SnapScrollView.h"

namespace Vexlin::Trade {

// A partner's row.

void TradePartnerItem::Awake() {
    // Subscribed here and not in Init, which only swaps the stored callback, so refilling a row
    // does not stack handlers.
    button->Clicked.Add(this, &TradePartnerItem::OnClicked);
}

void TradePartnerItem::Init(const Profile::ProfileModelPtr& partner, int partnerCollectibleAmount,
                            OwnedCallback<> callback) {
    const bool counted = partnerCollectibleAmount > 0;
    // With the default format a count of 3 reads "x3"; 0 or less hides both parts and empties the
    // text.
    tradeCountView.SetActive(counted);
    tradeCollectibleAmountText.SetActive(counted);
    tradeCollectibleAmountText.SetText(counted ? Format(collectibleAmountFormat, partnerCollectibleAmount)
                                               : QString());
    // Stored before the null check, so a row without a partner also drops the callback it had
    // before.
    onClicked = std::move(callback);
    // Emptied first, so a null partner leaves a blank header instead of the previous collector's.
    profile->InitAsEmpty();
    if (!partner) {
        friendIcon.SetActive(false);
        return;
    }
    const Profile::ProfileViewModel viewModel(partner.get());
    profile->SetProfile(viewModel, false);
    profile->ToggleFollowingImage(false);
    friendIcon.SetActive(viewModel.Following);
}

void TradePartnerItem::Unsubscribe() {
    onClicked = {};
}

void TradePartnerItem::OnClicked() {
    // The callback may give this row another partner: it runs from a copy.
    const OwnedCallback<> callback = onClicked;
    callback();
}

// A listing's row.

Event<>& TradeListingView::OnButtonClick() {
    return selectButton->Clicked;
}

// Listings and partners.

void PartnerListingView::Awake() {
    ShowToggle();
}

void PartnerListingView::OnEnable() {
    partnerScrollView->CellAdded.Add(this, &PartnerListingView::RelayAutoCellAdded);
    partnerScrollView->CellRemoved.Add(this, &PartnerListingView::RelayAutoCellRemoved);
    listingScrollView->CellAdded.Add(this, &PartnerListingView::RelaySnapCellAdded);
    followingToggleButton->Clicked.Add(this, &PartnerListingView::OnFollowingToggle);
}

void PartnerListingView::OnDisable() {
    // Enabling again subscribes again: the relays stop while the view is hidden.
    partnerScrollView->CellAdded.RemoveAll(this);
    partnerScrollView->CellRemoved.RemoveAll(this);
    listingScrollView->CellAdded.RemoveAll(this);
    followingToggleButton->Clicked.RemoveAll(this);
}

// Call this while the view is enabled, since cells made while the relays are off reach no
// listener. Without listings and with a count of 5, only the collectors show.
void PartnerListingView::InitializeScrollViews(const QList<TradeModelPtr>& tradeListings, int count) {
    const bool hasListings = !tradeListings.isEmpty();
    listingRoot->SetActive(hasListings);
    if (hasListings) {
        listingScrollView->Init(int(tradeListings.size()), 0, true, false);
    }
    const bool hasPartners = count > 0;
    partnerRoot->SetActive(hasPartners);
    if (hasPartners) {
        partnerScrollView->Clear();
        partnerScrollView->Init(count);
    }
    noTradesRoot->SetActive(!hasListings && !hasPartners);
}

void PartnerListingView::RelayAutoCellAdded(const Ref<AutoScrollCell>& cell, int index) {
    OnAutoCellAdded.Raise(cell, index);
}

void PartnerListingView::RelayAutoCellRemoved(const Ref<AutoScrollCell>& cell, int index) {
    OnAutoCellRemoved.Raise(cell, index);
}

void PartnerListingView::RelaySnapCellAdded(const Ref<SnapScrollCell>& cell, int index) {
    OnSnapCellAdded.Raise(cell, index);
}

void PartnerListingView::OnFollowingToggle() {
    // Flipped before the event goes out, so a listener that asks IsFollowingFilterActive reads the
    // new state.
    isFollowingToggleEnabled = !isFollowingToggleEnabled;
    ShowToggle();
    FollowingFilterButtonClicked.Raise(isFollowingToggleEnabled);
}

void PartnerListingView::ShowToggle() {
    const QUrl& sprite =
        isFollowingToggleEnabled ? followingToggleButtonActive : followingToggleButtonInactive;
    // A state without a sprite keeps the current picture and still takes its colour below.
    if (!sprite.isEmpty()) {
        followingToggleImage.SetSprite(Sprite::Load(sprite));
    }
    if (followingToggleImage) {
        followingToggleImage->SetColor(isFollowingToggleEnabled ? followingToggleButtonActiveColor
                                                                : followingToggleButtonInactiveColor);
    }
}

} // namespace Vexlin::Trade
