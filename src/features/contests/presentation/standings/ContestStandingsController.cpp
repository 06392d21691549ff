/*
 * Shows a contest's standings one page at a time, with the user's own row highlighted, a friends
 * filter and ways to the prizes and to other users' profiles. The controller owns the page, the
 * filter and the flag that decides whether the next answer moves the scroll position. The paging,
 * own-place and friends handlers change these first, then put the view into a loading state and
 * start an update, which reads them. The answer's page is written back afterwards. Page 0 is a
 * request for the page that holds the user, and it turns into a real number once an answer
 * arrives.
 */
#include "features/contests/presentation/standings/ContestStandingsController.h"

#include "core/localization/I2Loc.h"
#include "core/network/ServiceLocator.h"
#include "engine/controls/Button.h"
#include "engine/geometry/LayoutElement.h"
#include "engine/text/Format.h"
#include "engine/typography/RichText.h"
#include "engine/typography/TextItem.h"
#include "features/contests/data/ContestsService.h"
#include "features/contests/presentation/ContestFinishedNotice.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileHeaderView.h"
#include "features/profile/presentation/ProfileScreens.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"
#include "ui/scroll/AutoScrollView.h"
#include "ui/utility/UIUtility.h"

#include <QQuickItem>

#include <cmath>

namespace Vexlin::Contests {
namespace {

/// The localised template when it holds both values, else the plain form.
QString TwoValueTemplate(const QString& localised, const QString& fallback) {
    // "{0} of {1}" is accepted, while a text with just "{0}" gives way to the fallback, so neither
    // value can drop out of the line.
    return localised.contains("{0}") && localised.contains("{1}") ? localised : fallback;
}

// Both a null standing and a standing without a rank give the missing text.
QString RankOf(const IStandingInfo* standing, const QString& missing) {
    return standing && standing->Rank() ? QString::number(*standing->Rank()) : missing;
}

QString ScoreOf(const IStandingInfo* standing, const QString& missing) {
    return standing && standing->Score()
               ? UIUtility::FormatRoundedNumber(*standing->Score(), 2, false, MidpointRounding::ToEven)
               : missing;
}

QString OwnProfileId() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->ProfileId() : QString();
}

} // namespace

// A row.

void UserScoreView::Awake() {
    if (selectButton) {
        selectButton->Clicked.Add(this, [this] {
            // The handler is attached once for the row's life and reads the entry at the click, so
            // a row reused for another user raises that user.
            if (data) {
                Selected.Raise(data);
            }
        });
    }
}

// A result of 0 means there is nothing to measure; OnViewAdded then leaves the header's width
// alone.
qreal UserScoreView::RankingWidth() const {
    return rankingLayoutElement && rankingLayoutElement->Item()
               ? rankingLayoutElement->Item()->implicitWidth()
               : 0;
}

void UserScoreView::Show(const Ptr<IUserStandingInfo>& entry, bool highlight) {
    SetActive(true);
    data = entry;
    // A null entry still takes up a row, filled with dashes. An existing entry that lacks a rank
    // or score shows noScoresText instead. As data is null too, clicking such a row raises
    // nothing.
    if (!entry) {
        highlightedMark.SetActive(false);
        rankText->SetText("---");
        scoreText->SetText("---");
        if (profileView) {
            profileView->Cleanup();
        }
        return;
    }
    highlightedMark.SetActive(highlight);
    rankText->SetText(RankOf(entry.get(), noScoresText));
    scoreText->SetText(ScoreOf(entry.get(), noScoresText));
    // The view model is created on the row's first real entry and reused after that. The id, name
    // and avatar are therefore rewritten for each entry, and this must come before SetProfile
    // hands the model on.
    if (!profileViewModel) {
        const auto own = Profile::ProfileManager::CurrentProfile();
        profileViewModel = own ? Profile::ProfileViewModel(own.get()) : Profile::ProfileViewModel();
    }
    profileViewModel->Id = entry->ProfileId();
    profileViewModel->SetUsername(entry->UserName());
    profileViewModel->AvatarId = entry->AvatarId();
    if (profileView) {
        profileView->SetProfile(profileViewModel, false);
    }
}

