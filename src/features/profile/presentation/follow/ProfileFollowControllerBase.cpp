/*
 * Fills a scroll view with one of several kinds of user list and handles search, filtering,
 * following and picking. Show stores the request, restores the saved filter and starts a load;
 * typing, the online toggle and a new filter start further loads through InitializePagedScroll.
 * That method picks a loader by list type, and loadNumber lets the newest load win when several
 * overlap. Rows report back through HandleCellAdded and HandleFriendButtonClicked. Hide, disabling
 * and destruction cancel the shared token source, which a later load replaces before it starts.
 */
#include "features/profile/presentation/follow/ProfileFollowControllerBase.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "engine/records/Json.h"
#include "engine/tasks/Waits.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileHeaderView.h"
#include "features/profile/presentation/ProfilePorts.h"
#include "features/profile/presentation/follow/ProfileFollowView.h"
#include "platform/storage/PlayerPrefs.h"
#include "ui/loading/LoadingManager.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/NavigationPorts.h"
#include "ui/popups/PopupManager.h"
#include "ui/scroll/AutoScrollView.h"
#include "ui/widgets/art/CanvasSpamBlocker.h"

namespace Vexlin::Profile {
namespace {

using ProfileModels = std::optional<QList<ProfileModelPtr>>;
using CountedProfiles = std::optional<Lists::ModelsWithCount<ProfileModelPtr>>;

// Reported as profile_list_type when a filter changes. A type missing here would be reported as an
// empty string.
const QHash<ListType, QString> ListTypeNames{
    {ListType::Following, "Following"},
    {ListType::Followers, "Followers"},
    {ListType::Ignored, "Ignored"},
    {ListType::FindNewUsers, "FindNewUsers"},
    {ListType::Likers, "Likers"},
    {ListType::Traders, "Traders"},
    {ListType::TradePartners, "TradePartners"},
};

/// What a follow or an unfollow from a row reports, and whether it counts among the profile's followed.
struct FollowReport {
    QString unfollow;
    QString follow;
    bool counts = true;
};

// An empty event name means nothing is tracked. Where counts is false, OnFollowToggle leaves the
// profile's FollowingCount as it is.
FollowReport FollowReportOf(ListType type) {
    switch (type) {
    case ListType::Following:
    case ListType::FindNewUsers:
        return {"profile.following.unfollow", "profile.following.follow_new_person"};
    case ListType::Followers:
        return {"profile.followers.unfollow", "profile.followers.follow_new_person"};
    case ListType::Likers:
        return {"likers.unfollow", "likers.follow_new_person"};
    case ListType::Ignored:
        return {"profile.blocked.unfollow", "profile.blocked.follow_new_person", false};
    default:
        // Reached by Traders and TradePartners: an unfollow from those lists is not reported.
        return {{}, "profile.blocked.follow_new_person", false};
    }
}

QString GoToProfileEvent(ListType type) {
    switch (type) {
    case ListType::Followers:
        return "profile.followers.go_to_profile";
    case ListType::Ignored:
        return "profile.blocked.go_to_profile";
    case ListType::Likers:
        return "likers.go_to_profile";
    case ListType::Traders:
        return "opentrade.select_trade_partner";
    case ListType::TradePartners:
        return "blindtrade.select_trade_partner";
    // Covers Following and FindNewUsers, which share one event.
    default:
        return "profile.following.go_to_profile";
    }
}

QString SearchPlaceholderKey(ListType type) {
    switch (type) {
    case ListType::Following:
        return "ProfileMenu/SEARCH_FOLLOWING";
    case ListType::Followers:
        return "ProfileMenu/SEARCH_FOLLOWERS";
    case ListType::FindNewUsers:
        return "ProfileMenu/FIND_NEW_FRIENDS";
    case ListType::Likers:
        return "ProfileMenu/SEARCH_LIKERS";
    // Traders and TradePartners end here. Ignored would too, but Show hides its search bar and
    // does not ask.
    default:
        return "ProfileMenu/SEARCH";
    }
}

// The lists that honour the following-only filter; UpdateFilterView also passes this on to the
// view.
bool IsPickingPartner(ListType type) {
    return type == ListType::Likers || type == ListType::Traders || type == ListType::TradePartners;
}

// Sends the event twice, once with its metadata and once bare.
void Track(const QString& event, const AnalyticsMetadata& metadata) {
    AnalyticsManager::TrackEventMetadata(event, metadata);
    AnalyticsManager::TrackEvent(event);
}

/// Ids as the server's filter takes them: a list that names nobody holds one empty id, which matches none.
Value IdFilter(const QStringList& ids) {
    ValueList list;
    for (const QString& id : ids.isEmpty() ? QStringList{QString()} : ids) {
        list.append(id);
    }
    return Value(list);
}

// The request is taken by value as a shared pointer, so the coroutine keeps it alive across the
// wait. The page functions below do the same, and without a manager they answer no data instead of
// an empty page.
Task<ProfileModels> SocialPage(std::shared_ptr<SocialService::SocialProfRequest> request) {
    const auto manager = ProfileManager::Instance();
    if (!manager) {
        co_return std::nullopt;
    }
    co_return co_await manager->Social().GetUserSocialList(*request);
}

Task<CountedProfiles> CountedSocialPage(std::shared_ptr<SocialService::SocialProfRequest> request) {
    const auto manager = ProfileManager::Instance();
    if (!manager) {
        co_return std::nullopt;
    }
    co_return co_await manager->Social().GetUserSocialListWithCount(*request);
}

Task<CountedProfiles> SocialSearchPage(std::shared_ptr<SocialService::SocialProfileSearchRequest> request) {
    const auto manager = ProfileManager::Instance();
    if (!manager) {
        co_return std::nullopt;
    }
    co_return co_await manager->Social().GetFilteredUserList(*request);
}

Task<CountedProfiles> UserSearchPage(std::shared_ptr<ProfileService::ProfileSearchRequest> request) {
    const auto manager = ProfileManager::Instance();
    if (!manager) {
        co_return std::nullopt;
    }
    co_return co_await manager->SearchProfilesWithCount(*request);
}

Task<ProfileModels> ProfilesPage(std::shared_ptr<PagedRequest> request) {
    const auto manager = ProfileManager::Instance();
    if (!manager) {
        co_return std::nullopt;
    }
    co_return co_await manager->FetchProfilesWithStatus(*request, false, false);
}

} // namespace

// The next load of a list type reads its stored record again, and the next save writes the version
// again.
void ProfileFollowControllerBase::ForgetSortFilterChoices() {
    sortFilterSettingsMap.clear();
    sortFilterDataVersionSaved = false;
}

void ProfileFollowControllerBase::OnEnable() {
    // OnDisable cancelled the old source, and a cancelled one cannot be used again.
    cancellationTokenSource = CancellationSource();
    profileFollowView->OnSearchBarValueChanged.Add(this, &ProfileFollowControllerBase::SearchValueChanged);
    profileFollowView->SortFilterEvent.Add(this, &ProfileFollowControllerBase::OnSortFilterEvent);
    profileFollowView->OnSearchCleared.Add(this, &ProfileFollowControllerBase::InvokeCancellation);
    profileFollowView->SendSearch.Add(this, &ProfileFollowControllerBase::SendSearch);
    profileFollowView->OnOnlineToggle.Add(this, &ProfileFollowControllerBase::HandleOnlineOnlyToggle);
}

void ProfileFollowControllerBase::OnDisable() {
    // Cancels work in flight before the listeners go; they are removed by owner and added back in
    // OnEnable.
    cancellationTokenSource.Cancel();
    profileFollowView->OnSearchBarValueChanged.RemoveAll(this);
    profileFollowView->SortFilterEvent.RemoveAll(this);
    profileFollowView->OnSearchCleared.RemoveAll(this);
    profileFollowView->SendSearch.RemoveAll(this);
    profileFollowView->OnOnlineToggle.RemoveAll(this);
}

void ProfileFollowControllerBase::OnDestroy() {
    // Someone waiting for a pick still gets an answer when the list is destroyed without Hide.
    CancelSelection();
}

void ProfileFollowControllerBase::Show(const std::optional<ProfileFollowInitializationData>& data) {
    SetActive(true);
    selected = false;
    if (data) {
        listType = data->DisplayListType;
        profilesToShow = data->ProfilesToShow;
        tradeCollectibleId = data->TradeCollectibleId;
        onSelected = data->OnSelected;
        onCancel = data->OnCancel;
        // Blocked users cannot be searched, so their list gets no search bar.
        if (listType == ListType::Ignored) {
            profileFollowView->HideSearchBar();
        } else {
            SetUpSearchBar();
        }
        // The online toggle is offered when the status feature is On and the list is Following or
        // Followers, the ones whose requests carry onlineOnly.
        const bool statusShown =
            FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_ONLINE_STATUS_INDICATIOR,
                                                  FeatureState::On) == FeatureState::On;
        profileFollowView->SetOnlineOnlyToggleActive(
            statusShown && (listType == ListType::Following || listType == ListType::Followers));
        profileFollowView->SetFollowText(listType);
        profileViewModel = data->Profile;
    } else {
        // The list type, the profile and the callbacks stay as they were; just the fixed ids and
        // the wanted card are dropped.
        profilesToShow.reset();
        tradeCollectibleId.clear();
    }
    // Read before the loads below, because InitializePagedScroll compares the search length with
    // minCharacters.
    inputWaitTime = ConfigManager::Get<float>(ConfigSection::UI, "SocialSearchInputDelay", 0.75F);
    minCharacters = ConfigManager::Get<int>(ConfigSection::UI, "SocialSearchMinChars", 4);
    InitSortFilterData();
    // InitSortFilterData has already started a load with the current search text. This one begins
    // with an empty search and a higher loadNumber, so it supersedes the first.
    InitializePagedScroll({}, false);
}

