/*
 * Offers home-screen buttons for features that have something waiting, each with a count. Awake
 * fills a table that ties every activity type it supports to its texts, feature, analytics event
 * and click action. A home refresh or the canvas becoming visible starts a fetch, for which
 * CreateTasks picks the requests; these write their results into activityCounts under the type's
 * number. InitButton turns a count into a button or takes the button away, and a click ends in one
 * of the handlers that open a screen.
 */
#include "features/home/presentation/modules/ActivityModule.h"

#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/events/GlobalEventDispatcher.h"
#include "features/activity/business/ActivityManager.h"
#include "features/arcade/data/ArcadeService.h"
#include "features/campaigns/data/CampaignService.h"
#include "features/contests/data/ContestsService.h"
#include "features/home/presentation/HomeScreenController.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/bars/FeatureScreens.h"

#include <QMetaEnum>

namespace Vexlin::Home {
namespace {

// A null screen is ignored, so the click handlers can pass on whatever they get without checking
// it.
void Open(const LayoutTemplateDataPtr& screen) {
    if (screen) {
        Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, screen, {.clearStack = false});
    }
}

/// A screen of a feature that lies above home; none until that feature provides it.
void Open(const FeatureScreens::Screen& screen) {
    // The provider itself is tested before it is called; the screen it returns is then tested by
    // the other overload.
    if (screen) {
        Open(screen());
    }
}

} // namespace

FeatureState ActivityModule::GetFeatureState() const {
    return FeatureStateSettings::GetFeatureState(FeatureKey, FeatureState::On);
}

// Icons are looked up by the enumerator's name, such as "Trade", so renaming an enumerator also
// means renaming its key in iconData. A type without an entry is still defined, just without an
// icon.
std::optional<IconTokenData> ActivityModule::IconOf(Type type) const {
    const QVariant icon = iconData.value(QMetaEnum::fromType<Type>().valueToKey(static_cast<int>(type)));
    if (!icon.isValid()) {
        return std::nullopt;
    }
    return icon.value<IconTokenData>();
}

// Defining a type again replaces its earlier entry. The icon is read at this moment, so later
// changes to iconData do not reach a definition already made.
void ActivityModule::Define(Type type, QString titleTerm, QString countKey, QString feature,
                            QString analyticsEvent, std::function<void()> onClick) {
    buttonDefinitions.insert_or_assign(static_cast<int>(type),
                                       ButtonData(IconOf(type), std::move(titleTerm), std::move(countKey),
                                                  {std::move(feature)}, std::move(analyticsEvent),
                                                  {this, std::move(onClick)}));
}

void ActivityModule::Awake() {
    // Stands before the first Define, because each Define converts its icon value to IconTokenData
    // through IconOf.
    IconTokenData::AcceptAddresses();
    using Tab = LayoutDefinitions::ContestsScreenTab;
    Define(Type::Trade, "Home/ACTIVITY_TRADE_TITLE", "Home/ACTIVITY_COUNT_UPDATE", "Trade",
           "homescreen.trades.view", [this] { OnTrade(); });
    Define(Type::Arcade, "Home/ACTIVITY_ARCADE_TITLE", "Home/ACTIVITY_COUNT_SPIN", "Spin",
           "homescreen.prize_wheel.view", [this] { OnArcade(); });
    Define(Type::MysteryBox, "Home/ACTIVITY_MYSTERY_BOX_TITLE", "Home/ACTIVITY_COUNT_CLAIM", "MysteryBox",
           "homescreen.mystery_box.view", [this] { OnMysteryBox(static_cast<int>(Type::MysteryBox)); });
    // The claim and new variants are separate types with their own counts and buttons. For events
    // they share title and click action and differ in the count's label and the analytics event.
    Define(Type::Event_Claim, "Home/ACTIVITY_EVENT_TITLE", "Home/ACTIVITY_COUNT_CLAIM", "Campaigns",
           "homescree.event.claim", [this] { OnEvent(); });
    Define(Type::Event_New, "Home/ACTIVITY_EVENT_TITLE", "Home/ACTIVITY_COUNT_ADD", "Campaigns",
           "homescree.event.view", [this] { OnEvent(); });
    // An edition without contests has no contest counts to ask for, nor a contests screen to open.
    if (GameConfig::HasContestsFor(GameConfig::Bundle())) {
        Define(Type::Contest_Claim, "Home/ACTIVITY_CONTEST_TITLE", "Home/ACTIVITY_COUNT_CLAIM", "Contests",
               "homescree.contest.claim", [this] { OnContest(Tab::JOINED_CONTESTS); });
        Define(Type::Contest_New, "Home/ACTIVITY_CONTEST_TITLE", "Home/ACTIVITY_COUNT_ADD", "Contests",
               "homescree.contest.view", [this] { OnContest(Tab::UPCOMING_CONTESTS); });
    }
    Define(Type::Progression, "Home/ACTIVITY_PROGRESSION_TITLE", "Home/ACTIVITY_COUNT_CLAIM", "Progressions",
           "homescreen.progression.view", [this] { OnProgression(); });
    Define(Type::Mission, "Home/ACTIVITY_MISSION_TITLE", "Home/ACTIVITY_COUNT_CLAIM", "Missions",
           "homescreen.missions.view", [this] { OnMission(); });
    Define(Type::Fusion, "Home/ACTIVITY_CRAFTING_TITLE", "Home/ACTIVITY_COUNT_CLAIM", "Fusion",
           "homescreen.fusion.view", [this] { OnFusion(); });
    Define(Type::SetAward, "Home/ACTIVITY_SET_AWARD_TITLE", "Home/ACTIVITY_COUNT_CLAIM", "Awards",
           "homescreen.rewards.view", [this] { OnSetAward(); });
    // Listens only once the table is filled, so a refresh does not meet missing definitions.
    GlobalEventDispatcher::Dispatcher().AddListener<HomeScreenController::HomeScreenRefreshedEvent>(
        this, &ActivityModule::OnHomeScreenRefreshed);
    // The base wakes last and so finds all the definitions in place.
    RewardModuleBase::Awake();
}