void UserScoreView::Hide() {
    SetActive(false);
    if (profileView) {
        profileView->Cleanup();
    }
    data.reset();
}

// The list.

QString UsersScoresView::RankingText(const QString& rangeTemplate,
                                     const QList<Ptr<IUserStandingInfo>>& entries) {
    // The range is read from the two ends of the list, so it relies on the entries being in rank
    // order. First rank 51 and last rank 100 give "51 - 100"; a missing rank leaves its side
    // blank. The list must not be empty, which Show checks before calling.
    const auto rank = [](const Ptr<IUserStandingInfo>& entry) {
        return entry && entry->Rank() ? QString::number(*entry->Rank()) : QString();
    };
    return Format(TwoValueTemplate(rangeTemplate, "{0} - {1}"), rank(entries.first()), rank(entries.last()));
}

void UsersScoresView::Show(const QList<Ptr<IUserStandingInfo>>& entries, const QString& highlight,
                           std::optional<int> startingRow) {
    // The entries and the id to highlight must be stored before the pooled Show, because the row
    // callbacks read both by index.
    data = entries;
    profileIdToHighlight = highlight;
    SetActive(true);
    if (entries.isEmpty()) {
        rankingText.SetText(I2Loc::Get(noRankingsText));
        // Forgetting the position here keeps an empty answer from passing its scroll offset on to
        // the next filled list.
        ResetLastScrollPosition();
        PooledScrollViewCore::Show(0);
        return;
    }
    rankingText.SetText(RankingText(I2Loc::Get(rankingRangeTemplate), entries));
    // A starting row resets the position to 1 and is scrolled to further down. Without one, the
    // position is set just when ScrollPosition() has nothing to keep, so a plain refresh leaves
    // the reader in place.
    if (startingRow) {
        SetScrollPosition(1);
    } else if (!ScrollPosition()) {
        SetScrollPosition(1);
    }
    PooledScrollViewCore::Show(static_cast<int>(entries.size()));
    const Ref<AutoScrollView> list = GetScrollView();
    // This follows the pooled Show, since the index refers to the rows of the new count.
    if (startingRow && list) {
        list->ScrollToIndex(*startingRow);
    }
    if (list) {
        // Stores where the list ended up, so the next Show without a starting row continues from
        // there.
        SetScrollPosition(list->VerticalNormalizedPosition());
    }
}

void UsersScoresView::ShowListLoading() {
    SetActive(true);
    rankingText.SetText(I2Loc::Get(rankingsLoadingText));
    // The rows about to arrive belong to another request, so the old position is dropped.
    ResetLastScrollPosition();
    ShowLoading();
}

void UsersScoresView::Hide() {
    data.clear();
    AutoPooledScrollView::Hide();
    SetActive(false);
}

void UsersScoresView::OnViewAdded(const Ref<UserScoreView>& view, int index) {
    if (!view) {
        return;
    }
    // Paired with the Remove in OnViewRemoved. Without that pairing a recycled row would be
    // subscribed again on reuse and raise one click several times. OnViewUpdated does not
    // subscribe, so it can run repeatedly on the same row.
    view->Selected.Add(this, &UsersScoresView::OnRowSelected);
    OnViewUpdated(view, index);
    // The header's ranking column takes the width of the row's, so the two line up. It is measured
    // after the row is filled, because the width may depend on its text.
    if (view->RankingWidth() > 0 && rankingHeaderLayoutElement) {
        if (LayoutElement* element = LayoutElement::On(rankingHeaderLayoutElement->Item())) {
            element->SetPreferredWidth(static_cast<float>(view->RankingWidth()));
        }
    }
}

