/*
 * Runs the composer for a new timeline post, whose type decides where its cards come from. A
 * regular post has its items pushed in through `SetItems` and edited in the row, while wish list,
 * trade list and curated posts fetch theirs only when the user submits. `Init` has to come first,
 * since it stores the type and limit the other methods read and resets which parts are shown.
 * `data` is the shared item list: `ShowData` redraws from it, and `Submit` goes on to the base
 * popup only once it is filled where the type needs that.
 */
#include "features/feed/presentation/timeline/PostEntryPopup.h"

#include "cards/collectibles/CollectibleManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollRect.h"
#include "engine/typography/TextItem.h"
#include "features/login/business/LoginNavigation.h"
#include "features/profile/business/ProfileManager.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "features/trade/presentation/TradeScreens.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Feed {
namespace {

using Kind = Redemption::RedeemableItemData::Type;

/// Shows or hides a part that the composer's design may leave out.
template <class T>
void Show(const AuthoredRef<T>& part, bool shown) {
    if (part) {
        part->Object()->SetActive(shown);
    }
}

// The two types whose cards are the user's own saved list; curated posts are not among them and
// take their own path on submit.
bool IsList(TimelinePostInfoType type) {
    return type == TimelinePostInfoType::WishList || type == TimelinePostInfoType::TradeList;
}

} // namespace

void PostEntryPopup::Awake() {
    CommentEntryPopup::Awake();
    if (addItemsButton) {
        addItemsButton->Clicked.Add(this, [this] { AddItemClicked.Raise(); });
    }
    if (showListButton) {
        showListButton->Clicked.Add(this, &PostEntryPopup::OnShowList);
    }
    if (clearListButton) {
        clearListButton->Clicked.Add(this, &PostEntryPopup::ClearList);
    }
    if (showCuratedCollectionButton) {
        showCuratedCollectionButton->Clicked.Add(this, &PostEntryPopup::ShowCuratedCollection);
    }
    if (redeemableItemPanel) {
        redeemableItemPanel->RemoveItemSelected.Add(this, &PostEntryPopup::OnRemoveItemSelected);
    }
}

// Prepares the popup for one type of post; `startingText` is ignored. The item panel is hidden for
// curated posts here and shown again by `SetCuratedCollection`, so that call has to follow this
// one.
void PostEntryPopup::Init(TimelinePostInfoType type, int charLimit, const QString& tag, int maxCount,
                          const QString& /*startingText*/, DateTime submitAvailabilityDate) {
    postType = type;
    cacheTag = tag;
    maxCollectibleCount = maxCount;
    addItemsButtonEnabled = true;
    SetCharacterLimit(charLimit);
    const bool regular = type == TimelinePostInfoType::Regular;
    Show(redeemableItemPanel, regular);
    Show(addItemsButton, regular);
    // Set together with `addItemsButtonEnabled` above. `SetAddItemsButtonEnabled` returns early
    // when the flag already matches, so a flag out of step with the button would leave the button
    // stuck.
    addItemsButton.SetInteractable(true);
    Show(clearListButton, false);
    Show(showCuratedCollectionButton, false);
    Show(showListButton, IsList(type));
    Show(selectionText, regular);
    SetSelection(0, maxCollectibleCount);
    switch (type) {
    case TimelinePostInfoType::Regular:
        postTypeText.SetText(I2Loc::Get("Common/CUSTOM"));
        break;
    case TimelinePostInfoType::WishList:
        postTypeText.SetText(I2Loc::Get("Common/WISHLIST_U"));
        showListButtonText.SetText(I2Loc::Get("Common/MY_WISH_LIST"));
        break;
    case TimelinePostInfoType::TradeList:
        postTypeText.SetText(I2Loc::Get("Common/TRADELIST_U"));
        showListButtonText.SetText(I2Loc::Get("Common/MY_TRADE_LIST"));
        break;
    case TimelinePostInfoType::Curated:
        postTypeText.SetText(I2Loc::Get("Common/CURATED_LIST_U"));
        showCuratedCollectionButtonText.SetText("---");
        break;
    }
    if (redeemableItemPanel) {
        redeemableItemPanel->SetRemoveButtonVisible(regular);
    }
    // Comes last so that a validity check made by the base already sees the new `postType`. The
    // base reports submit and cancel through these callbacks, which pass them on as this popup's
    // own events.
    CommentEntryPopup::Init(I2Loc::Get("Common/NEW_POST"),
                            {this, [this](const QString&) { OnSubmit.Raise(); }},
                            {this, [this] { OnCancel.Raise(); }}, QString(), submitAvailabilityDate, false);
}

