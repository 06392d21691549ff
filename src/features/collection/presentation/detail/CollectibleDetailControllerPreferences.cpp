// The card detail screen's marks: favourite, lock, the wish, trade and flagged lists, and the custom sets.

#include "cards/collectibles/CollectibleEvents.h"
#include "cards/collectibles/CollectibleManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "core/localization/StringAndParams.h"
#include "engine/events/EngineLog.h"
#include "engine/tasks/Tasks.h"
#include "engine/typography/RichText.h"
#include "features/collection/presentation/detail/CollectibleDetailController.h"
#include "features/collection/presentation/detail/CuratedCollectionPorts.h"
#include "features/collection/presentation/detail/ICollectibleDetailView.h"
#include "features/sharing/presentation/ShareToSocialBlock.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/choices/ToggleListPopup.h"

namespace Vexlin::CollectibleDetail {

using Collectibles::CollectibleManager;
using Collectibles::CollectibleModelPtr;
using Collectibles::CollectiblePreferenceData;
using Collectibles::CollectiblePreferenceRequestData;

namespace {

constexpr float LockPopupSeconds = 2;
// These are localization terms, not display text. OnCustomSet hands them to the popup as they
// stand, in this order.
const QStringList CustomSetNames{"Cards/CUSTOM_SET_1", "Cards/CUSTOM_SET_2", "Cards/CUSTOM_SET_3"};

using Preference = CollectibleDetailController::Preference;

// Sends the metadata first and then the event under the same name. A null card is allowed and
// gives an empty card_id instead of a crash.
void Track(const QString& event, const CollectibleModelPtr& card) {
    AnalyticsManager::TrackEventMetadata(event, {{"card_id", card ? card->Id() : QString()}});
    AnalyticsManager::TrackEvent(event);
}

// Builds a request for one card and picks the manager call that matches the preference. Locked
// leaves the switch and is served by the last return, so a preference added without its own case
// would be sent as a lock.
Task<std::shared_ptr<const CollectiblePreferenceData>> Send(Preference preference, const QString& cardId,
                                                            bool value) {
    CollectiblePreferenceRequestData request;
    request.CollectibleIdsAndStatus.Set(cardId, value);
    const auto manager = CollectibleManager::Instance();
    switch (preference) {
    case Preference::Favorite:
        return manager->SetFavoritePreferences(request);
    case Preference::WishList:
        return manager->SetWishListPreferences(request);
    case Preference::TradeList:
        return manager->SetTradeListPreferences(request);
    case Preference::Flagged:
        return manager->SetFlaggedPreferences(request);
    case Preference::Locked:
        break;
    }
    return manager->SetLockedPreferences(request);
}

// Returns a reference into the card, so callers can assign through it, as in FlagOf(*card,
// preference) = value. The reference must not outlive the card. Like Send, it treats whatever the
// switch doesn't return for as Locked.
bool& FlagOf(Collectibles::CollectibleModel& card, Preference preference) {
    switch (preference) {
    case Preference::Favorite:
        return card.Favorited;
    case Preference::WishList:
        return card.WishListed;
    case Preference::TradeList:
        return card.TradeListed;
    case Preference::Flagged:
        return card.Flagged;
    case Preference::Locked:
        break;
    }
    return card.Locked;
}

// Each preference has its own event type, so listeners can subscribe to one mark alone. Callers
// write the flag to the card first, so a listener that reads the card sees the same value as the
// one in the event.
void Announce(Preference preference, const CollectibleModelPtr& card, bool value) {
    const Collectibles::CollectiblePropertyUpdatedModel model(card, value);
    const EventDispatcher& bus = GlobalEventDispatcher::Dispatcher();
    switch (preference) {
    case Preference::Favorite:
        bus.Dispatch(Collectibles::CollectiblePropertyFavoriteUpdatedEvent(model));
        return;
    case Preference::WishList:
        bus.Dispatch(Collectibles::CollectiblePropertyWishlistUpdatedEvent(model));
        return;
    case Preference::TradeList:
        bus.Dispatch(Collectibles::CollectiblePropertyTradelistUpdatedEvent(model));
        return;
    case Preference::Flagged:
        bus.Dispatch(Collectibles::CollectiblePropertyFlaggedUpdatedEvent(model));
        return;
    case Preference::Locked:
        bus.Dispatch(Collectibles::CollectiblePropertyLockedUpdatedEvent(model));
        return;
    }
}

/// The title and message of the popup that says a list is full; none for lists without a limit.
std::optional<std::pair<QString, QString>> LimitTerms(Preference preference) {
    // The pair holds terms still to be localized, title first and message second. Flagged and
    // Locked give nullopt, which keeps UpdatePreferenceAsync from showing a limit popup for them;
    // the lock limit has its own text in UpdateLockedCard.
    switch (preference) {
    case Preference::Favorite:
        return std::pair<QString, QString>{"Cards/FAVORITES_MAX_TITLE", "Cards/FAVORITES_MAX_MESSAGE"};
    case Preference::WishList:
        return std::pair<QString, QString>{"Cards/WishListMaxTitle", "Cards/WishListMaxMessage"};
    case Preference::TradeList:
        return std::pair<QString, QString>{"Cards/TradeListMaxTitle", "Cards/TradeListMaxMessage"};
    case Preference::Flagged:
    case Preference::Locked:
        break;
    }
    return std::nullopt;
}

// The message comes before the title here, the reverse of the pair from LimitTerms. Without a
// popup manager nothing is shown and the caller carries on.
void ShowPopup(const QString& message, const QString& title) {
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->Instantiate(message, title);
    }
}

} // namespace