void UsersScoresView::OnViewRemoved(const Ref<UserScoreView>& view, int /*index*/) {
    if (view) {
        view->Selected.Remove(this, &UsersScoresView::OnRowSelected);
        view->Hide();
    }
}

void UsersScoresView::OnViewUpdated(const Ref<UserScoreView>& view, int index) {
    // An index outside the stored entries is ignored, which also covers the time after Hide has
    // cleared them. A null entry within range still goes to the row, which shows its dashes.
    if (view && index >= 0 && index < data.size()) {
        const Ptr<IUserStandingInfo>& entry = data[index];
        view->Show(entry, entry && entry->ProfileId() == profileIdToHighlight);
    }
}

void UsersScoresView::OnRowSelected(const Ptr<IUserStandingInfo>& entry) {
    if (entry) {
        StandingSelected.Raise(entry);
    }
}

// The tab's view.

int ContestStandingsView::PageTotal(const IContestStandingsInfo* answer) {
    if (!answer) {
        return 1;
    }
    const IStandingsInfo& standings = answer->StandingsInfo();
    // A missing answer, no players or a page size of 0 gives one page, which also keeps the
    // division below from dividing by zero.
    if (standings.PageCount() <= 0 || standings.PlayerCount() <= 0) {
        return 1;
    }
    // PageCount() serves here as the number of rows on a page, not the number of pages. The casts
    // avoid integer division, so a partly filled last page counts: 101 players at 50 a page give
    // 2.02, hence 3 pages, while 100 give 2.
    return static_cast<int>(
        std::ceil(static_cast<float>(standings.PlayerCount()) / static_cast<float>(standings.PageCount())));
}

QString ContestStandingsView::PageText(int page, int total, const QString& pageTemplate,
                                       const QString& unknown) {
    // Page 0 stands for a page not known yet, as while the user's own page is being looked up.
    if (page < 1) {
        return unknown;
    }
    return Format(TwoValueTemplate(pageTemplate, "{0}/{1}"), page, total);
}

void ContestStandingsView::Awake() {
    // Must be read before UpdateFriendsButton first runs, since that overwrites the button's
    // normal colour and the original could not be restored.
    showFriendsButtonNormalColor = showFriendsButton->Colors().normalColor;
    scoresView->StandingSelected.Add(
        this, [this](const Ptr<IUserStandingInfo>& entry) { StandingSelected.Raise(entry); });
    if (seePrizesButton) {
        seePrizesButton->Clicked.Add(this, [this] { SeePrizesSelected.Raise(data); });
    }
    showMeButton->Clicked.Add(this, [this] { ShowMeSelected.Raise(); });
    showNextPageButton->Clicked.Add(this, [this] { ShowNextPageSelected.Raise(); });
    showPreviousPageButton->Clicked.Add(this, [this] { ShowPreviousPageSelected.Raise(); });
    showFirstPageButton->Clicked.Add(this, [this] { ShowFirstPageSelected.Raise(); });
    // Raises the state wanted after the click, not the present one: true while the filter is not
    // FOLLOWING, false when it is. That makes the button a toggle.
    showFriendsButton->Clicked.Add(
        this, [this] { ShowFriendsSelected.Raise(filter != ContestStandingsInfoFilterType::FOLLOWING); });
}

void ContestStandingsView::UpdateCurrentPageIndication(int page) {
    // The total comes from the last answer, so during a load it is still that of the earlier one.
    // With 3 pages, page 1 enables next, page 2 all three buttons and page 3 previous and first.
    // Page 0 disables them all.
    const int total = PageTotal(data.get());
    pageText->SetText(PageText(page, total, pageTemplate, showUnknownPageText));
    showNextPageButton->SetInteractable(total > 1 && page > 0 && page < total);
    showPreviousPageButton->SetInteractable(total > 1 && page > 1);
    showFirstPageButton->SetInteractable(total > 1 && page > 1);
}

