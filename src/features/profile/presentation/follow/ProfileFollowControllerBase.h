#pragma once

#include "engine/tasks/Routine.h"
#include "features/profile/data/ProfileService.h"
#include "features/profile/data/SocialService.h"
#include "features/profile/data/TradePartnerData.h"
#include "features/profile/presentation/follow/ProfileFollowBase.h"
#include "features/profile/presentation/follow/UserInfoItemBase.h"
#include "ui/sortfilter/SortFilterData.h"
#include "ui/sortfilter/SortFilterPreferences.h"

#include <map>

namespace Vexlin {
class AutoScrollView;
class CanvasSpamBlocker;
class LoadingScreenController;
} // namespace Vexlin

namespace Vexlin::Profile {

class ProfileFollowView;

/// The logic of every user list: which source feeds it for its list type and search, when a search goes
/// out, the texts of an empty list, the following-only filter and its stored choice, following from a row,
/// and opening or picking the collector of a tapped row. The list controllers of the two generations only
/// add how their rows are wired.
class ProfileFollowControllerBase : public ProfileFollowBase {
    Q_OBJECT

public:
    using SortFilterPreference = SortFilter::SimpleSortFilterDataPreference<int>;

    static constexpr int DefaultSortKey = 0;
    static constexpr int SortFilterDataVersion = 1;
    static constexpr auto FollowingFilterKey = "following";
    static constexpr int PageCount = 75;

    using ProfileFollowBase::ProfileFollowBase;

    bool Selected() const override { return selected; }
    void SetSelected(bool isSelected) override { selected = isSelected; }
    void Show(const std::optional<ProfileFollowInitializationData>& data) override;
    void Hide() override;
    void CancelSelection() override;

    /// The follow callback of every row; answers whether the server agreed.
    Task<bool> OnFollowToggle(bool currentlyFollowing, ProfileViewModel profile);
    Task<> HandleFriendButtonClicked(ProfileViewModel fanInfo);
    void SearchValueChanged(const QString& text);
    void SendSearch(const QString& search);
    void InvokeCancellation() { cancellationTokenSource.Cancel(); }
    void HandleOnlineOnlyToggle(bool isOn);
    void OnSortFilterEvent();
    /// Loads the list again where the user is, with the own profile's counts as they are now.
    Task<> UpdateView();

    ListType GetListType() const { return listType; }
    int TotalCount() const { return totalCount; }
    const std::optional<ProfileViewModel>& ShownProfile() const { return profileViewModel; }

    /// Every list shares the choices of the run; tests start from none.
    static void ForgetSortFilterChoices();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Gives a row that has received its collector the follow callback.
    virtual void HandleCellAdded(const Ref<UserInfoItemBase>& row, const ProfileModelPtr& profile, int index);

private:
    using SocialScroll =
        Lists::PagedAutoScroll<SocialService::SocialProfRequest, ProfileModelPtr, UserInfoItemBase>;
    using SocialSearchScroll =
        Lists::PagedAutoScroll<SocialService::SocialProfileSearchRequest, ProfileModelPtr, UserInfoItemBase>;
    using ProfileSearchScroll =
        Lists::PagedAutoScroll<ProfileService::ProfileSearchRequest, ProfileModelPtr, UserInfoItemBase>;
    using ProfilesScroll = Lists::PagedAutoScroll<PagedRequest, ProfileModelPtr, UserInfoItemBase>;
    using TradePartnersScroll = Lists::PagedAutoScroll<PagedRequest, TradePartnerData, UserInfoItemBase>;

    void SetUpSearchBar();
    Task<> InitializePagedScroll(QString search, bool keepPosition);
    void DetachBindings();
    Task<int> LoadSocialList(bool counted, bool keepPosition);
    Task<> LoadSocialSearch(QString search, QString relationship);
    Task<> LoadUserSearch(QString search);
    int LoadLikerList();
    Task<> LoadPartnerList(QString search);
    void ListenToRowsOf(auto& binding);
    void ResizeToLoadedRows(int loaded);
    Task<std::optional<Lists::ModelsWithCount<TradePartnerData>>>
    FetchPartnerPage(std::shared_ptr<PagedRequest> request, QString search);
    void InitScrollView(int count, bool keepPosition);
    void RefreshScrollViewText();
    Routine WaitThenSendSearch();
    bool IsFollowingFilterOn() const;
    bool FiltersFollowing() const;

    void InitSortFilterData();
    SortFilterPreference LoadSortFilterDataForMode(ListType type) const;
    void SaveSortFilterDataForMode(ListType type, const SortFilterPreference& choice);
    void GenerateSortFilterData(const SortFilterPreference& choice);
    void ApplySortFilter(const SortFilterPreference& choice, bool reload);
    void OnSortFilterChangeSelected(const SortFilter::SortFilterDataPtr& data);
    void UpdateFilterView();
    /// Blocks or frees the taps on the canvas while a row's tap is handled; a scene may go without a blocker.
    void BlockTaps(bool blocked);

    AUTHORED_REQUIRED(ProfileFollowView, profileFollowView);
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreenController);
    AUTHORED_REQUIRED(AutoScrollView, scrollView);
    AUTHORED_REF(CanvasSpamBlocker, spamBlocker);

    std::unique_ptr<SocialScroll> pagedSocialScroll;
    std::unique_ptr<ProfileSearchScroll> pagedProfileSearchScroll;
    std::unique_ptr<SocialSearchScroll> pagedSocialSearchScroll;
    std::unique_ptr<ProfilesScroll> pagedProfilesScroll;
    std::unique_ptr<TradePartnersScroll> pagedTradePartnersScroll;

    std::optional<ProfileViewModel> profileViewModel;
    ListType listType = ListType::Following;
    std::optional<QStringList> profilesToShow;
    QString tradeCollectibleId;
    OwnedCallback<ProfileModelPtr> onSelected;
    OwnedCallback<> onCancel;
    /// The active filter: none, or following only.
    std::optional<ValueMap> filter;
    SortFilter::SortFilterDataPtr sortFilterData;
    CancellationSource cancellationTokenSource;
    int minCharacters = 4;
    float inputWaitTime = 0.75F;
    QString currentSearch = "";
    QString lastSearch = "";
    int totalCount = 0;
    bool onlineOnly = false;
    bool noFollowingTradersShown = false;
    bool selected = false;
    Routine searchWait;
    /// Each load takes a number; the answers of an older one reach nothing.
    int loadNumber = 0;

    static inline std::map<ListType, SortFilterPreference> sortFilterSettingsMap;
    static inline bool sortFilterDataVersionSaved = false;
};

} // namespace Vexlin::Profile