// The wish and trade lists share the lists button, so both map to one loading screen. The result
// can be null, and UpdatePreferenceAsync tests it before each use.
Ref<LoadingScreenController> CollectibleDetailController::LoadScreenOf(Preference preference) const {
    switch (preference) {
    case Preference::Favorite:
        return favoriteButtonLoadScreen;
    case Preference::WishList:
    case Preference::TradeList:
        return listsButtonLoadScreen;
    case Preference::Flagged:
        return customSetsButtonLoadScreen;
    case Preference::Locked:
        break;
    }
    return lockButtonLoadScreen;
}

// Without mode data nothing can be added, so the answer is false rather than a null access.
bool CollectibleDetailController::CanAddToList(const CollectibleModelPtr& card) const {
    return modeData && modeData->CanAddToList(card);
}

// The list options.

void CollectibleDetailController::PopulateListData() {
    // Rebuilds the allowed options from the active card and the mode data. Clearing first matters
    // because AddListOption appends: a second call would otherwise list each option twice. The
    // card may be null, in which case the options that are still allowed start unticked.
    const CollectibleModelPtr& card = collectibleDetailModel.ActiveCardModel;
    collectibleDetailModel.allowedListOptions.clear();
    collectibleDetailModel.allowedAddToCuratedCollection = false;
    collectibleDetailModel.allowedShareToCollectorTimeline = false;
    // Leaves the options empty and both permissions false, and doesn't touch the view.
    if (!modeData) {
        return;
    }
    const bool owned = CollectibleDetailModeData::CheckIfOwned(card);
    if (modeData->listOptions && modeData->listOptions->CanAddToWishlist) {
        AddListOption(ListOptionType::WishList, card && card->WishListed);
    }
    if (modeData->CanAddToTradeList(card)) {
        AddListOption(ListOptionType::TradeList, card && card->TradeListed);
    }
    // Flagging is offered for an owned card, or when there is no card at all; a card that isn't
    // owned gets no such option.
    if (modeData->listOptions && modeData->listOptions->CanAddToFlaggedList && (!card || owned)) {
        AddListOption(ListOptionType::Flagged, card && card->Flagged);
    }
    collectibleDetailModel.allowedAddToCuratedCollection = modeData->CanAddToCuratedCollection(card);
    collectibleDetailModel.allowedShareToCollectorTimeline = modeData->CanShareToCollectorTimeline(card);
    // The button counts as in a list when at least one allowed option is active. A mark whose
    // option isn't allowed in this mode doesn't count, even if the card carries it.
    if (view) {
        view->SetInList(CanAddToList(card),
                        std::ranges::any_of(collectibleDetailModel.allowedListOptions,
                                            [](const auto& option) { return option->Active; }));
    }
}