void ContestStandingsView::UpdateFriendsButton() {
    ColorBlock colors = showFriendsButton->Colors();
    // The pressed colour marks the filter as on. It is also set as the highlight colour, so
    // hovering does not hide the state.
    const QColor shown = filter == ContestStandingsInfoFilterType::FOLLOWING ? colors.pressedColor
                                                                             : showFriendsButtonNormalColor;
    colors.normalColor = shown;
    colors.highlightedColor = shown;
    showFriendsButton->SetColors(colors);
}

void ContestStandingsView::ShowHeader() {
    if (!contestInfoView) {
        return;
    }
    if (data) {
        // The header gets the user's own standing from the answer itself, so it is filled even
        // when the page on show does not contain the user.
        contestInfoView->Show(data->ContestInfo().Title(), &data->StandingsInfo().MyStanding(),
                              &data->ContestInfo());
    } else {
        contestInfoView->Show(QString(), nullptr, nullptr);
    }
}

void ContestStandingsView::Show(const Ptr<IContestStandingsInfo>& answer,
                                ContestStandingsInfoFilterType filterType,
                                const QString& profileIdToHighlight, std::optional<int> goToIndex) {
    SetActive(true);
    loadingScreen.Hide();
    content.SetActive(true);
    // The answer and the filter are stored before the calls below, which read them from the
    // members. Without an answer the page line works out as page 1 of 1, and the list shows its
    // empty text.
    data = answer;
    filter = filterType;
    UpdateCurrentPageIndication(answer ? answer->StandingsInfo().Page() : 1);
    ShowHeader();
    scoresView->Show(answer ? answer->StandingsInfo().Standings() : QList<Ptr<IUserStandingInfo>>(),
                     profileIdToHighlight, goToIndex);
    UpdateFriendsButton();
}

// Covers the whole tab, whereas ShowDataLoading keeps the header and the buttons and puts just the
// list into loading.
void ContestStandingsView::ShowLoading() {
    SetActive(true);
    content.SetActive(false);
    loadingScreen.Show(Object());
}

void ContestStandingsView::ShowDataLoading(int page) {
    UpdateCurrentPageIndication(page);
    scoresView->ShowListLoading();
}

void ContestStandingsView::ShowDataLoadingFilterChanged(ContestStandingsInfoFilterType filterType) {
    filter = filterType;
    UpdateFriendsButton();
    // The page count under the new filter is not known yet, so 0 shows the unknown-page text and
    // switches paging off until the answer comes.
    ShowDataLoading(0);
}

void ContestStandingsView::Hide() {
    loadingScreen.Hide();
    data.reset();
    if (contestInfoView) {
        contestInfoView->Hide();
    }
    scoresView->Hide();
    SetActive(false);
}

// The screen.

void ContestStandingsController::Awake() {
    // The base class goes first and the service is set before the view's events are connected,
    // since their handlers can start an update that uses it.
    UpdateableScreenControllerBase::Awake();
    Init(ServiceLocator::ContestsService(), PopupManager::Instance());
    ContestStandingsView& view = *contestStandingsView;
    view.StandingSelected.Add(this, &ContestStandingsController::OnStandingSelected);
    view.SeePrizesSelected.Add(this, &ContestStandingsController::OnSeePrizes);
    view.ShowMeSelected.Add(this, &ContestStandingsController::OnShowMe);
    view.ShowFriendsSelected.Add(this, &ContestStandingsController::OnShowFriends);
    view.ShowNextPageSelected.Add(this, &ContestStandingsController::OnShowNextPage);
    view.ShowPreviousPageSelected.Add(this, &ContestStandingsController::OnShowPreviousPage);
    view.ShowFirstPageSelected.Add(this, &ContestStandingsController::OnShowFirstPage);
}

