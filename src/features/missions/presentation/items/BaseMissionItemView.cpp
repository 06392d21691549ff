/*
 * Supplies the steps that mission cells share: turning tracked tasks into requirement rows,
 * keeping the fold-out part folded, opening reward cards and avatars, and drawing the meter,
 * timer, link and claim button. The static helpers take what they work on as arguments and so can
 * serve a view that is not a cell. The tap handlers instead read the card, model and avatar lists,
 * which a derived cell has to fill before a tap can show anything useful. Awake ties the panel's
 * events to virtual hooks that a derived cell can override.
 */
#include "features/missions/presentation/items/BaseMissionItemView.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/time/Clock.h"
#include "features/collection/presentation/detail/CollectibleDetailInitializationData.h"
#include "features/customization/presentation/detail/AvatarDetailPopup.h"
#include "features/missions/business/MissionManager.h"
#include "features/missions/presentation/items/MissionDeepLinkTextLookup.h"
#include "ui/navigation/deeplinks/DeepLinkConstants.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/deeplinks/DeepLinkSimpleButton.h"
#include "ui/widgets/meters/ComplexMeter.h"
#include "ui/widgets/meters/TimerView.h"
#include "ui/widgets/panels/EnhanceablePanel.h"

#include <algorithm>

namespace Vexlin::Missions {
namespace {

using Type = Mission::SpecificMissionType;

// The kinds of row share these three fields, and the class chosen by the caller is what tells them
// apart.
template <class Row>
std::shared_ptr<Row> MakeRow(const QString& id, int current, int total) {
    auto row = std::make_shared<Row>();
    row->ItemId = id;
    row->CurrentCount = current;
    row->TotalCount = total;
    return row;
}

} // namespace

// The rows are rebuilt from nothing, so a repeated call adds no duplicates, and a mission without
// requirements leaves the list empty. Each id of a task gets the task's whole count: two ids at 3
// of 5 give two rows of 3 of 5.
void BaseMissionItemView::InitRequirementsCountPanelData(QList<Store::CountPanelDataPtr>& rows,
                                                         const Mission& mission) {
    rows.clear();
    if (!mission.Requirements()) {
        return;
    }
    for (const QuestTaskInstancesData& task : *mission.Requirements()) {
        const std::shared_ptr<QuestTaskDefinitionData>& definition = task.taskDefinition;
        if (!definition || !definition->trackedIDs) {
            continue;
        }
        const int total = definition->requiredCount;
        const int done = task.completedCount;
        for (const QString& id : *definition->trackedIDs) {
            // There is no default, so a type without a case here adds no row.
            switch (definition->EventType()) {
            case Type::Product:
                rows.append(MakeRow<Store::ProductCountPanelData>(id, done, total));
                break;
            case Type::Craft:
                rows.append(MakeRow<Store::CraftCountPanelData>(id, done, total));
                break;
            case Type::SpecificComment:
                // The general words get no row in this and the next three cases, while products,
                // crafts and cards take each id as it comes.
                if (id != "trading" && id != ANY_KEYWORD) {
                    rows.append(MakeRow<Store::CommentCountPanelData>(id, done, total));
                }
                break;
            case Type::SpecificCustomization:
                if (id != "avatar" && id != ANY_KEYWORD) {
                    rows.append(MakeRow<Store::AvatarCountPanelData>(id, done, total));
                }
                break;
            case Type::Trophies:
                if (id != ANY_KEYWORD) {
                    rows.append(MakeRow<Store::TrophyCountPanelData>(id, done, total));
                }
                break;
            case Type::SetTokens:
                // The count is capped here: 7 tokens of 5 become 5 of 5.
                if (id != ANY_KEYWORD) {
                    // A mission's token row names no way of spending them, so a tap opens the set itself.
                    rows.append(MakeRow<Store::SetTokensCountPanelData>(id, std::min(done, total), total));
                }
                break;
            case Type::Collectible:
            case Type::SpecificParallels:
            case Type::None:
                rows.append(MakeRow<Store::CollectibleCountPanelData>(id, done, total));
                break;
            }
        }
    }
}

void BaseMissionItemView::Awake() {
    if (enhanceablePanel) {
        // The lambdas call the virtual hooks, so a derived cell joins in by overriding them and
        // needs no handlers of its own.
        enhanceablePanel->OnMaximize.Add(this, [this] { OnMaximize(); });
        enhanceablePanel->OnMinimizeComplete.Add(this, [this] { OnMinimizeComplete(); });
        enhanceablePanel->Reset();
    }
}

void BaseMissionItemView::Start() {
    if (enhanceablePanel) {
        enhanceablePanel->Reset();
    }
}

void BaseMissionItemView::OnDisable() {
    // Folding at once is silent, so what the fold-out loaded goes with it here.
    if (enhanceablePanel && !enhanceablePanel->Minimized()) {
        // Folded first, so that the hook runs in the same order as after an ordinary fold.
        enhanceablePanel->Reset();
        OnMinimizeComplete();
    }
}

void BaseMissionItemView::OnCollectibleTapped(const Ref<DisplayableItems::DisplayableItemController>& card) {
    // The card's place is used as the model's place, so both lists have to run in step. A card
    // that is not listed gives -1, and the detail starts at the first model.
    const qsizetype at = collectibleControllers.indexOf(card);
    CollectibleDetail::OpenLocalCollectibleDetail(collectibleModels, at < 0 ? 0 : int(at),
                                                  CollectibleDetail::CollectibleDetailModeData::Default,
                                                  std::nullopt);
}

void BaseMissionItemView::OnAvatarClicked(const Customization::AvatarDefinitionPtr& avatar) {
    // A reward avatar that the options do not know has a null definition, and its tap ends here.
    if (!avatar) {
        return;
    }
    Customization::AvatarDetailInitializationData detail;
    detail.ViewedDefinition = avatar;
    detail.AllDefinitions = avatarDefinitions;
    detail.FromList = false;
    detail.CustomizationMode = false;
    Customization::AvatarDetailPopup::InstantiateAvatarDetailPopup(detail);
}

void BaseMissionItemView::ShowProgress(ComplexMeter& meter, const Mission& mission) {
    const int total = mission.TotalCount();
    // A count of 7 of 5 shows as 5, and -1 shows as 0. The upper bound is held at 0 or more
    // because std::clamp needs its bounds in order.
    meter.SetProgress(std::clamp(mission.CurrentCount(), 0, std::max(total, 0)), total);
}

void BaseMissionItemView::ShowExpiry(TimerView* timer, const Mission& mission) {
    if (!timer) {
        return;
    }
    const DateTime deadline = mission.CompletionDeadline();
    // The minimum date means that there is no deadline. A deadline already past hides the timer
    // too, instead of starting it at its end.
    const bool counts = !deadline.IsMinValue() && deadline > Clock::UtcNow() &&
                        mission.Status() != Mission::MissionStatus::Claimable;
    timer->Object()->SetActive(counts);
    if (counts) {
        timer->StartTimer(deadline, I2Loc::Get("Common/Expires In"), I2Loc::Get("Common/Expired"));
    }
}

void BaseMissionItemView::ShowDeeplink(DeepLinkSimpleButton& button, const Mission& mission) {
    // A button without words would be a bare box.
    button.Object()->SetActive(
        button.Initialize(mission.Deeplink(), std::nullopt, MissionDeepLinkTextLookup::Instance()));
}

void BaseMissionItemView::FollowDeeplink(const QString& deeplink) {
    // Tracked without the link's argument, so that links to different things on one route count
    // together.
    AnalyticsManager::TrackMissions_Viewed(DeepLinkManager::GetDeepLinkWithoutArgument(deeplink));
    DeepLinkManager::Navigate(deeplink, DeepLinkSource::MISSION);
}

void BaseMissionItemView::ArmClaim(Button& claimButton, QObject* owner, MissionPtr mission,
                                   ClaimCallback claimCb, bool markDirty) {
    // Removed before the early return, so a reused button cannot claim the earlier mission even
    // when the new one has nothing to call. This drops all of the owner's handlers on the button,
    // so the owner can keep no other click handler there.
    claimButton.Clicked.RemoveAll(owner);
    if (!claimCb || !mission) {
        return;
    }
    // Held as a Ref and tested again after the callback, which may have taken the button away.
    const Ref<Button> button = &claimButton;
    claimButton.Clicked.Add(owner, [owner, button, mission, claimCb, markDirty] {
        // The flag is set before the callback, so whatever the claim starts already finds it.
        if (markDirty) {
            if (const auto manager = MissionManager::Instance()) {
                manager->isDirty = true;
            }
        }
        claimCb(mission);
        if (button) {
            button->Clicked.RemoveAll(owner);
        }
        AnalyticsManager::TrackEventMetadata("Missions.Claimed", {{"mission_id", mission->DefinitionId()}});
        AnalyticsManager::TrackEvent("Missions.Claimed");
    });
}

Task<bool> BaseMissionItemView::AnswerSetTokenTap(Lifetime owner, QString setId,
                                                  std::optional<Store::UpgradingType> upgradingType) {
    // True means that the tap is dealt with and false lets the row open the set, which is also the
    // answer when there is no set or no way of spending.
    if (setId.isEmpty() || !upgradingType) {
        co_return false;
    }
    const QString word = *upgradingType == Store::UpgradingType::BURN ? "burn" : "upgrade";
    if (co_await DeepLinkRoutes::ProcessDeepLink(DeepLinkConstants::UPGRADES, {"set", setId, word}, false)) {
        co_return true;
    }
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups) {
        co_return false;
    }
    // Going to the set lets the row open it; staying leaves the user where they are.
    const TaskCompletionSource<bool> answer;
    // The first callback belongs to going to the set and answers false; the second belongs to
    // cancelling and answers true, since the row then has nothing left to do.
    popups->Instantiate(I2Loc::Get("Upgrades/NO_CARDS_FROM_SET_TEMPLATE", {word}), QString(),
                        I2Loc::Get("Upgrades/GO_TO_SET"), I2Loc::Get("Common/Cancel"),
                        {owner, [answer] { answer.TrySetResult(false); }},
                        {owner, [answer] { answer.TrySetResult(true); }});
    // The lambdas hold copies of the source that share one result, and the coroutine waits here
    // until one of them sets it.
    co_return co_await answer.GetTask();
}

} // namespace Vexlin::Missions