void CollectibleDetailController::AddListOption(ListOptionType type, bool active) {
    // The list receives the shared option object, not a copy, so setting Active here is seen by
    // whoever else holds it. A type must have an entry in AllListOptions before it can be added.
    // The order of these calls fixes the positions that OnListChanged later matches the ticks
    // against.
    const std::shared_ptr<ListOption>& option = AllListOptions().at(type);
    option->Active = active;
    collectibleDetailModel.allowedListOptions.append(option);
}

void CollectibleDetailController::OnList() {
    if (!collectibleDetailModel.ActiveCardModel) {
        return;
    }
    // Opening from the button starts from the card's real marks, so ticks kept from an earlier
    // detour to the curated collections are dropped. ReopenAddToListPopup skips this step to keep
    // them.
    displayingOptionsActives.reset();
    shareBlock.SetActive(false);
    ShowAddToListPopup();
}

void CollectibleDetailController::ShowAddToListPopup() {
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups || !collectibleDetailModel.ActiveCardModel) {
        return;
    }
    // The options have to be rebuilt before the popup is made, since OnListChanged pairs the
    // popup's states with allowedListOptions by position.
    PopulateListData();
    QList<std::pair<QString, bool>> options;
    for (const std::shared_ptr<ListOption>& option : collectibleDetailModel.allowedListOptions) {
        options.append({option->Name, option->Active});
    }
    // Ticks saved by OnAddToCuratedCollectionButtonClicked replace the card's own, once, and are
    // then dropped. Only the popup's copy changes; option->Active keeps the card's mark. So a
    // wish-list tick made before the detour still differs from Active, and OnListChanged sends it.
    if (displayingOptionsActives) {
        // Stops at the shorter list. With three options and two saved ticks, the third option
        // keeps the state read from the card.
        for (qsizetype i = 0; i < options.size() && i < displayingOptionsActives->size(); ++i) {
            options[i].second = displayingOptionsActives->at(i);
        }
        displayingOptionsActives.reset();
    }
    // The curated-collection buttons come with that feature; without it the popup has none.
    QStringList buttons;
    // Both ports must be set, because the two buttons come as a pair and the click handler tells
    // them apart by index alone.
    if (collectibleDetailModel.allowedAddToCuratedCollection && CuratedCollectionPorts::AddToExisting &&
        CuratedCollectionPorts::AddToNew) {
        buttons = {I2Loc::Get("CuratedCollections/ADD_TO_EXISTING"),
                   I2Loc::Get("CuratedCollections/ADD_TO_NEW")};
    }
    // The popup is kept so that the button handler can read its current ticks and close it. The
    // last callback clears the pointer, so a popup that has gone isn't used again.
    addToListPopup = popups->InstantiateToggleListPopup(
        I2Loc::Get("Common/ADD_TO"), options, buttons,
        OwnedCallback<QList<bool>>(this, [this](const QList<bool>& states) { OnListChanged(states); }),
        OwnedCallback<int>(this, &CollectibleDetailController::OnAddToCuratedCollectionButtonClicked),
        PopupCallback(this, [this] { addToListPopup = nullptr; }));
}