void ContestStandingsController::Initialize(const Value& initializerData) {
    using Triple = std::tuple<QString, QString, int>;
    // Data of any other type clears the three values, so nothing is carried over from a contest
    // shown earlier.
    if (const Triple* triple = initializerData.Unbox<Triple>()) {
        std::tie(contestId, seasonType, season) = *triple;
    } else {
        contestId.clear();
        seasonType.clear();
        season = 0;
    }
    // Dropping the old answer matters, because UpdateDataAsync would otherwise replace the season
    // just set with the old answer's. Page 0 makes the first request look for the user's own
    // place.
    data.reset();
    filter = ContestStandingsInfoFilterType::ALL;
    page = 0;
    goToIndexInitialized = false;
    contestStandingsView->ShowDataLoadingWithMe();
}

void ContestStandingsController::ShowDataLoading() {
    contestStandingsView->ShowLoading();
}

Task<bool> ContestStandingsController::UpdateDataAsync(CancellationToken token) {
    // From the second load on, the season comes from the last answer instead of the values given
    // to Initialize.
    if (data) {
        seasonType = data->ContestInfo().SeasonType();
        season = data->ContestInfo().Season();
    }
    // Saved before the wait, because a button pressed meanwhile can change the page, and the row
    // search below must match the request that was sent.
    const bool ownPage = page < 1;
    const QString ownId = OwnProfileId();
    // The own-page request finds its page by profile id and carries no filter; the other asks for
    // a numbered page under the current filter.
    const auto [answer, code, error] =
        ownPage ? co_await contestsService->GetContestStandingsInfo(seasonType, season, contestId, ownId,
                                                                    PageCount, token)
                : co_await contestsService->GetContestStandingsInfo(seasonType, season, contestId, filter,
                                                                    page, PageCount, token);
    if (!CheckUpdateResult(code, "contest standings", error)) {
        co_return false;
    }
    std::optional<int> startingRow;
    // Just the first answer with players after a navigation moves the list; later refreshes pass
    // no row and leave the scroll alone. An empty answer does not use up the flag, so the next
    // filled one still positions the list.
    if (!goToIndexInitialized && answer && answer->StandingsInfo().PlayerCount() > 0) {
        // The top row is the default. If the user stands at index 7 of their own page the list
        // goes to 7, and if they are not found it stays at 0.
        startingRow = 0;
        if (ownPage) {
            const auto& standings = answer->StandingsInfo().Standings();
            for (qsizetype index = 0; index < standings.size(); ++index) {
                if (standings[index] && standings[index]->ProfileId() == ownId) {
                    startingRow = static_cast<int>(index);
                    break;
                }
            }
        }
        goToIndexInitialized = true;
    }
    // The previous state is taken before it is replaced, so that the notice can compare the two. A
    // null answer counts as not in progress.
    const bool wasInProgress = isInProgress;
    isInProgress =
        answer && ContestFinishedNotice::IsRunning(answer->ContestInfo().State(), answer->RewardState());
    if (!answer || !ContestFinishedNotice::ShowIfCancelled(*this, answer->ContestInfo().State())) {
        ContestFinishedNotice::AnnounceOrRefresh(*this, answer ? answer->ContestInfo().Id() : QString(),
                                                 wasInProgress, isInProgress);
    }
    UpdateView(answer, startingRow);
    co_return true;
}

void ContestStandingsController::UpdateView(const Ptr<IContestStandingsInfo>& answer,
                                            std::optional<int> startingRow) {
    data = answer;
    if (answer) {
        // Turns the request for page 0 into the real page. If the user was found on page 4,
        // refreshes now ask for page 4 and next goes to 5. The lower limit of 1 keeps an answer's
        // page from being taken for an own-page request.
        page = std::max(1, answer->StandingsInfo().Page());
        maxPage = ContestStandingsView::PageTotal(answer.get());
    } else {
        page = 1;
        maxPage = 1;
    }
    contestStandingsView->Show(data, filter, OwnProfileId(), startingRow);
}