void ProfileFollowControllerBase::SetUpSearchBar() {
    // The guest popup port may be unset. When it answers true, the search bar is not set up.
    if (NavigationPorts::ShowGuestPopup && NavigationPorts::ShowGuestPopup("following_search_in_profile")) {
        return;
    }
    profileFollowView->ShowSearchBar(I2Loc::Get(SearchPlaceholderKey(listType)));
}

void ProfileFollowControllerBase::Hide() {
    // Cancelled before the object is deactivated, so whoever waits for a pick hears of it while
    // the list is still active.
    CancelSelection();
    SetActive(false);
}

void ProfileFollowControllerBase::CancelSelection() {
    selected = false;
    // The callback is moved out before it is called. A second call, such as Hide followed by
    // OnDestroy, finds nothing to report, and a callback that hides the list again cannot loop.
    const OwnedCallback<> cancelled = std::exchange(onCancel, {});
    cancellationTokenSource.Cancel();
    onSelected = {};
    if (cancelled) {
        cancelled();
    }
}

// Loading

void ProfileFollowControllerBase::DetachBindings() {
    // Each loader creates one binding after this reset, so at most one of them feeds the scroll
    // view at a time.
    pagedSocialScroll.reset();
    pagedProfileSearchScroll.reset();
    pagedSocialSearchScroll.reset();
    pagedProfilesScroll.reset();
    pagedTradePartnersScroll.reset();
}