void CollectibleDetailController::OnAddToCuratedCollectionButtonClicked(int buttonIndex) {
    const CollectibleModelPtr card = collectibleDetailModel.ActiveCardModel;
    // The ports are tested again at the click, as they are called below without another check.
    if (!card || !addToListPopup || !CuratedCollectionPorts::AddToExisting ||
        !CuratedCollectionPorts::AddToNew) {
        return;
    }
    // The popup comes back once the collection step has reported.
    displayingAddToListPopup = true;
    // The ticks are read before Close, while the popup is still at hand. They haven't been sent to
    // the server yet, so without this copy the user's choices would be lost when the popup comes
    // back.
    displayingOptionsActives = addToListPopup->OptionsActives();
    addToListPopup->Close();
    addToListPopup = nullptr;
    // Index 0 is the add-to-existing button because ShowAddToListPopup puts it first in its list.
    // Any other index goes on to the new-collection path, so the two places must keep the same
    // order.
    if (buttonIndex == 0) {
        CuratedCollectionPorts::AddToExisting(card, OwnedCallback<const QString&, const QString&>(
                                                        this, [this](const QString& id, const QString& name) {
                                                            // The port reports the id and then the name, while
                                                            // OnAddedToCuratedCollection takes the name first,
                                                            // hence the swap. Both are strings, so the compiler
                                                            // wouldn't notice a mix-up.
                                                            OnAddedToCuratedCollection(name, id, false);
                                                        }));
        AnalyticsManager::TrackEventMetadata("card.add_to_existing_curated_collection",
                                             {{"collectible_id", card->Id()}});
        AnalyticsManager::TrackEvent("card.add_to_existing_curated_collection");
        return;
    }
    // This path has three outcomes: added, which shows a message first; the plain callback, which
    // reopens the list popup at once; and failed, which shows an error and then reopens it.
    CuratedCollectionPorts::AddToNew(
        card,
        OwnedCallback<const QString&, const QString&>(
            this,
            [this](const QString& id, const QString& name) { OnAddedToCuratedCollection(name, id, true); }),
        OwnedCallback<>(this, &CollectibleDetailController::ReopenAddToListPopup),
        OwnedCallback<int, const QString&, const QString&, const QString&>(
            this, &CollectibleDetailController::OnCuratedCollectionFailed));
    AnalyticsManager::TrackEventMetadata("card.add_to_new_curated_collection_clicked",
                                         {{"collection_id", card->Id()}});
    AnalyticsManager::TrackEvent("card.add_to_new_curated_collection_clicked");
}

void CollectibleDetailController::OnAddedToCuratedCollection(const QString& collectionName,
                                                             const QString& collectionId, bool created) {
    displayingAddToListPopup = false;
    const CollectibleModelPtr card = collectibleDetailModel.ActiveCardModel;
    QString text = I2Loc::Get("CuratedCollections/MSG_COLLECTIBLE_ADDED_TO_EXISTING_COLLECTION_TEMPLATE");
    // The text is filled in only if the translation has both placeholders; otherwise it is shown
    // as it stands. The collection name is escaped so that markup characters in it appear as plain
    // text.
    if (text.contains("{0}") && text.contains("{1}")) {
        text.replace("{0}", card ? card->FullName() : QString())
            .replace("{1}", RichText::Escape(collectionName));
    }
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        // Both callbacks lead to the same method, so the list popup returns whichever way the
        // message ends. It has no title and uses 2 as its duration.
        popups->ShowPassive(text, 2, std::nullopt, {this, &CollectibleDetailController::ReopenAddToListPopup},
                            {this, &CollectibleDetailController::ReopenAddToListPopup});
    }
    const QString event = created ? "curated_collections.collectible_added_to_new_collection"
                                  : "curated_collections.collectible_added_to_existing_collection";
    AnalyticsManager::TrackEventMetadata(
        event, {{"collectible_id", card ? card->Id() : QString()}, {"collection_id", collectionId}});
    AnalyticsManager::TrackEvent(event);
}

void CollectibleDetailController::OnCuratedCollectionFailed(int code, const QString& title,
                                                            const QString& description,
                                                            const QString& message) {
    // Cleared before the early return below, so the flag doesn't stay set when there is no popup
    // manager.
    displayingAddToListPopup = false;
    if (!description.isEmpty()) {
        EngineLog::Error(description);
    }
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups) {
        return;
    }
    // The shared codes of maintenance, the connection and the clock.
    constexpr int UnderMaintenance = 2;
    constexpr int NoInternet = 3;
    constexpr int ClockError = 4;
    // The same callback goes to either kind of error popup, so the user gets back to the list
    // popup with the saved ticks after any failure shown here.
    const PopupCallback reopen(this, &CollectibleDetailController::ReopenAddToListPopup);
    // Three codes get the ready-made server-error popup and the rest show the texts that came with
    // the failure. Code 3, for example, gives NO_INTERNET, while code 7 ends in ShowError with its
    // title, description and message.
    if (code == UnderMaintenance || code == NoInternet || code == ClockError) {
        popups->InstantiateServerErrorPopup(code == UnderMaintenance
                                                ? PopupManager::ServerErrorType::UNDER_MAINTENANCE
                                            : code == NoInternet ? PopupManager::ServerErrorType::NO_INTERNET
                                                                 : PopupManager::ServerErrorType::CLOCK_ERROR,
                                            reopen);
        return;
    }
    popups->ShowError(title, description, message, reopen);
}