// The fetch is not awaited here. While the feature is not On, a refresh asks for nothing.
void ActivityModule::OnHomeScreenRefreshed() {
    if (featureState == FeatureState::On) {
        FetchAsync({});
    }
}

// Fetches whichever value the flag has, so counts are renewed when the player comes back to the
// screen.
void ActivityModule::OnCanvasBecomeVisible(bool) {
    if (featureState == FeatureState::On) {
        FetchAsync({});
    }
}

// A button needs a count above zero, a definition and a feature that is On. If a trade count goes
// from 3 to 0, the next call removes the button; a type that Awake left out also ends in the
// removal branch.
void ActivityModule::InitButton(int type, int count) {
    const ButtonData* definition = Definition(type);
    if (count > 0 && definition && definition->GetFeatureState() == FeatureState::On) {
        CreateButton(*definition, type, count);
    } else {
        DestroyButton(type);
    }
}

Task<> ActivityModule::FetchRoosterCount(Type type, ActivityType source, CancellationToken ct,
                                         bool evenIfCancelled) {
    // An empty result means there was no answer, and the earlier count stays. A result of 0 is an
    // answer and is stored, which lets InitButton remove the button. With evenIfCancelled the
    // count is stored even after ct was cancelled during the wait.
    const std::optional<int> count =
        co_await Activity::ActivityManager::Instance()->GetRoosterCount(source, true, ct);
    if (count && (evenIfCancelled || !ct.IsCancelled())) {
        activityCounts[static_cast<int>(type)] = *count;
    }
}

Task<> ActivityModule::FetchCampaignCounts(CancellationToken ct) {
    const auto [claimable, fresh] =
        co_await Campaigns::CampaignService::Instance()->GetClaimableAndNewCampaignsOnly(ct);
    // Half an answer is no answer: both counts and the campaigns badge stay as they were.
    if (ct.IsCancelled() || !claimable || !fresh) {
        co_return;
    }
    activityCounts[static_cast<int>(Type::Event_Claim)] = *claimable;
    activityCounts[static_cast<int>(Type::Event_New)] = *fresh;
    // The badge takes the claimable campaigns alone; new ones count only for their button.
    Activity::ActivityManager::Instance()->SetActivity(ActivityType::Campaigns, *claimable, false);
}

Task<> ActivityModule::FetchSpinCount(CancellationToken ct) {
    const std::optional<int> spins = co_await Arcade::ArcadeService::Instance()->GetAvailableSpinsOnly(ct);
    // No answer or a cancelled pass leaves the previous spin count, so the button does not vanish
    // over a failed request.
    if (spins && !ct.IsCancelled()) {
        activityCounts[static_cast<int>(Type::Arcade)] = *spins;
    }
}

Task<> ActivityModule::FetchContestCounts(CancellationToken ct) {
    const auto [counts, code, error] =
        co_await ServiceLocator::ContestsService().GetClaimableAndNewContestsOnly(ct);
    // Any code other than SUCCESS leaves both contest counts and the contests badge as they were.
    if (code != Contests::ClaimableAndNewContestsResultCode::SUCCESS) {
        co_return;
    }
    activityCounts[static_cast<int>(Type::Contest_Claim)] = counts.first;
    activityCounts[static_cast<int>(Type::Contest_New)] = counts.second;
    Activity::ActivityManager::Instance()->SetActivity(ActivityType::Contests, counts.first, false);
}

