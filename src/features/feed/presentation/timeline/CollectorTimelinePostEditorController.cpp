/*
 * Runs the screen on which a timeline post is written, from the opener's data to the sent post.
 * Awake wires the composer's events first, and Initialize then fills the composer through Open.
 * Adding items hands over to one of two pickers, both of which end in OnComplete, where the
 * composer gets the new items or the ones it held before. Submitting goes through CheckText, the
 * timeline service and CheckError, and only a success informs the opener and leaves the screen.
 * The picker's settings are static and shared by all editors, so they outlast a single screen.
 */
#include "features/feed/presentation/timeline/CollectorTimelinePostEditorController.h"

#include "cards/views/CollectibleCreationData.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/localization/I2Loc.h"
#include "core/localization/TextHighlights.h"
#include "core/session/AuthorizationManager.h"
#include "engine/text/Format.h"
#include "features/collection/presentation/detail/CollectibleDetailModeData.h"
#include "features/collection/presentation/selection/CollectiblesSelectionSceneController.h"
#include "features/collection/presentation/selection/ItemsSelectionPopupController.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"
#include "ui/popups/PopupManager.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin::Feed {
namespace {

using Kind = Redemption::RedeemableItemData::Type;
using LayerType = DisplayableItems::LayerType;

// Passed to the composer's Init in Open.
constexpr auto CacheTag = "CollectorsTimeline";

/// The picker's settings and the profile they were made for.
struct PickerSettings {
    // Belongs to the grid alone; the tabs do not depend on the user and are kept when the profile
    // changes.
    QString profileId;
    std::optional<Collection::CollectionInitializationData> grid;
    std::optional<QList<Collectibles::CollectionMode>> tabs;
};

// The settings are created on the first call and then live until the program ends. PickerGrid and
// PickerTabs fill them on demand, and ResetPickerSettings empties them.
PickerSettings& Picker() {
    static PickerSettings settings;
    return settings;
}

/// Strips blanks (spaces only) from both ends.
QString TrimSpaces(const QString& text) {
    // The range from first up to, but not including, last is what remains. For two blanks, "a b"
    // and one blank, first goes from 0 to 2 and last from 6 to 5, so mid(2, 3) gives "a b". If the
    // text is all blanks, first reaches last, the second loop does not run and the result is
    // empty. Line breaks and tabs at the ends stay.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ') {
        ++first;
    }
    while (last > first && text[last - 1] == u' ') {
        --last;
    }
    return text.mid(first, last - first);
}

} // namespace

// Builds the grid on first use and again whenever the current profile's id differs from the stored
// one. With nobody signed in the id is empty, so a grid made then is replaced at the first call
// after a sign-in. The reference points into the shared settings: a rebuild changes what it refers
// to, and it must not be used after ResetPickerSettings.
const Collection::CollectionInitializationData& CollectorTimelinePostEditorController::PickerGrid() {
    const Profile::ProfileModelPtr own = Profile::ProfileManager::CurrentProfile();
    const QString profileId = own ? own->Id() : QString();
    PickerSettings& settings = Picker();
    // Settings made for another user name someone else's collection.
    if (!settings.grid || settings.profileId != profileId) {
        Collection::CollectionInitializationData grid(QString(), profileId);
        grid.fanName = own ? own->Username() : QString();
        grid.permanentFiltersDict = ValueMap{{"availability", ValueMap{{"ne", "coming_soon"}}}};
        grid.saveSortFilterFeatureKey = "CollectorTimelinePostsController";
        grid.retainCategoryFilterKey = true;
        grid.collectibleDetailMode = CollectibleDetail::CollectibleDetailModeData::CollectorTimeline;
        grid.pageCount = 75;
        auto creation = std::make_shared<Collectibles::CollectibleCreationData>();
        creation->LayerTypes.append(
            {LayerType::Count, LayerType::Need, LayerType::Status, LayerType::Selection, LayerType::Type});
        creation->SelectionMode = DisplayableItems::SelectionMode::Single;
        creation->AllowRotation = true;
        creation->SelectionOverrideLimit = 1;
        grid.collectibleCreationData = creation;
        settings.grid = grid;
        // Stored together with the grid, because the test above compares this id to decide whether
        // the grid still fits the user.
        settings.profileId = profileId;
    }
    return *settings.grid;
}