void ProfileFollowControllerBase::ListenToRowsOf(auto& binding) {
    binding.CellAdded.Add(this, [this](const Ref<UserInfoItemBase>& row, const auto& model, int index) {
        // Trade partner rows carry raw profile data inside a larger record. It is wrapped in a
        // profile model here so that HandleCellAdded sees one type for every list.
        if constexpr (std::is_same_v<std::decay_t<decltype(model)>, TradePartnerData>) {
            HandleCellAdded(row, ProfileManager::CreateProfile(std::make_shared<ProfileData>(model.Profile)),
                            index);
        } else {
            HandleCellAdded(row, model, index);
        }
    });
}

Task<> ProfileFollowControllerBase::InitializePagedScroll(QString search, bool keepPosition) {
    // Hide and OnDisable leave the source cancelled; a search started with it would be cancelled
    // from the beginning.
    if (cancellationTokenSource.IsCancelled()) {
        cancellationTokenSource = CancellationSource();
    }
    DetachBindings();
    // Identifies this load across the waits below. If load 1 is waiting when load 2 starts, load 1
    // wakes, sees 1 against 2 and leaves the overlay and the rows to load 2.
    const int load = ++loadNumber;
    loadingScreenController->ShowDefault(true);
    // With a minimum of 4, "abc" loads the plain list and "abcd" starts a search.
    const bool searching = search.size() >= minCharacters;
    // A number means the view is sized at the end of this method. Reset means the binding was
    // initialised with a counted source, and sizing the view again here would discard its rows.
    std::optional<int> newCount = 0;
    switch (listType) {
    case ListType::Following:
    case ListType::Followers:
        if (searching) {
            co_await LoadSocialSearch(search, listType == ListType::Following ? ProfileService::FOLLOWING_KEY
                                                                              : ProfileService::FOLLOWER_KEY);
            newCount.reset();
        } else if (onlineOnly) {
            // The plain list takes its count from the profile, which does not know how many are
            // online, so the counted source is used here.
            totalCount = co_await LoadSocialList(true, keepPosition);
            newCount.reset();
        } else {
            newCount = co_await LoadSocialList(false, keepPosition);
        }
        break;
    case ListType::Ignored:
        newCount = co_await LoadSocialList(false, keepPosition);
        break;
    // Without a long enough search nothing is loaded and the count stays 0, which empties the
    // view.
    case ListType::FindNewUsers:
    case ListType::Traders:
        if (searching) {
            co_await LoadUserSearch(search);
            newCount.reset();
        }
        break;
    case ListType::Likers:
        if (searching) {
            co_await LoadUserSearch(search);
            newCount.reset();
        } else {
            newCount = LoadLikerList();
        }
        break;
    case ListType::TradePartners:
        // A search that is too short is passed on as empty, so the partners are listed without a
        // name filter.
        co_await LoadPartnerList(searching ? search : QString());
        newCount.reset();
        break;
    }
    // A newer load has taken over and will hide the overlay itself.
    if (load != loadNumber) {
        co_return;
    }
    loadingScreenController->Hide();
    if (newCount) {
        // totalCount still holds the previous load's number here. The position is kept if there
        // were rows before and there are rows now; otherwise the view starts afresh.
        InitScrollView(*newCount, keepPosition && totalCount > 0 && *newCount > 0);
    }
    RefreshScrollViewText();
}

