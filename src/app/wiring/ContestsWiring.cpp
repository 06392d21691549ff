/*
 * Turns contest deep links into screens and supplies the count of claimable contests. A link
 * passes a row of gates, then ChooseScreen maps its route to a screen, asking the service whether
 * the user has joined where the route depends on it. A null screen travels back through the route
 * functions as the sign that there is nothing to open, and the handler then reports the link as
 * not handled. Messages for the known failures are shown at the point where the joined check
 * fails, so the callers need not show their own.
 */
#include "app/wiring/Wiring.h"
#include "core/config/ConfigManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "features/activity/business/ActivityManager.h"
#include "features/contests/data/ContestsService.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/NavigationPorts.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/deeplinks/DeepLinkConstants.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin {
namespace {

using namespace Contests;
using Screen = LayoutTemplateDataPtr;

// Message and title are localization keys, translated here. Without a title the popup gets none,
// and without a popup manager the message is dropped.
void ShowPopup(const QString& message, const std::optional<QString>& title = {}) {
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->Instantiate(I2Loc::Get(message), title ? std::optional(I2Loc::Get(*title)) : std::nullopt);
    }
}

/// Whether the user is in the contest; no answer after a failure, which it shows.
Task<std::optional<bool>> IsJoined(QString contestId) {
    // A link without a contest ID stops here, with neither a request nor a popup.
    if (contestId.isEmpty()) {
        co_return std::nullopt;
    }
    IsContestJoinedResultCode code;
    bool joined = false;
    {
        // The block ends the loading screen before the switch below can put up a popup.
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        std::tie(joined, code, std::ignore) =
            co_await ServiceLocator::ContestsService().IsContestJoined(contestId);
    }
    switch (code) {
    case IsContestJoinedResultCode::SUCCESS:
        co_return joined;
    case IsContestJoinedResultCode::UNDER_MAINTENANCE:
        ShowPopup("Common/MAINTENANCE_BODY", "Common/MAINTENANCE_TITLE");
        break;
    case IsContestJoinedResultCode::NO_INTERNET:
        ShowPopup("Common/Cannot Connect", "Common/No Connection");
        break;
    case IsContestJoinedResultCode::NOT_EXISTS:
        ShowPopup("Contests/MSG_CONTEST_DOES_NOT_EXIST");
        break;
    case IsContestJoinedResultCode::COMING_SOON:
        ShowPopup("Common/Coming Soon");
        break;
    // Other codes show no popup but still end in no answer.
    default:
        break;
    }
    co_return std::nullopt;
}

Task<Screen> DetailsRoute(QString contestId) {
    const std::optional<bool> joined = co_await IsJoined(contestId);
    if (!joined) {
        co_return nullptr;
    }
    co_return LayoutDefinitions::GetContestDetailsScreen(
        contestId, *joined ? LayoutDefinitions::ContestDetailsScreenType::JOINED_CONTEST
                           : LayoutDefinitions::ContestDetailsScreenType::UPCOMING_CONTEST);
}

/// A joined contest's tab, or its details when the user is not in it.
Task<Screen> JoinedRoute(QStringList args, LayoutDefinitions::JoinedContestScreenTab tab) {
    // QStringList::value gives an empty string for a missing index, so a short link is caught by
    // the empty check in IsJoined.
    const QString contestId = args.value(1);
    const std::optional<bool> joined = co_await IsJoined(contestId);
    if (!joined) {
        co_return nullptr;
    }
    if (!*joined) {
        // DetailsRoute asks the service again, and that second answer decides which kind of
        // details screen opens.
        co_return co_await DetailsRoute(contestId);
    }
    using Tab = LayoutDefinitions::JoinedContestScreenTab;
    if (tab == Tab::LINEUP && args.value(2).toLower() == "edit") {
        // With the arguments "lineup", "abc", "edit", "2" the editor opens on slot 2. With "-1",
        // with text that is no number or with nothing in the last place, it opens without a slot.
        const std::optional<int> slot = ParseInt(args.value(3));
        co_return LayoutDefinitions::GetContestLineupEditorScreen(
            contestId, slot && *slot >= 0 ? slot : std::nullopt, true);
    }
    if (tab == Tab::STANDINGS) {
        const std::optional<int> season = ParseInt(args.value(3));
        // Both extra arguments must be usable, or neither is: "standings", "abc", "x", "3" passes
        // on "x" and 3, while "standings", "abc", "x" falls through to the plain tab with an empty
        // string and 0.
        if (!args.value(2).isEmpty() && season && *season >= 0) {
            co_return LayoutDefinitions::GetJoinedContestScreen(tab, contestId, args.value(2), *season);
        }
    }
    co_return LayoutDefinitions::GetJoinedContestScreen(tab, contestId, QString(), 0);
}