// Sums the counts of the items, not the entries: counts of 2 and 3 give 5 units, though the
// selection label shows 2. Null entries add nothing. No list at all gives an empty optional, an
// empty list gives 0.
std::optional<int> PostEntryPopup::Units() const {
    if (!data) {
        return std::nullopt;
    }
    int units = 0;
    for (const ItemPtr& item : *data) {
        units += item ? item->Count() : 0;
    }
    return units;
}

void PostEntryPopup::SetItems(const std::optional<Items>& items, std::optional<int> total, bool scrollToEnd) {
    SetData(items, total);
    Show(clearListButton, postType == TimelinePostInfoType::Regular && data && !data->isEmpty());
    ShowData(scrollToEnd);
}

// Stores without redrawing, which the submit path relies on; `SetItems` adds the redraw. Passing
// no items empties an existing list but does not create one, so `data` stays unset if it was.
bool PostEntryPopup::SetData(const std::optional<Items>& items, std::optional<int> total) {
    totalCount = total;
    if (items) {
        data = *items;
    } else if (data) {
        data->clear();
    }
    return true;
}

// Shows the choice by its featured collectible alone and leaves `data` untouched; the full card
// list is fetched on submit. An empty choice is ignored, so an earlier one stays.
void PostEntryPopup::SetCuratedCollection(const std::optional<FeedCuratedCollection>& chosen) {
    if (!chosen) {
        return;
    }
    collection = chosen;
    const QString name = chosen->Name.isEmpty() ? QString("---") : chosen->Name;
    showListButtonText.SetText(name);
    showCuratedCollectionButtonText.SetText(name);
    Show(showCuratedCollectionButton, true);
    Show(redeemableItemPanel, true);
    FillRow({std::make_shared<Redemption::RedeemableItemData>(Kind::Collectible,
                                                              chosen->FeaturedCollectibleId, 1)});
}

void PostEntryPopup::SetAddItemsButtonEnabled(bool enabled) {
    if (enabled == addItemsButtonEnabled) {
        return;
    }
    addItemsButtonEnabled = enabled;
    addItemsButton.SetInteractable(enabled);
}

// A regular post needs valid text or at least one item. The other types pass at once, because
// their cards are not loaded until submit and an empty list is caught there.
bool PostEntryPopup::IsInputValid() const {
    return CommentEntryPopup::IsInputValid() || (data && !data->isEmpty()) ||
           postType != TimelinePostInfoType::Regular;
}

// With a count of 3 and a maximum of 5 the label ends in "3/5"; without a maximum it ends in "3".
void PostEntryPopup::SetSelection(int count, std::optional<int> max) {
    const QString label = I2Loc::Get("Common/SELECTED_U");
    selectionText.SetText(max ? QString("%1: %2/%3").arg(label).arg(count).arg(*max)
                              : QString("%1: %2").arg(label).arg(count));
}

void PostEntryPopup::FillRow(const Items& items) {
    if (!redeemableItemPanel) {
        return;
    }
    Redemption::RedeemableItemPanel::ItemList views;
    for (const ItemPtr& item : items) {
        if (item) {
            views.append(std::make_shared<Redemption::RedeemableItemViewData>(*item));
        }
    }
    // Null items were left out above, so the size is taken from `views`, not `items`. An empty row
    // still asks for one place.
    redeemableItemPanel->SetMaxItems(std::max(int(views.size()), 1));
    redeemableItemPanel->Init(views, true, cacheTag);
}