// Returns the number of rows to show. A counted load waits for the total from the server; an
// uncounted one starts the binding and answers from figures already at hand.
Task<int> ProfileFollowControllerBase::LoadSocialList(bool counted, bool keepPosition) {
    const QString id = profileViewModel ? profileViewModel->Id : QString();
    const auto request = std::make_shared<SocialService::SocialProfRequest>(
        id, listType == ListType::Following, listType == ListType::Followers, listType == ListType::Ignored,
        onlineOnly && listType != ListType::Ignored);
    request->PageCount = PageCount;
    pagedSocialScroll = std::make_unique<SocialScroll>();
    ListenToRowsOf(*pagedSocialScroll);
    // Blocked users are exempt from the online filter, even if the toggle was left on from another
    // list.
    if (onlineOnly && listType != ListType::Ignored) {
        pagedSocialScroll->DataUpdated.Add(this, [this](bool) {
            // An update can arrive after DetachBindings has dropped the binding, so it is checked
            // again.
            if (pagedSocialScroll) {
                ResizeToLoadedRows(pagedSocialScroll->GetCurrentDataCount());
            }
        });
    }
    if (counted) {
        co_return co_await pagedSocialScroll->Initialize({this, CountedSocialPage}, request,
                                                         scrollView.GetRef(), keepPosition);
    }
    // This form of Initialize takes no position flag, so the old rows are cleared by hand when the
    // position is not kept.
    if (!keepPosition) {
        scrollView->Clear();
    }
    pagedSocialScroll->Initialize({this, SocialPage}, request, scrollView.GetRef());
    if (listType == ListType::Ignored) {
        // The number of blocked users comes from the signed-in profile, not from the profile the
        // list was opened for.
        const ProfileModelPtr current = ProfileManager::CurrentProfile();
        co_return current ? int(current->IgnoredUsers.Keys().size()) : 0;
    }
    if (!profileViewModel) {
        co_return 0;
    }
    // With a FollowingCount of 12 the view is sized for 12 rows without waiting for a page.
    // OnFollowToggle keeps that count in step for the user's own profile.
    co_return listType == ListType::Following ? profileViewModel->FollowingCount
                                              : profileViewModel->FollowerCount;
}

void ProfileFollowControllerBase::ResizeToLoadedRows(int loaded) {
    // Keeps the position, so the user is not thrown back to the top when the number of loaded rows
    // changes.
    InitScrollView(std::max(0, loaded), true);
    RefreshScrollViewText();
}

Task<> ProfileFollowControllerBase::LoadSocialSearch(QString search, QString relationship) {
    const QString id = profileViewModel ? profileViewModel->Id : QString();
    const auto request =
        std::make_shared<SocialService::SocialProfileSearchRequest>(id, relationship, search, onlineOnly);
    request->PageCount = PageCount;
    pagedSocialSearchScroll = std::make_unique<SocialSearchScroll>();
    ListenToRowsOf(*pagedSocialSearchScroll);
    // Taken before the wait: a search that was overtaken must not overwrite the newer list's
    // totalCount.
    const int load = loadNumber;
    const int total = co_await pagedSocialSearchScroll->Initialize(
        {this, SocialSearchPage}, request, scrollView.GetRef(), false, cancellationTokenSource);
    if (load != loadNumber) {
        co_return;
    }
    // A negative total counts as nobody found, which RefreshScrollViewText recognises by 0.
    totalCount = std::max(0, total);
    if (onlineOnly) {
        // Rebuilds the view for the filtered total while keeping its position.
        InitScrollView(totalCount, true);
        RefreshScrollViewText();
    }
}