void CollectibleDetailController::ReopenAddToListPopup() {
    // Leaves displayingOptionsActives alone, so ShowAddToListPopup can restore the ticks from
    // before the detour.
    displayingAddToListPopup = false;
    ShowAddToListPopup();
}

void CollectibleDetailController::OnListChanged(const QList<bool>& states) {
    addToListPopup = nullptr;
    const CollectibleModelPtr card = collectibleDetailModel.ActiveCardModel;
    if (!card) {
        return;
    }
    // Working on a copy keeps the positions steady during the loop, even if PopulateListData
    // rebuilds the member meanwhile.
    const QList<std::shared_ptr<ListOption>> options = collectibleDetailModel.allowedListOptions;
    bool inList = false;
    for (qsizetype i = 0; i < states.size() && i < options.size(); ++i) {
        const bool state = states.at(i);
        const ListOption& option = *options.at(i);
        // Only changed options cause a request. If the card is wish-listed and the popup returns
        // the states true, true for wish and trade list, just the trade-list update is sent. The
        // updates are started without waiting, so several can be under way at once.
        if (state != option.Active) {
            switch (option.Key) {
            case ListOptionType::WishList:
                UpdateCardWishListStatusAsync(state, card);
                // Tracking covers additions only; taking a card off a list sends no event from
                // here.
                if (state) {
                    Track("card.added_to_wish_list", card);
                }
                break;
            case ListOptionType::TradeList:
                UpdateCardTradeListStatusAsync(state, card);
                if (state) {
                    Track("card.added_to_trade_list", card);
                }
                break;
            case ListOptionType::Flagged:
                UpdateFlaggedStatusAsync(state, card);
                if (state) {
                    Track("card.added_to_bookmarks", card);
                }
                break;
            }
        }
        // A trade-list tick on a locked card doesn't count as being in a list, since locking takes
        // a card off that list. With only that tick set, inList stays false; a wish-list or
        // flagged tick counts regardless of the lock.
        if (state && (option.Key != ListOptionType::TradeList || !card->Locked)) {
            inList = true;
        }
    }
    if (view) {
        // Set from the ticks straight away, without waiting for the requests started in the loop.
        view->SetInList(CanAddToList(card), inList);
    }
}

// One mark.

void CollectibleDetailController::UpdateFavoriteStatusAsync(bool favorited, const CollectibleModelPtr& card) {
    // The index is taken now and travels with the request, because the user may have moved to
    // another card by the time the answer arrives. The same holds for the three wrappers below.
    UpdatePreferenceAsync(this, Preference::Favorite, favorited, card, currentDisplayedIndex);
}

void CollectibleDetailController::UpdateCardWishListStatusAsync(bool listed,
                                                                const CollectibleModelPtr& card) {
    UpdatePreferenceAsync(this, Preference::WishList, listed, card, currentDisplayedIndex);
}

void CollectibleDetailController::UpdateCardTradeListStatusAsync(bool listed,
                                                                 const CollectibleModelPtr& card) {
    UpdatePreferenceAsync(this, Preference::TradeList, listed, card, currentDisplayedIndex);
}

void CollectibleDetailController::UpdateFlaggedStatusAsync(bool flagged, const CollectibleModelPtr& card) {
    UpdatePreferenceAsync(this, Preference::Flagged, flagged, card, currentDisplayedIndex);
}