void PostEntryPopup::ShowData(bool scrollToEnd) {
    const bool regular = postType == TimelinePostInfoType::Regular;
    const int entries = data ? int(data->size()) : 0;
    // A limit below 1 means no limit. With a limit of 5 the button shows at 4 entries and goes at
    // 5.
    Show(addItemsButton, regular && (maxCollectibleCount < 1 || !data || entries < maxCollectibleCount));
    SetSelection(entries, maxCollectibleCount);
    if (!regular) {
        // List posts never show the row; a curated post keeps it once a collection was chosen,
        // since `SetCuratedCollection` filled it.
        if (!collection) {
            Show(redeemableItemPanel, false);
        }
    } else if (data) {
        Show(redeemableItemPanel, true);
        FillRow(*data);
        if (scrollView) {
            // Runs after the row is refilled. Without `scrollToEnd` it writes back the position
            // the row has at that point.
            scrollView->SetNormalizedPosition(Axis::Horizontal,
                                              scrollToEnd ? 1.0F : scrollView->NormalizedPosition().x);
        }
    }
    // Whether the post can be submitted depends on `data`, so this has to follow each change of
    // the list.
    RefreshSubmitAvailability();
}

void PostEntryPopup::ClearList() {
    if (!data) {
        return;
    }
    Show(clearListButton, false);
    data->clear();
    totalCount.reset();
    ShowData(false);
}

// `index` counts only items of the given type, not positions in `data`. With a card, an item of
// another type and a second card, removing card index 1 skips the middle entry and takes position
// 2. An index that matches nothing changes nothing.
void PostEntryPopup::OnRemoveItemSelected(Kind type, int index) {
    if (index < 0 || !data || index >= data->size()) {
        return;
    }
    int seen = 0;
    for (int position = 0; position < data->size(); ++position) {
        const ItemPtr item = data->at(position);
        if (!item || item->ItemType() != type) {
            continue;
        }
        if (seen++ == index) {
            // `item` is a copy of the shared pointer, so it outlives the removal and can still be
            // handed to the listeners.
            data->removeAt(position);
            Show(clearListButton, !data->isEmpty());
            ShowData(false);
            // Raised after the list and row are updated, so a listener reading them sees the item
            // gone. It carries the position in `data`, not the index per type.
            ItemRemoved.Raise(position, item);
            return;
        }
    }
}

void PostEntryPopup::OnShowList() {
    if (!IsList(postType)) {
        return;
    }
    // Loaded on the first opening and kept for later ones.
    if (!profileViewModel) {
        profileViewModel = Profile::ProfileViewModel::Own();
    }
    const bool wish = postType == TimelinePostInfoType::WishList;
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        Trade::TradeScreens::GetOtherUserCardListScreen(*profileViewModel,
                                                        wish ? Profile::ListSectionType::Wishlist
                                                             : Profile::ListSectionType::Tradelist,
                                                        DisplayMode::Small));
    const QString event =
        wish ? "collector_timeline.post_wishlist_open" : "collector_timeline.post_tradelist_open";
    AnalyticsManager::TrackEventMetadata(
        event, {{"posts_mode", Value()}, {"profile_id", Value()}, {"post_id", Value()}});
    AnalyticsManager::TrackEvent(event);
}

void PostEntryPopup::ShowCuratedCollection() {
    if (collection && FeedPorts::OpenCuratedCollection) {
        const auto profiles = Profile::ProfileManager::Instance();
        FeedPorts::OpenCuratedCollection(profiles ? profiles->ProfileId() : QString(), collection->Id);
    }
}

// Replaces the base handler so cards can be fetched first. Further taps are ignored while a fetch
// is under way.
void PostEntryPopup::OnSubmitClicked() {
    if (!submitting) {
        Submit();
    }
}

Task<> PostEntryPopup::Submit() {
    // Set before the first `co_await`, where control returns to the event loop and another tap
    // could start a second submission.
    submitting = true;
    bool ready = true;
    if (IsList(postType)) {
        ready = co_await AddCollectiblesListAsync();
    } else if (postType == TimelinePostInfoType::Curated) {
        ready = co_await AddCuratedCollectionCollectiblesAsync();
    }
    submitting = false;
    if (ready) {
        // Calls the base version by name; the unqualified call would come back to this class and
        // start `Submit` again. When the cards couldn't be loaded it is skipped, and the popup is
        // left as it was.
        CommentEntryPopup::OnSubmitClicked();
    }
}