// Builds the list once and returns the same one until a reset. The order matters: AddItems picks
// the tab to open by its index in this list.
const QList<Collectibles::CollectionMode>& CollectorTimelinePostEditorController::PickerTabs() {
    PickerSettings& settings = Picker();
    if (!settings.tabs) {
        settings.tabs =
            QList<Collectibles::CollectionMode>{{"MY_COLLECTION", StringAndParams("Cards/My Cards")},
                                                {"ALL_COLLECTION", StringAndParams("Cards/All Cards")},
                                                {"MY_LOCKED", StringAndParams("Cards/My Locked Cards")},
                                                {"MY_FAVORITED", StringAndParams("Cards/Favorites")},
                                                {"MY_WISHLIST", StringAndParams("Cards/Wish List")},
                                                {"MY_TRADELIST", StringAndParams("Cards/Trade List")},
                                                {"MY_FLAGGED", StringAndParams("Cards/FLAGGED")}};
    }
    return *settings.tabs;
}

void CollectorTimelinePostEditorController::ResetPickerSettings() {
    // Assigning fresh settings empties both optionals, so the next PickerGrid and PickerTabs calls
    // build their values anew. References handed out earlier are no longer valid after this.
    Picker() = PickerSettings();
}

// The handlers are attached once here and read the current data when they run, so Initialize can
// supply that data later. The submit handler drops the task that Add returns and does not wait for
// the service's answer.
void CollectorTimelinePostEditorController::Awake() {
    ScreenControllerBase::Awake();
    Init(PopupManager::Instance());
    postEntryPopup->AddItemClicked.Add(this, &CollectorTimelinePostEditorController::AddItems);
    postEntryPopup->ItemRemoved.Add(this, &CollectorTimelinePostEditorController::OnItemRemoved);
    postEntryPopup->OnSubmit.Add(this, [this] { Add(); });
    postEntryPopup->OnCancel.Add(this, &CollectorTimelinePostEditorController::OnCancel);
}

// If the value holds no editor data, data becomes null and the composer is not set up. OnCancel
// and Add therefore test data before using it.
void CollectorTimelinePostEditorController::Initialize(const Value& initializerData) {
    data = initializerData.AsObject<CollectorTimelinePostEditorData>();
    if (data) {
        Open();
    }
}

// A result of 0 or less switches the limit off in three places: AddItems skips its check, the
// picker gets no SelectCount, and Add sends the whole list.
int CollectorTimelinePostEditorController::Limit() const {
    return ConfigManager::Get<int>(ConfigSection::Config, "CollectorTimelinePostCollectiblesLimit", 20);
}

void CollectorTimelinePostEditorController::Open() {
    // Counts entries, not copies: one card with count 3 and another with count 1 give 2.
    // OnSelectionChanged compares against this number to see whether the list grew.
    currentItemCount = int(data->Collectibles.size());
    postEntryPopup->Init(
        data->PostType,
        ConfigManager::Get<int>(ConfigSection::Config, "CollectorTimelinePostCharacterLimit", 200), CacheTag,
        20, QString(), DateTime::MinValue());
    // Stays without a value when the opener brought no cards, so the composer is told of no list
    // at all, not of an empty one.
    std::optional<PostEntryPopup::Items> items;
    if (!data->Collectibles.isEmpty()) {
        items.emplace();
        for (const auto& [card, count] : data->Collectibles) {
            auto item = std::make_shared<Redemption::RedeemableItemData>(Kind::Collectible, QString(), count);
            item->SetCollectible(card);
            items->append(item);
        }
    }
    postEntryPopup->SetItems(items, std::nullopt, false);
    postEntryPopup->SetCuratedCollection(data->Collection);
    const auto authorization = AuthorizationManager::Instance();
    // As long as the user has not been warned of the rules, the guidelines popup comes up over the
    // composer that was just filled. Its second callback runs OnCancel, so that answer leaves the
    // editor as the cancel button does.
    if (authorization && !authorization->HasWarnedCommentRules.Value()) {
        PopupManager::Instance()->InstantiateCommunityGuidelinesPopup(
            PopupCallback(), PopupCallback(this, [this] { OnCancel(); }));
    }
}