// Sends one mark and, once it is accepted, writes it to the given card, then to the stored and
// displayed models through StoreFlagAt, and last announces it. The self reference may be null from
// the start or become null during a wait, so it is tested again after the request.
Task<> CollectibleDetailController::UpdatePreferenceAsync(Ref<CollectibleDetailController> self,
                                                          Preference preference, bool value,
                                                          CollectibleModelPtr card, int localIndex) {
    // Runs without the screen too: a lock confirmed after the screen closed still takes the card off the
    // trade list.
    if (!card) {
        co_return;
    }
    if (self) {
        if (const Ref<LoadingScreenController> loading = self->LoadScreenOf(preference)) {
            loading->Show(LoadingScreenType::Dynamic, true);
        }
    }
    const auto answer = co_await Send(preference, card->Id(), value);
    if (self) {
        if (const Ref<LoadingScreenController> loading = self->LoadScreenOf(preference)) {
            loading->Hide();
        }
    }
    // A refused request has shown the server-error popup already; nothing changed.
    if (!answer || answer->Failed) {
        co_return;
    }
    // An unchanged count means the mark wasn't applied, except for Flagged, which goes on
    // regardless. A favourite answered with CountChanged 0 and RemainingCount 0 shows the limit
    // popup; with RemainingCount 5 it ends silently. Either way the card keeps its old flag and no
    // event goes out.
    if (answer->CountChanged == 0 && preference != Preference::Flagged) {
        const auto limit = LimitTerms(preference);
        if (answer->RemainingCount == 0 && limit && self) {
            // The message is the second member of the pair and goes in first, to suit ShowPopup.
            ShowPopup(I2Loc::Get(limit->second), I2Loc::Get(limit->first));
        }
        co_return;
    }
    // Done whether or not the screen still exists, so other holders of this card object see the
    // new value.
    FlagOf(*card, preference) = value;
    if (self) {
        co_await UnlessCancelled(self->StoreFlagAt(localIndex, preference, value, card));
    }
    Announce(preference, card, value);
}

Task<> CollectibleDetailController::StoreFlagAt(int localIndex, Preference preference, bool value,
                                                CollectibleModelPtr card) {
    // The collection may hold a different object for the same card, so the flag has to be written
    // there as well. The ids are compared because the position may by now hold another card, which
    // must not take over this mark.
    const CollectibleModelPtr stored = co_await collectionHelper->GetCollectibleModelAtIndex(localIndex);
    if (stored && stored->Id() == card->Id()) {
        FlagOf(*stored, preference) = value;
        collectionHelper->UpdateCollectibleModelAtIndexLocally(localIndex, stored);
    }
    // After a move to another card the stored model is up to date, but the view must not change,
    // as it now shows something else.
    if (localIndex != currentDisplayedIndex) {
        co_return;
    }
    const CollectibleModelPtr& active = collectibleDetailModel.ActiveCardModel;
    // The index alone isn't proof, so the id is checked as well before the displayed model is
    // altered. It too may be a different object from the card that was passed in.
    if (active && active->Id() == card->Id()) {
        FlagOf(*active, preference) = value;
        // Only favourite and lock are refreshed here; the list button is set elsewhere. The first
        // argument needs both the mode's permission and at least one owned copy, so with
        // MyOwnedCount 0 it is false even where canFavorite is true.
        if (preference == Preference::Favorite && view && modeData) {
            view->SetFavorited(modeData->canFavorite && active->MyOwnedCount() > 0, value);
        }
        if (preference == Preference::Locked && view && modeData) {
            view->SetLocked(modeData->canLock && active->MyOwnedCount() > 0, value);
        }
    }
}

// Favourite and lock.

void CollectibleDetailController::OnToggleFavorite() {
    const CollectibleModelPtr card = collectibleDetailModel.ActiveCardModel;
    if (!card) {
        return;
    }
    // Asks for the opposite of the current flag. The flag itself changes only after the server has
    // accepted, inside UpdatePreferenceAsync.
    UpdateFavoriteStatusAsync(!card->Favorited, card);
    // Sent on every press, un-favouriting too.
    Track("card.added_to_favorites", card);
}

void CollectibleDetailController::OnToggleLock() {
    const CollectibleModelPtr card = collectibleDetailModel.ActiveCardModel;
    if (card) {
        UpdateLockedCard(this, card, currentDisplayedIndex);
    }
}