// Uses the warning of the first entry authored for this post type, or the general error text if
// there is none or its term is empty.
void PostEntryPopup::ShowEmptyListWarning() {
    QString term;
    for (const Ref<PostEntryListTypeInfo>& info : listTypeInfoList) {
        if (info && TimelinePostInfoType(info->listType) == postType) {
            term = info->noCollectiblesWarningTerm;
            break;
        }
    }
    PopupManager::Instance()->Instantiate(I2Loc::Get(term.isEmpty() ? QString("Common/Error") : term),
                                          std::nullopt, I2Loc::Get("Common/Ok"));
}

Task<bool> PostEntryPopup::AddCollectiblesListAsync() {
    Collectibles::CollectibleFindRequest request;
    request.Page = 1;
    // A negative limit is sent as 0.
    request.PageCount = std::max(0, maxCollectibleCount);
    const auto profiles = Profile::ProfileManager::Instance();
    request.ProfileId = profiles ? profiles->ProfileId() : QString();
    request.Mode = postType == TimelinePostInfoType::WishList ? "wishlist" : "tradelist";
    std::optional<Collectibles::CollectibleManager::CardPage> page;
    {
        // The guard lives only inside this block, so the loading screen is released before a
        // warning popup opens. The curated path does the same.
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        page = co_await Collectibles::CollectibleManager::Instance()->GetCollectiblesWithCount(request);
    }
    if (!page || page->Cards.isEmpty()) {
        ShowEmptyListWarning();
        co_return false;
    }
    Items items;
    for (const Collectibles::CollectibleModelPtr& card : page->Cards) {
        auto item = std::make_shared<Redemption::RedeemableItemData>(Kind::Collectible, QString(), 1);
        item->SetCollectible(card);
        items.append(item);
    }
    // `data` gets just the cards of this page, while the total is the one reported for the whole
    // list, so the two can differ.
    SetData(items, page->TotalCount);
    co_return true;
}

// Fills `data` from the chosen collection and returns false whenever the post must not go on.
// Without a chosen collection, or with the port not set, it stops without a message.
Task<bool> PostEntryPopup::AddCuratedCollectionCollectiblesAsync() {
    if (!collection || !FeedPorts::GetCuratedCollectionsInfo) {
        co_return false;
    }
    FeedCuratedCollectionAnswer answer;
    {
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        answer = co_await FeedPorts::GetCuratedCollectionsInfo(collection->Id);
    }
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (answer.Code == "UNDER_MAINTENANCE") {
        popups->Instantiate(I2Loc::Get("Common/MAINTENANCE_BODY"), I2Loc::Get("Common/MAINTENANCE_TITLE"));
        co_return false;
    }
    if (answer.Code == "NO_INTERNET") {
        popups->Instantiate(I2Loc::Get("Common/Cannot Connect"), I2Loc::Get("Common/No Connection"));
        co_return false;
    }
    if (answer.Code == "UNREGISTERED") {
        Login::LoginNavigationHandler::ShowGuestPopup("attempt_to_go_to_curated_collection_details");
        co_return false;
    }
    // A success without a collection is treated like a missing one. Together with the check below,
    // this guarantees that `answer.Collection` has a value when its ids are read.
    if (answer.Code == "NOT_EXISTS" || (answer.Code == "SUCCESS" && !answer.Collection)) {
        popups->Instantiate(I2Loc::Get("CuratedCollections/MSG_UNKNOWN_COLLECTION"));
        co_return false;
    }
    if (answer.Code != "SUCCESS") {
        co_return false;
    }
    const QStringList ids = answer.Collection->CollectibleIds;
    if (ids.isEmpty()) {
        ShowEmptyListWarning();
        co_return false;
    }
    Items items;
    // Takes the first ids up to the limit, or all of them when the limit is below 1. Twelve ids
    // with a limit of 5 give 5 items, while the total stored below stays 12.
    for (const QString& id : maxCollectibleCount < 1 ? ids : ids.mid(0, maxCollectibleCount)) {
        items.append(std::make_shared<Redemption::RedeemableItemData>(Kind::Collectible, id, 1));
    }
    SetData(items, int(ids.size()));
    co_return true;
}

} // namespace Vexlin::Feed