// The opener is told before the screen navigates back. Without data or a callback the screen still
// goes back.
void CollectorTimelinePostEditorController::OnCancel() {
    if (data && data->OnCancel) {
        data->OnCancel();
    }
    NavigateBack();
}

void CollectorTimelinePostEditorController::AddItems() {
    const int limit = Limit();
    const std::optional<int> units = postEntryPopup->Units();
    // Reaching the limit is enough to refuse: with a limit of 20 and 20 units in the composer, no
    // picker opens. The return comes before the button is disabled, so the button keeps working
    // once the user has removed something.
    if (limit > 0 && units && *units >= limit) {
        QString message = I2Loc::GetPlural(
            "CollectorTimeline/MSG_MAX_COLLECTIBLES_LIMIT_EXCEEDED_TEMPLATE_PLURAL", *units - limit);
        if (message.contains("{0}")) {
            message.replace("{0}", QString::number(limit));
        }
        ShowMessage(AddPostResultCode::COLLECTIBLES_LIMIT_EXCEEDED,
                    I2Loc::Get("CollectorTimeline/TITLE_MAX_COLLECTIBLES_LIMIT_EXCEEDED"), QString(),
                    message);
        return;
    }
    // The button stays disabled while a picker is open, and OnComplete enables it again. Each
    // picker must therefore report its end, also when the user backs out.
    postEntryPopup->SetAddItemsButtonEnabled(false);
    // This snapshot has to be taken before the picker opens, because the popup's live changes
    // overwrite the composer's items. OnComplete goes back to it when the picker does not end in
    // success.
    initialItems = postEntryPopup->Data().value_or(PostEntryPopup::Items());
    // The popup is used if one was authored for this screen; it reports each change through
    // OnSelectionChanged as well as the end. Otherwise the editor navigates to a separate
    // selection screen, which reports just once, through OnComplete.
    if (itemsSelectionPopup) {
        auto picking = std::make_shared<Collection::RedeemableItemsSelectionPopupData>();
        Collection::CollectiblesSelectionPopupData::CollectiblesSelectionData cards;
        cards.InitializationData = PickerGrid();
        cards.CollectionModes = PickerTabs();
        // Index 1 is the second entry of PickerTabs, ALL_COLLECTION. Reordering that list changes
        // the tab that opens, here and in the other picker.
        cards.DefaultCollectionModeIndex = 1;
        cards.MaxInstanceCount = 1;
        cards.ShowEditingSelectionCounter = false;
        picking->CollectiblesData = cards;
        picking->AvatarsData.emplace();
        picking->TrophiesData.emplace();
        picking->SelectedItems = postEntryPopup->Data().value_or(PostEntryPopup::Items());
        // Without a limit, SelectCount keeps its default value; a configured 0 must not reach the
        // picker as a count.
        if (limit >= 1) {
            picking->SelectCount = limit;
        }
        picking->MinimumSelectCount = 1;
        picking->OnSelectionChanged = OwnedCallback<const std::optional<Collection::RedeemableItems>&>(
            this,
            [this](const std::optional<Collection::RedeemableItems>& items) { OnSelectionChanged(items); });
        picking->OnComplete = OwnedCallback<const std::optional<Collection::RedeemableItems>&,
                                            GeneralResponseCode, const QString&>(
            this, [this](const std::optional<Collection::RedeemableItems>& items, GeneralResponseCode code,
                         const QString&) { OnComplete(items, code); });
        itemsSelectionPopup->Show(picking);
    } else {
        auto picking = std::make_shared<Collection::CollectiblesSelectionSceneData>();
        picking->InitializationData = PickerGrid();
        picking->CollectionModes = PickerTabs();
        picking->DefaultCollectionModeIndex = 1;
        picking->MaxInstanceCount = 1;
        picking->MinimumSelectCount = 1;
        picking->PreviewModes = {Collectibles::ViewMode::GRID, Collectibles::ViewMode::ICONS};
        Collection::CollectibleSelection selected;
        // The selection screen takes pairs of card and count, so the composer's items are
        // unwrapped here and wrapped again in the completion callback below.
        for (const ItemPtr& item : postEntryPopup->Data().value_or(PostEntryPopup::Items())) {
            if (item && item->ItemType() == Kind::Collectible && item->Collectible()) {
                selected.append({item->Collectible(), item->Count()});
            }
        }
        picking->SelectedCollectibles = selected;
        if (limit >= 1) {
            picking->SelectCount = limit;
        }
        picking->OnComplete = OwnedCallback<const std::optional<Collection::CollectibleSelection>&,
                                            GeneralResponseCode, const QString&>(
            this, [this](const std::optional<Collection::CollectibleSelection>& cards,
                         GeneralResponseCode code, const QString&) {
                // No value from the picker stays no value here, while an empty selection becomes
                // an empty list. For a code other than SUCCESS, OnComplete replaces the items
                // anyway.
                std::optional<PostEntryPopup::Items> items;
                if (cards) {
                    items.emplace();
                    for (const auto& [card, count] : *cards) {
                        auto item = std::make_shared<Redemption::RedeemableItemData>(Kind::Collectible,
                                                                                     QString(), count);
                        item->SetCollectible(card);
                        items->append(item);
                    }
                }
                OnComplete(items, code);
            });
        Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                        LayoutDefinitions::GetCollectiblesSelectionScreen(
                                            "CollectorTimeline/SELECT_COLLECTIBLES", Value::Box(picking)));
    }
    // Reached after either picker was opened; a click refused because of the limit is not tracked.
    AnalyticsManager::TrackEvent("collector_timeline.add_post.add_collectibles_clicked");
}