Task<> ProfileFollowControllerBase::LoadUserSearch(QString search) {
    const auto request = std::make_shared<ProfileService::ProfileSearchRequest>();
    request->Keyword = search;
    request->PageCount = PageCount;
    // Likers are restricted even when no ids were given, and IdFilter then matches nobody. For the
    // other lists an empty set of ids means a search among all users.
    if ((profilesToShow && !profilesToShow->isEmpty()) || listType == ListType::Likers) {
        request->AddFilter("id", IdFilter(profilesToShow.value_or(QStringList())));
    }
    if (FiltersFollowing()) {
        request->AddFilter("following_only", true);
    } else {
        request->FilterFields->Remove("following_only");
        // Turning the filter off allows the notice about no followed traders to appear again.
        noFollowingTradersShown = false;
    }
    pagedProfileSearchScroll = std::make_unique<ProfileSearchScroll>();
    ListenToRowsOf(*pagedProfileSearchScroll);
    const int load = loadNumber;
    const int total = co_await pagedProfileSearchScroll->Initialize({this, UserSearchPage}, request,
                                                                    scrollView.GetRef(), false);
    if (load == loadNumber) {
        totalCount = std::max(0, total);
    }
}

// Returns the number of ids asked for, which sizes the view before the profiles themselves arrive.
int ProfileFollowControllerBase::LoadLikerList() {
    QStringList ids = profilesToShow.value_or(QStringList());
    if (FiltersFollowing()) {
        const ProfileModelPtr current = ProfileManager::CurrentProfile();
        // The following filter is applied here and not by the server: of ids a, b and c with just
        // b followed, b remains and the count is 1. Without a signed-in profile nobody remains.
        ids.removeIf([&](const QString& id) { return !current || !current->Following.Find(id); });
    } else {
        noFollowingTradersShown = false;
    }
    const auto request = std::make_shared<PagedRequest>();
    request->AddFilter("id", IdFilter(ids));
    request->PageCount = PageCount;
    pagedProfilesScroll = std::make_unique<ProfilesScroll>();
    ListenToRowsOf(*pagedProfilesScroll);
    pagedProfilesScroll->Initialize({this, ProfilesPage}, request, scrollView.GetRef());
    return int(ids.size());
}

Task<> ProfileFollowControllerBase::LoadPartnerList(QString search) {
    const auto request = std::make_shared<PagedRequest>();
    request->AddFilter("to_collectible_id", tradeCollectibleId);
    // Starts as false; FetchPartnerPage sets it to true for a page when the filter is on.
    request->AddFilter(FollowingFilterKey, false);
    request->PageCount = PageCount;
    pagedTradePartnersScroll = std::make_unique<TradePartnersScroll>();
    ListenToRowsOf(*pagedTradePartnersScroll);
    const TradePartnersScroll::CountedDataSource source{this,
                                                        [this, search](std::shared_ptr<PagedRequest> page) {
                                                            // The search text is captured by value, because
                                                            // pages are fetched after this method's own
                                                            // arguments are gone.
                                                            return FetchPartnerPage(std::move(page), search);
                                                        }};
    const int load = loadNumber;
    const int total =
        co_await pagedTradePartnersScroll->Initialize(source, request, scrollView.GetRef(), false);
    if (load == loadNumber) {
        totalCount = std::max(0, total);
    }
}

Task<std::optional<Lists::ModelsWithCount<TradePartnerData>>>
ProfileFollowControllerBase::FetchPartnerPage(std::shared_ptr<PagedRequest> request, QString search) {
    // The filter is looked up for each page, at the moment the page is fetched.
    if (IsFollowingFilterOn()) {
        request->AddFilter(FollowingFilterKey, true);
    } else {
        noFollowingTradersShown = false;
    }
    if (search.isEmpty()) {
        request->FilterFields->Remove("user_name");
    } else {
        request->AddFilter("user_name", search);
    }
    // An unset port and a failed fetch both become an empty page with count 0, so the list reads
    // as empty.
    if (!ProfilePorts::GetPartnerListings) {
        co_return Lists::ModelsWithCount<TradePartnerData>{{}, 0};
    }
    const std::optional<QList<TradePartnerData>> partners =
        co_await ProfilePorts::GetPartnerListings(*request);
    if (!partners) {
        co_return Lists::ModelsWithCount<TradePartnerData>{{}, 0};
    }
    // The total is the size of this one answer: 20 partners give a count of 20.
    co_return Lists::ModelsWithCount<TradePartnerData>{*partners, int(partners->size())};
}

void ProfileFollowControllerBase::InitScrollView(int count, bool keepPosition) {
    totalCount = count;
    float start = AutoScrollView::NoStartPosition;
    // The position must be read before Clear. An empty view has none worth keeping and starts
    // without one.
    if (keepPosition && scrollView->ItemCount() > 0) {
        const Vector2 position = scrollView->NormalizedPosition();
        start = scrollView->Vertical() ? position.y : position.x;
    }
    scrollView->Clear();
    scrollView->Init(count, start);
}