// The lock has its own path because it also reports the cards left, takes the card off the trade
// list and shows a confirmation. Both self and card must be non-null at the call, as they are used
// before any check; OnToggleLock sees to that.
Task<> CollectibleDetailController::UpdateLockedCard(Ref<CollectibleDetailController> self,
                                                     CollectibleModelPtr card, int localIndex) {
    // Fixed before the wait, so that the request, the stored flag, the event and the message all
    // agree even if card->Locked changes in the meantime.
    const bool locked = !card->Locked;
    if (const Ref<LoadingScreenController> loading = self->lockButtonLoadScreen) {
        loading->Show(LoadingScreenType::Dynamic, true);
    }
    const auto answer = co_await Send(Preference::Locked, card->Id(), locked);
    if (self && self->lockButtonLoadScreen) {
        self->lockButtonLoadScreen->Hide();
    }
    if (!answer || answer->Failed) {
        co_return;
    }
    // Nothing was changed. If no locks remain, the popup names the maximum from TotalCount;
    // otherwise the method ends without a message.
    if (answer->CountChanged == 0) {
        if (answer->RemainingCount == 0) {
            ShowPopup(I2Loc::Get("Cards/Maximum Cards Locked", {answer->TotalCount}),
                      I2Loc::Get("Cards/No Lock Card"));
        }
        co_return;
    }
    Track(locked ? "card.locked_from_trade" : "card.unlocked_from_trade", card);
    // Set before the trade-list step below, and independent of self, so a closed screen doesn't
    // lose the lock.
    card->Locked = locked;
    if (self) {
        co_await UnlessCancelled(self->StoreFlagAt(localIndex, Preference::Locked, locked, card));
    }
    const int remaining = answer->RemainingCount;
    // The singular is used for exactly 1; both 0 and 2 take the plural. The word is already
    // localized when it goes into the confirmation as a parameter.
    const QString word = I2Loc::Get(remaining == 1 ? "Cards/Card" : "Cards/Cards");
    Announce(Preference::Locked, card, locked);
    QString title;
    QString message;
    if (locked) {
        // A locked card may not stay on the trade list. The removal is a request of its own,
        // started without waiting, and works with a null self. Unlocking doesn't put the card
        // back.
        if (card->TradeListed) {
            UpdatePreferenceAsync(self, Preference::TradeList, false, card, localIndex);
        }
        // The list button is refreshed only if this card's position is still displayed. The trade
        // list is left out, as the lock has just ruled it out.
        if (self && self->view && localIndex == self->currentDisplayedIndex) {
            self->view->SetInList(self->CanAddToList(card), card->WishListed);
        }
        message = StringAndParams("Cards/CARD_LOCKED_CONFIRMATION", {remaining, word}).ToLocalizedString();
        title = I2Loc::Get("Cards/Card Locked");
    } else {
        message = StringAndParams("Cards/CARD_UNLOCKED_CONFIRMATION", {remaining, word}).ToLocalizedString();
        title = I2Loc::Get("Cards/Card Unlocked");
    }
    // The confirmation belongs to the screen, so it is dropped when the screen has gone; the lock
    // itself has been stored by then.
    if (self) {
        if (const Ref<PopupManager> popups = PopupManager::Instance()) {
            popups->ShowPassive(message, LockPopupSeconds, title);
        }
    }
}

// Custom sets: a look at what the button will do, kept on this screen only.

void CollectibleDetailController::OnCustomSet() {
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups) {
        return;
    }
    // Every option starts unticked on each opening, because earlier choices aren't kept anywhere.
    QList<std::pair<QString, bool>> options;
    for (const QString& name : CustomSetNames) {
        options.append({name, false});
    }
    popups->InstantiateToggleListPopup(
        {}, options, {},
        OwnedCallback<QList<bool>>(this, [this](const QList<bool>& states) { OnCustomSetChanged(states); }),
        {}, {});
}

void CollectibleDetailController::OnCustomSetChanged(const QList<bool>& states) {
    if (view) {
        // One tick is enough: false, true, false gives true, while an empty list gives false.
        // Which set was ticked makes no difference.
        view->SetInCustomSet(std::ranges::any_of(states, [](bool on) { return on; }), false);
    }
}

} // namespace Vexlin::CollectibleDetail