// Mirrors the open popup's selection in the composer. It scrolls to the end only when the list
// grew: going from 3 to 4 entries scrolls to the new one, while going from 4 to 3 leaves the
// position alone. No value counts as 0.
void CollectorTimelinePostEditorController::OnSelectionChanged(
    const std::optional<PostEntryPopup::Items>& items) {
    const int count = items ? int(items->size()) : 0;
    const bool scrollToEnd = count > currentItemCount;
    currentItemCount = count;
    postEntryPopup->SetItems(items, std::nullopt, scrollToEnd);
}

// Common end of both pickers. Any code but SUCCESS, cancelling included, puts back the snapshot
// from AddItems and so undoes what OnSelectionChanged showed in the meantime.
void CollectorTimelinePostEditorController::OnComplete(std::optional<PostEntryPopup::Items> items,
                                                       GeneralResponseCode code) {
    postEntryPopup->SetAddItemsButtonEnabled(true);
    if (code != GeneralResponseCode::SUCCESS) {
        items = initialItems;
    }
    postEntryPopup->SetItems(items, std::nullopt, false);
    initialItems.reset();
}

void CollectorTimelinePostEditorController::OnItemRemoved(int index, const ItemPtr&) {
    // With the popup open, the same entry has to leave its selection too, or its next report would
    // bring the removed item back.
    if (itemsSelectionPopup && itemsSelectionPopup->Object()->IsActive()) {
        itemsSelectionPopup->RemoveItem(index);
    }
    --currentItemCount;
}

// Blank text passes, so a post may consist of items alone. The warning is written only when the
// result is false; otherwise the caller's string is left as it was.
bool CollectorTimelinePostEditorController::CheckText(const QString& text, QString& warningText) {
    if (text.trimmed().isEmpty()) {
        return true;
    }
    const std::optional<QString> opening = UIUtility::TryGetInvalidRichText(text);
    if (!opening) {
        return true;
    }
    warningText = I2Loc::Get("CollectorTimeline/MSG_POST_TEXT_INVALID_TAG_TEMPLATE");
    if (warningText.contains("{0}")) {
        warningText.replace("{0}", "'" + *opening + "'");
    }
    return false;
}