/// Either kind of a contest's screen, chosen by whether the user is in it.
template <class TType>
Task<Screen> EitherRoute(QString contestId, Screen (*open)(const QString&, TType)) {
    // TType is deduced from the function passed in, so each screen can have its own enum as long
    // as it has both JOINED_CONTEST and UPCOMING_CONTEST.
    const std::optional<bool> joined = co_await IsJoined(contestId);
    if (!joined) {
        co_return nullptr;
    }
    co_return open(contestId, *joined ? TType::JOINED_CONTEST : TType::UPCOMING_CONTEST);
}

Task<Screen> ChooseScreen(QStringList args) {
    using Tab = LayoutDefinitions::ContestsScreenTab;
    using JoinedTab = LayoutDefinitions::JoinedContestScreenTab;
    // Only the route is lowercased, so "Joined" works like "joined". The contest ID keeps its case
    // for the service.
    const QString route = args.value(0).toLower();
    const QString contestId = args.value(1);
    if (route.isEmpty() || route == "upcoming") {
        co_return LayoutDefinitions::GetContestsScreen(Tab::UPCOMING_CONTESTS, QString());
    }
    if (route == "joined") {
        co_return LayoutDefinitions::GetContestsScreen(Tab::JOINED_CONTESTS, QString());
    }
    if (route == "details") {
        co_return co_await DetailsRoute(contestId);
    }
    if (route == "lineup") {
        co_return co_await JoinedRoute(args, JoinedTab::LINEUP);
    }
    if (route == "scoring") {
        co_return co_await JoinedRoute(args, JoinedTab::SCORING);
    }
    if (route == "standings") {
        co_return co_await JoinedRoute(args, JoinedTab::STANDINGS);
    }
    if (route == "eligible") {
        co_return co_await EitherRoute(contestId, &LayoutDefinitions::GetContestEligibleCardsScreen);
    }
    if (route == "prizes") {
        co_return co_await EitherRoute(contestId, &LayoutDefinitions::GetContestPrizesScreen);
    }
    if (route == "schedule") {
        co_return co_await EitherRoute(contestId, &LayoutDefinitions::GetContestScheduleScreen);
    }
    // An unknown route gives the same null as a failed joined check.
    co_return nullptr;
}

/// "contests:<route>:<contest>:...": the contest screens, behind the flag "Contests" and the guest gate.
Task<bool> HandleContestsDeepLink(QStringList args, bool clearStack) {
    // The order of the gates matters. An edition without contests and a flag that is off refuse
    // the link silently, before the coming soon popup can appear.
    if (!GameConfig::HasContestsFor(GameConfig::Bundle())) {
        co_return false;
    }
    const FeatureState state = FeatureStateSettings::GetFeatureState("Contests", FeatureState::On);
    if (state == FeatureState::Off) {
        co_return false;
    }
    // Stands before the check for On, so a state that is neither Off nor On still gets this popup
    // when the setting is on.
    if (ConfigManager::Get<bool>(ConfigSection::UI, "ContestsBetaComingSoon", false)) {
        ShowPopup("Error/GENERIC_STAY_TUNED", "Error/CONTESTS_COMING_SOON_TITLE");
        co_return false;
    }
    if (state != FeatureState::On) {
        co_return false;
    }
    // The slot may be unset, and then the gate is skipped. A true answer ends the link here.
    if (NavigationPorts::ShowGuestPopup &&
        NavigationPorts::ShowGuestPopup("attempt_to_go_to_contests_section")) {
        co_return false;
    }
    const Screen screen = co_await ChooseScreen(args);
    if (!screen) {
        // Reached for unknown routes as well as for failed joined checks, so the logged arguments
        // may be well formed.
        if (!args.isEmpty()) {
            VELog::LogError(Format("Bad contests deeplink arguments received: '{0}'", args.join("', '")));
        }
        co_return false;
    }
    co_await Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, screen, {.clearStack = clearStack});
    co_return true;
}

/// The contests badge: entries with something to claim, for registered users. An edition without contests
/// has none to count, though a badge that sums several features may follow them.
Task<std::optional<int>> ClaimableContests(bool, CancellationToken token) {
    if (!GameConfig::HasContestsFor(GameConfig::Bundle())) {
        co_return std::nullopt;
    }
    const auto [counts, code, error] =
        co_await ServiceLocator::ContestsService().GetClaimableAndNewContestsOnly(token);
    // Only the first of the two counts is reported. A failure gives no count instead of zero, so
    // it can't pass for "nothing to claim".
    co_return code == ClaimableAndNewContestsResultCode::SUCCESS ? std::optional(counts.first) : std::nullopt;
}

const Wiring contests([] {
    DeepLinkRoutes::SetAction(DeepLinkConstants::CONTESTS, HandleContestsDeepLink);
    Activity::ActivityManager::SetCountSource(ActivityType::Contests, ClaimableContests);
});

} // namespace
} // namespace Vexlin