void ProfileFollowControllerBase::RefreshScrollViewText() {
    // The messages are cleared first, so that at most one of them is visible afterwards.
    profileFollowView->SetMoreCharactersNeededText(false, 0);
    profileFollowView->SetNoUsersFoundText(false);
    profileFollowView->SetNotFollowingText(false, listType);
    bool nobodyShown = false;
    if (currentSearch.size() < minCharacters) {
        // These lists show nobody until a search is typed, so an empty box asks for characters as
        // well.
        const bool needsSearch = listType == ListType::FindNewUsers || listType == ListType::Traders;
        if (needsSearch || !currentSearch.isEmpty()) {
            // With a minimum of 4, "ab" asks for 2 more characters and an empty box for 4.
            profileFollowView->SetMoreCharactersNeededText(true, minCharacters - int(currentSearch.size()));
            return;
        }
        // No search and no rows: the list itself is empty, which has its own text for each list
        // type.
        if (totalCount == 0) {
            profileFollowView->SetNotFollowingText(true, listType);
            nobodyShown = true;
        }
    } else if (totalCount == 0) {
        profileFollowView->SetNoUsersFoundText(true);
        nobodyShown = true;
    }
    // noFollowingTradersShown keeps the popup from returning with each refresh; it is cleared when
    // a partner page loads with the filter off.
    if (nobodyShown && listType == ListType::TradePartners && !noFollowingTradersShown &&
        IsFollowingFilterOn()) {
        noFollowingTradersShown = true;
        if (currentSearch.isEmpty()) {
            PopupManager::Instance()->Instantiate(I2Loc::Get("Trades/NO_COLLECTORS_OWN_THIS"));
        }
    }
}

// Search

void ProfileFollowControllerBase::SearchValueChanged(const QString& text) {
    currentSearch = text;
    if (text.size() < minCharacters) {
        // Forgotten so that going from "abcd" to "abc" and back to "abcd" searches again;
        // otherwise SendSearch would take it for the search already shown.
        lastSearch.clear();
        searchWait.Stop();
        // Some text, but too little: the rows go and nothing is loaded. An empty box brings the
        // plain list back.
        if (!text.isEmpty()) {
            DetachBindings();
            // Raised without starting a load, so that one still waiting finds itself outdated and
            // does not fill the view again.
            ++loadNumber;
            InitScrollView(0, false);
        } else {
            InitializePagedScroll({}, false);
        }
        loadingScreenController->Hide();
    } else if (text != lastSearch) {
        loadingScreenController->ShowDefault(true);
        // Restarts the wait with each change, so a search goes out once typing has paused for
        // inputWaitTime, 0.75 seconds by default.
        searchWait.Stop();
        searchWait = WaitThenSendSearch();
    }
    RefreshScrollViewText();
}

Routine ProfileFollowControllerBase::WaitThenSendSearch() {
    co_await Delay(Seconds(inputWaitTime));
    // Sends the text as it stands when the wait ends, not as it was when the wait began.
    SendSearch(currentSearch);
}

void ProfileFollowControllerBase::SendSearch(const QString& search) {
    searchWait = {};
    if (search.size() < minCharacters || search == lastSearch) {
        // A wait that ends on the search already shown sends nothing, so nothing would take its overlay down.
        loadingScreenController->Hide();
        return;
    }
    AnalyticsManager::TrackEvent("profile.following.search");
    InitializePagedScroll(search, false);
    // If the view sends a search directly, a later request with the same text stops at the check
    // above.
    lastSearch = search;
}

void ProfileFollowControllerBase::HandleOnlineOnlyToggle(bool isOn) {
    onlineOnly = isOn;
    // Empties the view at once, so rows from the other mode are not shown while the new list
    // loads.
    InitScrollView(0, false);
    InitializePagedScroll(currentSearch, false);
}

// Sort and filter

bool ProfileFollowControllerBase::IsFollowingFilterOn() const {
    // A filter that was never set counts as off.
    return filter && filter->Get(FollowingFilterKey).To<bool>();
}

bool ProfileFollowControllerBase::FiltersFollowing() const {
    // Followers, Following and the other plain lists ignore the filter even when one is stored for
    // them.
    return IsPickingPartner(listType) && IsFollowingFilterOn();
}

void ProfileFollowControllerBase::InitSortFilterData() {
    const SortFilterPreference choice = LoadSortFilterDataForMode(listType);
    // The popup's data and the active filter are built from the same saved choice, so the tick in
    // the popup agrees with the rows.
    GenerateSortFilterData(choice);
    ApplySortFilter(choice, true);
}