Task<> CollectorTimelinePostEditorController::Add() {
    const QString raw = postEntryPopup->Text();
    QString warning;
    // The text is checked as typed and again without its tags, since removing a tag can join the
    // characters around it into a new opening.
    if (!CheckText(raw, warning) || !CheckText(TextHighlights::RemoveHtmlTags(raw), warning)) {
        ShowMessage(AddPostResultCode::UNKNOWN_ERROR, QString(), QString(), warning);
        co_return;
    }
    auto info = std::make_shared<TimelinePostInfo>();
    {
        LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        const std::optional<PostEntryPopup::Items> items = postEntryPopup->Data();
        if (items && !items->isEmpty()) {
            // A limit of 0 or less means no limit: every item goes.
            const int limit = Limit();
            info->items = limit > 0 ? items->mid(0, limit) : *items;
            // Taken from the full list, not the cut one: with a limit of 20, 25 items and no total
            // from the composer, 20 items are sent with a total of 25. The post view uses the
            // total to tell how many are not shown.
            info->totalNumber = postEntryPopup->TotalNumber().value_or(int(items->size()));
        }
        info->text = TrimSpaces(raw);
        info->type = data ? data->PostType : TimelinePostInfoType::Regular;
        info->curatedCollectionId = data && data->Collection ? data->Collection->Id : QString();
        const auto answer = co_await CollectorTimelineService::Instance()->AddPost(info);
        // Hidden before the answer is handled, so that an error message or the next screen does
        // not appear under the loading screen.
        loading.Hide();
        // A failed or cancelled send ends here without navigating, so the composer stays open with
        // its text and items for another try.
        if (!CheckError(answer.Code, answer.Error)) {
            co_return;
        }
        if (data && data->OnCreated) {
            data->OnCreated(answer.Value);
        }
        // A curated post leads to the user's own timeline, opened at the new post, and clears the
        // stack, so back does not return to the editor. Other kinds return to the screen that
        // opened the editor.
        if (info->type == TimelinePostInfoType::Curated) {
            const auto profiles = Profile::ProfileManager::Instance();
            NavigateOptions options;
            options.clearStack = true;
            Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                            LayoutDefinitions::GetCollectorTimelinePostsScreen(
                                                profiles ? profiles->ProfileId() : QString(),
                                                answer.Value ? answer.Value->Id() : QString()),
                                            options);
        } else {
            NavigateBack();
        }
    }
}

// Returns true for SUCCESS alone. CANCELLED fails silently; the other codes show a message first.
// Codes without a case of their own show their name along with the service's message.
bool CollectorTimelinePostEditorController::CheckError(AddPostResultCode code, const QString& message) {
    switch (code) {
    case AddPostResultCode::SUCCESS:
        return true;
    case AddPostResultCode::CANCELLED:
        return false;
    case AddPostResultCode::INAPPROPRIATE_TEXT:
        ShowMessage(code, QString(), QString(),
                    I2Loc::Get("CollectorTimeline/MSG_POST_TEXT_INAPPROPRIATE_OR_INVALID_TAG"));
        return false;
    case AddPostResultCode::TOO_LONG_TEXT:
        ShowMessage(code, QString(), QString(), I2Loc::Get("CollectorTimeline/MSG_POST_TEXT_TOO_LONG"));
        return false;
    case AddPostResultCode::COLLECTIBLES_LIMIT_EXCEEDED:
        ShowMessage(code, I2Loc::Get("CollectorTimeline/TITLE_MAX_COLLECTIBLES_LIMIT_EXCEEDED"), QString(),
                    I2Loc::Get("CollectorTimeline/MSG_MAX_COLLECTIBLES_LIMIT_EXCEEDED"));
        return false;
    case AddPostResultCode::UNKNOWN_ERROR:
        ShowMessage(code, QString(), "Failed to add timeline post because of an error: <#818181>" + message,
                    QString());
        return false;
    default:
        ShowMessage(code, QString(),
                    Format("Failed to add timeline post because of an error: [{0}]<#818181> - {1}",
                           EnumName(code), message),
                    QString());
        return false;
    }
}

} // namespace Vexlin::Feed