// The tasks carry no values: each writes to activityCounts itself, so the caller has only to wait
// for them. Types that are undefined or whose feature is not On are skipped and keep their last
// count.
QList<Task<>> ActivityModule::CreateTasks(CancellationToken ct, const QList<int>& types) {
    QList<Task<>> tasks;
    // One request answers for both types of a pair. These flags are local to the call, so each
    // pass asks again.
    bool contestsFetched = false;
    bool campaignsFetched = false;
    for (const int value : types) {
        const ButtonData* definition = Definition(value);
        if (!definition || definition->GetFeatureState() != FeatureState::On) {
            continue;
        }
        switch (static_cast<Type>(value)) {
        case Type::Trade:
            tasks.append(FetchRoosterCount(Type::Trade, ActivityType::Trade, ct, false));
            break;
        case Type::MysteryBox:
            tasks.append(FetchMysteryBoxAsync(value, ct));
            break;
        case Type::Progression:
            // The progression count is kept even from a pass that a newer one replaced.
            tasks.append(FetchRoosterCount(Type::Progression, ActivityType::Progressions, ct, true));
            break;
        case Type::Mission:
            tasks.append(FetchRoosterCount(Type::Mission, ActivityType::Missions, ct, false));
            break;
        case Type::Fusion:
            tasks.append(FetchRoosterCount(Type::Fusion, ActivityType::Fusion, ct, false));
            break;
        case Type::SetAward:
            tasks.append(FetchRoosterCount(Type::SetAward, ActivityType::Awards, ct, false));
            break;
        case Type::Contest_Claim:
        case Type::Contest_New:
            // The exchange returns the old flag and sets it. With Contest_Claim and Contest_New
            // both in the list, the first sees false and adds the request, the second sees true
            // and adds nothing. Either type alone is enough to fetch both counts.
            if (!std::exchange(contestsFetched, true)) {
                tasks.append(FetchContestCounts(ct));
            }
            break;
        case Type::Event_Claim:
        case Type::Event_New:
            if (!std::exchange(campaignsFetched, true)) {
                tasks.append(FetchCampaignCounts(ct));
            }
            break;
        case Type::Arcade:
            tasks.append(FetchSpinCount(ct));
            break;
        }
    }
    return tasks;
}

void ActivityModule::OnTrade() {
    Open(FeatureScreens::Trade);
}

// Editions with contests show campaigns as a section of the quests screen; the others open the
// campaign hub. OnMission splits the same way, so the two should be changed together.
void ActivityModule::OnEvent() {
    if (GameConfig::HasContestsFor(GameConfig::Bundle())) {
        Open(LayoutDefinitions::GetQuestsScreen(LayoutDefinitions::QuestsScreenType::CAMPAIGN));
    } else {
        Open(LayoutDefinitions::GetCampaignHubScreen());
    }
}

// The tab comes from the button's definition: claimable contests open the joined tab, new ones the
// upcoming tab.
void ActivityModule::OnContest(LayoutDefinitions::ContestsScreenTab tab) {
    Open(LayoutDefinitions::GetContestsScreen(tab, QString()));
}

// Goes through a provider, as OnTrade does, so the click does nothing until the feature has
// supplied its screen.
void ActivityModule::OnProgression() {
    Open(FeatureScreens::Progression);
}

void ActivityModule::OnMission() {
    if (GameConfig::HasContestsFor(GameConfig::Bundle())) {
        Open(LayoutDefinitions::GetQuestsScreen(LayoutDefinitions::QuestsScreenType::MISSIONS));
    } else {
        Open(LayoutDefinitions::GetMissionsScreen());
    }
}

// The hub needs both an edition with upgradeables and the "Upgrades" feature On. If either is
// lacking, the crafting screen opens on its fusion tab.
void ActivityModule::OnFusion() {
    if (GameConfig::HasUpgradeablesFor(GameConfig::Bundle()) &&
        FeatureStateSettings::GetFeatureState("Upgrades", FeatureState::On) == FeatureState::On) {
        Open(FeatureScreens::FusionHub);
    } else {
        Open(LayoutDefinitions::GetCraftingScreen(LayoutDefinitions::CraftingScreenTab::FUSION, {}, {}));
    }
}

void ActivityModule::OnSetAward() {
    Open(LayoutDefinitions::GetSetsScreen(LayoutDefinitions::SetsScreenType::AWARDS));
}

} // namespace Vexlin::Home