ProfileFollowControllerBase::SortFilterPreference
ProfileFollowControllerBase::LoadSortFilterDataForMode(ListType type) const {
    // A choice already read or saved for this type is reused, so its stored record is parsed once
    // until the choices are forgotten.
    if (const auto known = sortFilterSettingsMap.find(type); known != sortFilterSettingsMap.end()) {
        return known->second;
    }
    SortFilterPreference choice;
    choice.sort = DefaultSortKey;
    const auto record = AppSettings::ProfileFollowSettingsDictionary.find(type);
    // A type without a record and a record with no text both give the default choice.
    const QString text =
        record == AppSettings::ProfileFollowSettingsDictionary.end() ? QString() : record->second.Value();
    if (!text.isEmpty()) {
        try {
            choice = FromJson<SortFilterPreference>(text);
        } catch (const JsonError& error) {
            VELog::LogError(QString("%1 failed to load saved settings from JSON '%2' because of an error: %3")
                                .arg("ProfileFollowController", text, QString::fromUtf8(error.what())));
            // Text that cannot be parsed is logged and dropped. The fresh choice is cached below,
            // so the error is not repeated at each opening.
            choice = SortFilterPreference();
        }
    }
    sortFilterSettingsMap[type] = choice;
    return choice;
}

void ProfileFollowControllerBase::GenerateSortFilterData(const SortFilterPreference& choice) {
    sortFilterData = std::make_shared<SortFilter::SortFilterData>();
    const bool following = choice.filters && choice.filters->contains(0);
    // The popup has a single filter, key 0. It starts ticked when the saved choice contains that
    // key.
    sortFilterData->AddFilter(0, 0, I2Loc::Get("Common/FOLLOWING_ONLY"), following);
}

void ProfileFollowControllerBase::ApplySortFilter(const SortFilterPreference& choice, bool reload) {
    if (choice.filters && choice.filters->contains(0)) {
        filter = ValueMap{{FollowingFilterKey, true}};
    } else {
        // Reset rather than set to false, because UpdateFilterView highlights the filter button
        // whenever a filter exists.
        filter.reset();
    }
    UpdateFilterView();
    if (reload) {
        InitializePagedScroll(currentSearch, false);
    }
}

void ProfileFollowControllerBase::UpdateFilterView() {
    profileFollowView->SetFilterHighlightState(IsPickingPartner(listType), filter.has_value());
}

void ProfileFollowControllerBase::OnSortFilterEvent() {
    if (!sortFilterData) {
        // Without Show there is no data yet, and the press does nothing.
        return;
    }
    PopupManager::Instance()->InstantiateSortFilterPopup(
        sortFilterData, {this, [this](const SortFilter::SortFilterDataPtr& data, bool unchanged) {
                             // Closing the popup without a change neither saves nor reloads.
                             if (!unchanged) {
                                 OnSortFilterChangeSelected(data);
                             }
                         }});
}

void ProfileFollowControllerBase::OnSortFilterChangeSelected(const SortFilter::SortFilterDataPtr& data) {
    SortFilterPreference choice;
    choice.sort = std::max(DefaultSortKey, data->GetSortKey());
    const QList<int> filterKeys = data->GetFilterKeys();
    // Left unset when nothing is ticked, which together with the default sort lets the save below
    // clear the record.
    if (!filterKeys.isEmpty()) {
        choice.filters = filterKeys;
    }
    SaveSortFilterDataForMode(listType, choice);
    sortFilterData = data;
    ApplySortFilter(choice, true);
    QStringList keys;
    for (const int key : filterKeys) {
        keys.append(QString::number(key));
    }
    // Keys are joined with semicolons, so the ticked filter reports "0"; with nothing ticked an
    // empty value is sent.
    Track("profile.sort_filter", {{"profile_list_type", ListTypeNames.value(listType)},
                                  {"filter_keys", keys.isEmpty() ? Value() : Value(keys.join(';'))},
                                  {"sorted_by", QString::number(choice.sort)},
                                  {"sort_filter_version", QString::number(SortFilterDataVersion)}});
}

void ProfileFollowControllerBase::SaveSortFilterDataForMode(ListType type,
                                                            const SortFilterPreference& choice) {
    // Remembered in memory even for a type that has no stored record, so the choice lasts until it
    // is forgotten.
    sortFilterSettingsMap[type] = choice;
    const auto record = AppSettings::ProfileFollowSettingsDictionary.find(type);
    if (record == AppSettings::ProfileFollowSettingsDictionary.end()) {
        return;
    }
    // The default choice is stored as no record at all, which LoadSortFilterDataForMode reads back
    // as the default.
    if (choice.sort == DefaultSortKey && (!choice.filters || choice.filters->isEmpty())) {
        record->second.Clear();
        PlayerPrefs::Save();
        return;
    }
    record->second.SetValue(ToJson(choice));
    // The version is written with the first stored choice and skipped afterwards, until
    // ForgetSortFilterChoices clears the flag.
    if (!sortFilterDataVersionSaved) {
        sortFilterDataVersionSaved = true;
        AppSettings::CuratedCollectionsSortFilterVersion.SetValue(SortFilterDataVersion);
    }
    PlayerPrefs::Save();
}

