/*
 * Shows one timeline post in a cell that lists reuse for different posts. Show fills the cell,
 * ShowLoading puts it in a waiting state and Hide empties it; the buttons raise events with
 * whatever post the cell holds at that moment. The item row depends on how far the cell is
 * unfolded: ItemRowMaximum decides how many items fit, and OnLevelChanged refills the row when
 * that number changes. Posts of the regular kind unfold in place, while other kinds open their
 * details.
 */
#include "features/feed/presentation/timeline/CollectorTimelinePostView.h"

#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/text/Format.h"
#include "engine/typography/RichText.h"
#include "engine/typography/TextItem.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileHeaderView.h"
#include "features/profile/presentation/UpdateProfileButton.h"
#include "features/profile/presentation/likes/LikeButton.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "ui/enhanceables/TransitionEnhanceable.h"
#include "ui/utility/UIUtility.h"
#include "ui/widgets/panels/EnhanceablePanel.h"

namespace Vexlin::Feed {
namespace {

// Without a profile manager the post counts as someone else's, so it gets the ordinary like and
// trade buttons.
bool IsOwn(const ITimelinePostInfo& post) {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles && post.ProfileId() == profiles->ProfileId();
}

} // namespace

// Attached once for the life of the cell. The handlers read data when clicked, not when attached,
// so they follow the cell from post to post.
void CollectorTimelinePostView::Awake() {
    seeDetailsButton->Clicked.Add(this, &CollectorTimelinePostView::SeeDetails);
    selectButton->Clicked.Add(this, &CollectorTimelinePostView::SeeDetails);
    menuButton->Clicked.Add(this, [this] {
        if (data) {
            OpenMenuSelected.Raise(data);
        }
    });
    tradeButton->Clicked.Add(this, [this] {
        if (data) {
            TradeSelected.Raise(data);
        }
    });
    overlayButton->Clicked.Add(this, &CollectorTimelinePostView::OnOverlayTapped);
    likeButton->Clicked.Add(this, [this](const Ref<Profile::LikeButton>&, bool liked) {
        LikeClicked.Raise(Ref<CollectorTimelinePostView>(this), data, liked);
    });
    likeButton->CounterClicked.Add(this, [this](const Ref<Profile::LikeButton>&) {
        LikeCounterClicked.Raise(Ref<CollectorTimelinePostView>(this), data);
    });
    // The two events are not symmetrical: listeners hear true when unfolding starts, but false
    // only once folding has finished.
    enhanceablePanel->OnMaximize.Add(
        this, [this] { Expanding.Raise(Ref<CollectorTimelinePostView>(this), data, true); });
    enhanceablePanel->OnMinimizeComplete.Add(
        this, [this] { Expanding.Raise(Ref<CollectorTimelinePostView>(this), data, false); });
    if (transitionEnhanceable) {
        transitionEnhanceable->OnEnhance.Add(this, &CollectorTimelinePostView::OnLevelChanged);
    }
    // Inactive until Show has items for it; OnLevelChanged relies on this and ignores level
    // changes while the panel is off.
    redeemableItemPanel->Object()->SetActive(false);
}

void CollectorTimelinePostView::OnDestroy() {
    profileHeaderView->Cleanup();
}

void CollectorTimelinePostView::SeeDetails() {
    if (data) {
        SeeDetailsSelected.Raise(data);
    }
}

void CollectorTimelinePostView::Show(const TimelinePostPtr& post, const QString& cacheTag) {
    // A recycled cell never opens expanded on another post.
    if (data && !enhanceablePanel->Minimized() && (!post || data->Id() != post->Id())) {
        Hide();
    }
    Object()->SetActive(true);
    data = post;
    collectiblesCacheTag = cacheTag;
    SetLoadingIndicatorVisible(false);
    if (!data) {
        timeText->SetText("-");
        postText->SetText("-");
        listTypeText->SetText("-");
        listTypeText->Object()->SetActive(false);
        profileHeaderView->SetProfile(std::nullopt, false);
        updateProfileButton->Init(QString());
        UpdateButtons();
        redeemableItemPanel->Object()->SetActive(false);
        return;
    }
    // Made on first use and refilled for each later post, so every field shown in the header has
    // to be set here; one left out would still show the previous post's value.
    if (!profileViewModel) {
        profileViewModel = Profile::ProfileViewModel::Own();
    }
    profileViewModel->Id = data->ProfileId();
    profileViewModel->SetUsername(data->UserName());
    profileViewModel->AvatarId = data->AvatarId();
    profileViewModel->TradeScore = data->TradeScore();
    profileViewModel->CollectionScore = data->CollectionScore();
    profileHeaderView->SetProfile(profileViewModel, false);
    updateProfileButton->Init(data->ProfileId());
    UpdateButtons();
    timeText->SetText(UIUtility::FormatToDateAndTimeEST(data->CreateTime()));
    // Others' words are shown as written.
    postText->SetText(RichText::Escape(data->Text()));
    // Stays empty if no authored entry matches the post's type, and the label is then hidden.
    QString term;
    for (const Ref<TimelineListTypeInfo>& info : listTypeInfoList) {
        if (info && TimelinePostInfoType(info->listType) == data->Type()) {
            term = info->nameTerm;
            break;
        }
    }
    listTypeText->Object()->SetActive(!term.isEmpty());
    if (!term.isEmpty()) {
        listTypeText->SetText(I2Loc::Get(term));
    }
    const std::optional<QList<ItemPtr>> items = data->Items();
    if (items && !items->isEmpty()) {
        // Must be set before ShowRedeemableItems, which works out the number of hidden items from
        // it.
        shownMaximum = ItemRowMaximum();
        redeemableItemPanel->SetMaxItems(shownMaximum);
        redeemableItemPanel->Object()->SetActive(true);
        ShowRedeemableItems();
    } else {
        redeemableItemPanel->Object()->SetActive(false);
    }
}

// When folded, a post with more items than the threshold shows one fewer than the threshold. With
// a threshold of 5, a total of 5 shows all 5, while a total of 8 shows 4 and the overlay text
// counts the other 4. An unknown total is treated as fitting.
int CollectorTimelinePostView::ItemRowMaximum() const {
    // Without a folding row, the row stays collapsed.
    if (transitionEnhanceable && transitionEnhanceable->Level() >= 1) {
        return maxCollectibleCount;
    }
    const std::optional<int> total = data ? data->TotalNumber() : std::nullopt;
    return total && *total > maxCollectibleCountToExpand ? maxCollectibleCountToExpand - 1
                                                         : maxCollectibleCountToExpand;
}

void CollectorTimelinePostView::OnLevelChanged(float) {
    if (!data || !redeemableItemPanel->Object()->IsActive()) {
        return;
    }
    const int maximum = ItemRowMaximum();
    // The level passes through many values while the cell unfolds, but the maximum changes only on
    // crossing 1. Comparing first avoids rebuilding the row at each step.
    if (maximum != shownMaximum) {
        shownMaximum = maximum;
        redeemableItemPanel->SetMaxItems(maximum);
        ShowRedeemableItems();
    }
}

void CollectorTimelinePostView::ShowRedeemableItems() {
    const std::optional<QList<ItemPtr>> items = data ? data->Items() : std::nullopt;
    if (!items || items->isEmpty()) {
        return;
    }
    const std::optional<int> total = data->TotalNumber();
    // With a total of 8 and a maximum of 4 the template gets 4. The text is empty when the total
    // is unknown or everything fits.
    collectiblesOverlayText->SetText(total && shownMaximum < *total
                                         ? Format(collectiblesOverlayTemplate, *total - shownMaximum)
                                         : QString());
    Redemption::RedeemableItemPanel::ItemList views;
    for (const ItemPtr& item : *items) {
        if (item) {
            views.append(std::make_shared<Redemption::RedeemableItemViewData>(*item));
        }
    }
    const bool sharedList = data->Type() != TimelinePostInfoType::Regular;
    OwnedCallback<int> onTap;
    // For kinds other than regular, a tap on an item opens the post's details and the tap
    // terminator is switched on. Regular posts pass an empty callback.
    if (sharedList) {
        onTap = {this, [this](int) { SeeDetails(); }};
    }
    redeemableItemPanel->Init(views, true, collectiblesCacheTag, onTap);
    redeemableItemsTapTerminator->SetActive(sharedList);
}

void CollectorTimelinePostView::UpdateButtons() {
    const std::optional<QList<ItemPtr>> items = data ? data->Items() : std::nullopt;
    bool expandable = false;
    if (data && data->Type() == TimelinePostInfoType::Regular && items && !items->isEmpty()) {
        const std::optional<int> total = data->TotalNumber();
        // A threshold below 1 makes any regular post with items expandable; otherwise the total
        // must be known and exceed the threshold.
        expandable = maxCollectibleCountToExpand < 1 || (total && *total > maxCollectibleCountToExpand);
    }
    // The user's own post cannot be liked or traded: the like button is read-only and appears,
    // together with the footer, from the first like on. Without a post the like button is hidden,
    // while the trade button stays visible but its handler does nothing.
    if (data && IsOwn(*data)) {
        const bool liked = data->LikeCount() >= 1;
        likeButton->Object()->SetActive(liked);
        footer->SetActive(liked);
        if (liked) {
            likeButton->Show(data->Liked(), data->LikeCount(), Profile::ExtendedLikeButtonState::READ_ONLY,
                             data->RecentLikeProfileId(), data->RecentLikeName(), data->RecentLikeAvatarId());
        }
        tradeButton->Object()->SetActive(false);
    } else {
        likeButton->Object()->SetActive(bool(data));
        if (data) {
            likeButton->Show(data->Liked(), data->LikeCount(), Profile::ExtendedLikeButtonState::REGULAR,
                             data->RecentLikeProfileId(), data->RecentLikeName(), data->RecentLikeAvatarId());
        }
        tradeButton->Object()->SetActive(true);
        footer->SetActive(true);
    }
    expandButton->SetActive(expandable);
    const TimelinePostInfoType type = data ? data->Type() : TimelinePostInfoType::Regular;
    // Regular posts react to the overlay button instead, which unfolds them.
    selectButton->SetInteractable(type != TimelinePostInfoType::Regular);
}

// A regular post that is already unfolded ignores the tap; it is not folded again from here.
void CollectorTimelinePostView::OnOverlayTapped() {
    if (!data) {
        return;
    }
    if (data->Type() != TimelinePostInfoType::Regular) {
        SeeDetails();
    } else if (enhanceablePanel->Minimized()) {
        enhanceablePanel->Maximize();
    }
}

void CollectorTimelinePostView::ShowLoading() {
    Object()->SetActive(true);
    // Cleared so that the menu, trade, details and overlay handlers do nothing until Show brings a
    // post.
    data = nullptr;
    likeButton->Object()->SetActive(false);
    selectButton->SetInteractable(false);
    SetLoadingIndicatorVisible(true);
}

void CollectorTimelinePostView::Hide() {
    Object()->SetActive(false);
    profileHeaderView->Cleanup();
    likeButton->Object()->SetActive(false);
    if (transitionEnhanceable) {
        // Folds the row before it is cleared, because a level change can refill the row through
        // OnLevelChanged while data is still set.
        transitionEnhanceable->Enhance(0, true);
    }
    redeemableItemPanel->Clear(false);
    data = nullptr;
}

// The content and the loading objects exclude each other, so Show has to call this with false
// before its content can be seen after ShowLoading.
void CollectorTimelinePostView::SetLoadingIndicatorVisible(bool visible) {
    content->SetActive(!visible);
    SetAllActive(objectsToShowOnLoading.Items(), visible);
    if (visible) {
        loadingScreen.Show(Ref<QObject>(this));
    } else {
        loadingScreen.Hide();
    }
}

} // namespace Vexlin::Feed