void ContestStandingsController::OnShowFirstPage() {
    page = 1;
    goToIndexInitialized = false;
    contestStandingsView->ShowDataLoading(page);
    StartUpdateData();
}

void ContestStandingsController::OnShowPreviousPage() {
    // The page is also 0 while the user's place is being looked up, and then there is no page to
    // step back from.
    if (!data || page <= 1) {
        return;
    }
    // Changed at once, before the answer, so a second press counts from the new page: two presses
    // on page 3 lead to 1.
    --page;
    goToIndexInitialized = false;
    contestStandingsView->ShowDataLoading(page);
    StartUpdateData();
}

void ContestStandingsController::OnShowNextPage() {
    // The limit is the page count of the last answer, so stepping past its end sends no request.
    if (page <= 0 || page >= maxPage) {
        return;
    }
    ++page;
    goToIndexInitialized = false;
    contestStandingsView->ShowDataLoading(page);
    StartUpdateData();
}

void ContestStandingsController::OnShowMe() {
    page = 0;
    goToIndexInitialized = false;
    // The own-page request carries no filter, so the filter returns to ALL to match what will be
    // shown. The first branch also repaints the friends button; in the second it is already right.
    if (filter != ContestStandingsInfoFilterType::ALL) {
        filter = ContestStandingsInfoFilterType::ALL;
        contestStandingsView->ShowDataLoadingFilterChanged(filter);
    } else {
        contestStandingsView->ShowDataLoadingWithMe();
    }
    StartUpdateData();
}

void ContestStandingsController::OnShowFriends(bool friends) {
    filter = friends ? ContestStandingsInfoFilterType::FOLLOWING : ContestStandingsInfoFilterType::ALL;
    // Page 1 and not 0, since page 0 would send the own-page request, which ignores the filter.
    page = 1;
    goToIndexInitialized = false;
    contestStandingsView->ShowDataLoadingFilterChanged(filter);
    StartUpdateData();
}

void ContestStandingsController::OnSeePrizes(const Ptr<IContestStandingsInfo>& answer) {
    // The button passes whatever the view holds, which is null until an answer has been shown.
    if (!answer) {
        return;
    }
    TrackContestEvent("contests.standings.prizes_clicked", contestId);
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        LayoutDefinitions::GetContestPrizesScreen(
            answer->ContestInfo().Id(), LayoutDefinitions::ContestContestPrizesScreenType::JOINED_CONTEST));
}

void ContestStandingsController::OnStandingSelected(const Ptr<IUserStandingInfo>& entry) {
    // A press on the user's own row opens nothing.
    if (!entry || entry->ProfileId() == OwnProfileId()) {
        return;
    }
    TrackContestEvent("contests.standings.user_clicked", contestId, {"profile_id", entry->ProfileId()});
    OpenProfileAsync(entry->ProfileId());
}

// The id is taken by value because the coroutine goes on after its caller has returned, when a
// reference could point to a text that is gone.
Task<> ContestStandingsController::OpenProfileAsync(QString profileId) {
    const auto profiles = Profile::ProfileManager::Instance();
    if (!profiles) {
        co_return;
    }
    Profile::ProfileModelPtr profile;
    {
        // The inner block ends the guard's life as soon as the fetch is done, so the loading
        // screen is released before the navigation below, and also when no profile came back.
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        profile = co_await profiles->FetchProfileWithStatus(profileId, true, false);
    }
    if (!profile) {
        co_return;
    }
    Profile::ProfileViewModel model(profile.get());
    // The signed-in user's profile is read after the wait, so the follow and ignore flags reflect
    // its lists at that time. Without such a profile both are false.
    const auto own = profiles->Current();
    model.Following = own && own->Following.Contains(profile->Id());
    model.Ignored = own && own->IgnoredUsers.Contains(profile->Id());
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    Profile::ProfileScreens::GetOtherUserProfileScreen(model));
}

} // namespace Vexlin::Contests