// Rows

void ProfileFollowControllerBase::HandleCellAdded(const Ref<UserInfoItemBase>& row, const ProfileModelPtr&,
                                                  int) {
    if (!row) {
        return;
    }
    // The row learns from the returned result whether the change went through. The profile is
    // passed by value, so it stays valid while the server is asked.
    row->SetCallBack(this, [this](bool wasFollowing, ProfileViewModel profile) {
        return OnFollowToggle(wasFollowing, std::move(profile));
    });
}

Task<bool> ProfileFollowControllerBase::OnFollowToggle(bool currentlyFollowing, ProfileViewModel profile) {
    const FollowReport report = FollowReportOf(listType);
    const QString event = currentlyFollowing ? report.unfollow : report.follow;
    if (!event.isEmpty()) {
        Track(event, {{"profile_id", profile.Id}});
    }
    bool success = false;
    {
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        success =
            (co_await ProfileManager::Instance()->Social().Follow(profile.Id, !currentlyFollowing)).Success;
    }
    if (!success) {
        // Nothing local has changed yet, so a refusal needs no undoing here.
        co_return false;
    }
    // The signed-in profile is updated by hand, because LoadLikerList and others read its
    // Following set without asking the server.
    if (const ProfileModelPtr current = ProfileManager::CurrentProfile()) {
        if (currentlyFollowing) {
            current->Unfollow(profile.Id);
        } else {
            current->Follow(profile.Id);
        }
    }
    // Only the user's own count changes, and only once the server agreed: the list may be someone else's.
    if (report.counts && profileViewModel &&
        profileViewModel->Id == ProfileManager::Instance()->ProfileId()) {
        // For example 12 becomes 11 after an unfollow, and LoadSocialList sizes the next load with
        // it.
        profileViewModel->FollowingCount += currentlyFollowing ? -1 : 1;
    }
    if (currentlyFollowing) {
        PopupManager::Instance()->DisplayUnfollowSuccessPopup(profile.Username());
    } else {
        PopupManager::Instance()->DisplayFollowSuccessPopup(profile.Username());
    }
    co_return true;
}

void ProfileFollowControllerBase::BlockTaps(bool blocked) {
    if (spamBlocker) {
        spamBlocker->PreventSpam(blocked);
    }
}

Task<> ProfileFollowControllerBase::HandleFriendButtonClicked(ProfileViewModel fanInfo) {
    const auto manager = ProfileManager::Instance();
    // A tap on the user's own row or on a row without an id does nothing, and taps stay enabled.
    if (fanInfo.Id.isEmpty() || !manager || fanInfo.Id == manager->ProfileId()) {
        co_return;
    }
    // Holds off further taps during the fetch, so that a second one cannot open or pick another
    // profile.
    BlockTaps(true);
    AnalyticsMetadata metadata{{"profile_id", fanInfo.Id}};
    if (listType == ListType::Traders || listType == ListType::TradePartners) {
        metadata.Set("online_status", fanInfo.Status);
    }
    Track(GoToProfileEvent(listType), metadata);
    const ProfileModelPtr profile = co_await manager->FetchProfileWithStatus(fanInfo.Id, true, false);
    if (!profile) {
        // Each early way out after the block must release it, except a pick.
        BlockTaps(false);
        co_return;
    }
    if (onSelected) {
        // Taps stay blocked after a pick so that no second one follows; UpdateView releases them
        // when the list is enabled again.
        selected = true;
        onSelected(profile);
        co_return;
    }
    ProfileViewModel viewModel(profile.get());
    // The row's follow state replaces the one in the fetched profile, so the screen opens with
    // what the user just saw.
    viewModel.Following = fanInfo.Following;
    if (ProfileHeaderView::OpenProfileScreen) {
        ProfileHeaderView::OpenProfileScreen(viewModel, false);
    }
    BlockTaps(false);
}

// Reloads with the current search and position. Without a profile to list for, it just takes the
// overlay down and frees taps.
Task<> ProfileFollowControllerBase::UpdateView() {
    loadingScreenController->ShowDefault(true);
    if (profileViewModel) {
        const auto manager = ProfileManager::Instance();
        if (manager && profileViewModel->Id == manager->ProfileId()) {
            // The user's own figures may have changed while the list was out of view, so they are
            // taken anew before they size the list.
            profileViewModel = ProfileViewModel::Own();
        }
        co_await InitializePagedScroll(currentSearch, true);
    }
    loadingScreenController->Hide();
    BlockTaps(false);
}

} // namespace Vexlin::Profile
