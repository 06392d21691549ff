/*
 * Draws one mission into a reusable list item. Show sets the texts, progress, buttons and rewards,
 * then InitExpansionView prepares the requirement rows as plain data. That data reaches the count
 * panel through InitCollectiblePanel, either during Show or when the fold-out part reports
 * OnMaximize, and ClearCollectiblePanel takes it away on folding, disabling, reuse and
 * destruction. Awake has to run before any rows load, since it makes the handler that the panel
 * receives for set tokens. The item claims nothing itself: a click passes the mission to OnClaim.
 */
#include "features/missions/presentation/MissionItemView.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/typography/TextItem.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "ui/navigation/deeplinks/DeepLinkConstants.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/panels/EnhanceablePanel.h"

#include <algorithm>

namespace Vexlin::Missions {
namespace {

using Type = Mission::SpecificMissionType;

// Fills the fields that the row types share and returns the concrete type, so that a caller can
// still set that type's own fields before appending it to the mixed list.
template <class Row>
std::shared_ptr<Row> MakeRow(const QString& id, int current, int total) {
    auto row = std::make_shared<Row>();
    row->ItemId = id;
    row->CurrentCount = current;
    row->TotalCount = total;
    return row;
}

} // namespace

// The keys are matched exactly, which is why Show lowers the route before asking. An unknown route
// gives an empty string, and Show then hides the label.
QString MissionItemView::MissionDeepLinkText(const QString& route) {
    // Built at each call, so that it follows the language.
    const QHash<QString, QString> texts{{"collection", I2Loc::Get("Missions/GO_SHARE")},
                                        {"store", I2Loc::Get("Missions/GO_COLLECT")},
                                        {"fusion", I2Loc::Get("Missions/GO_FUSE")},
                                        {"crafting2", I2Loc::Get("Missions/GO_FUSE")},
                                        {"trade", I2Loc::Get("Missions/GO_TRADE")},
                                        {"wheel", I2Loc::Get("Missions/GO_SPIN")},
                                        {"news", I2Loc::Get("Missions/GO_COMMENT")},
                                        {"home", I2Loc::Get("Missions/VIEW_HOME")},
                                        {"tradefeed", I2Loc::Get("Missions/VIEW_TRADEFEED")},
                                        {"sets", I2Loc::Get("Missions/VIEW_SETS")},
                                        {"profile", I2Loc::Get("Missions/VIEW_PROFILE")},
                                        {"trophies", I2Loc::Get("Missions/VIEW_TROPHIES")},
                                        {"contests", I2Loc::Get("Missions/VIEW_CONTESTS")},
                                        {"upgrades", I2Loc::Get("Missions/GO_TO_UPGRADES")}};
    return texts.value(route);
}

void MissionItemView::InitRequirementsCountPanelData(QList<Store::CountPanelDataPtr>& rows,
                                                     const Mission& mission) {
    // Cleared before the check, so a reused list never keeps the rows of an earlier mission when
    // this one has no requirements.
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
        // Progress is counted for the task, not for the id, so each row repeats it: a task with
        // three ids, 2 done and 5 required gives three rows of 2 out of 5.
        for (const QString& id : *definition->trackedIDs) {
            switch (definition->EventType()) {
            case Type::Product:
                rows.append(MakeRow<Store::ProductCountPanelData>(id, done, total));
                break;
            case Type::Craft:
                rows.append(MakeRow<Store::CraftCountPanelData>(id, done, total));
                break;
            case Type::SpecificComment:
                // These two ids give no row, so a task that tracks nothing else adds nothing to
                // the list.
                if (id != "trading" && id != QuestTaskDefinitionData::ANY) {
                    auto row = MakeRow<Store::TextCountPanelData>(id, done, total);
                    row->TextToDisplay = I2Loc::Get("Missions/COMMENT_REQUIREMENT");
                    row->Deeplink = DeepLinkConstants::NEWS;
                    rows.append(row);
                }
                break;
            case Type::SpecificCustomization:
                if (id != "avatar" && id != QuestTaskDefinitionData::ANY) {
                    rows.append(MakeRow<Store::AvatarCountPanelData>(id, done, total));
                }
                break;
            case Type::Trophies:
                if (id != QuestTaskDefinitionData::ANY) {
                    rows.append(MakeRow<Store::TrophyCountPanelData>(id, done, total));
                }
                break;
            case Type::SetTokens:
                if (id != QuestTaskDefinitionData::ANY) {
                    // With 7 done out of 5 the row says 5 out of 5; the other kinds of row receive
                    // the count uncapped. Upgrading is set only for the two tracked types below
                    // and otherwise stays as the row was made.
                    auto row = MakeRow<Store::SetTokensCountPanelData>(id, std::min(done, total), total);
                    // Tokens to spend lead to the upgrades; tokens to earn, to the set.
                    if (definition->trackedType == QuestTaskDefinitionData::FUSION_BURN) {
                        row->Upgrading = Store::UpgradingType::BURN;
                    } else if (definition->trackedType == QuestTaskDefinitionData::FUSION_UPGRADE) {
                        row->Upgrading = Store::UpgradingType::UPGRADE;
                    }
                    rows.append(row);
                }
                break;
            // A task without a specific type is listed as collectibles. No id is filtered here, so
            // ANY gets a row too, as it does for Product and Craft.
            case Type::Collectible:
            case Type::SpecificParallels:
            case Type::None:
                rows.append(MakeRow<Store::CollectibleCountPanelData>(id, done, total));
                break;
            }
        }
    }
}

void MissionItemView::Awake() {
    // One claim for each time the item is drawn; the event goes as soon as the claim starts.
    claimButton->Clicked.Add(this, [this] {
        if (!mission || !claimArmed) {
            return;
        }
        // Disarmed before the callback runs, so a second click during the claim is dropped. Only
        // Show arms the button again.
        claimArmed = false;
        // Read before OnClaim, because its handler may lead to a new Show that replaces the
        // mission, and the event has to name the one that was claimed.
        const QString definition = mission->DefinitionId();
        OnClaim(mission);
        AnalyticsManager::TrackEventMetadata("Missions.Claimed", {{"mission_id", definition}});
        AnalyticsManager::TrackEvent("Missions.Claimed");
    });
    if (goButton) {
        goButton->Clicked.Add(this, &MissionItemView::Go);
    }
    // The panel asks it after the item has gone only if it outlives it; then the row opens the set.
    setTokenHandler = std::make_shared<Store::CollectibleCountPanel::SetTokenHandler>(
        [owner = Lifetime(this), this](QString setId, std::optional<Store::UpgradingType> upgrading) {
            return owner.HasEnded() ? Task<bool>::Completed(false)
                                    : SetTokenClickHandler(std::move(setId), upgrading);
        });
    if (enhanceablePanel) {
        enhanceablePanel->OnMaximize.Add(this, &MissionItemView::OnMaximize);
        enhanceablePanel->OnMinimizeComplete.Add(this, &MissionItemView::OnMinimizeComplete);
        enhanceablePanel->Reset();
    }
}

void MissionItemView::Start() {
    if (enhanceablePanel) {
        enhanceablePanel->Reset();
    }
}

// An expanded item is folded when it is disabled, so it doesn't come back open with old rows. The
// rows are cleared explicitly, which keeps this independent of whether Reset raises
// OnMinimizeComplete.
void MissionItemView::OnDisable() {
    if (enhanceablePanel && !enhanceablePanel->Minimized()) {
        enhanceablePanel->Reset();
        ClearCollectiblePanel();
    }
}

// Takes the handler off the panel, since its lambda points to this item. A copy held elsewhere is
// covered by the lifetime check made in Awake.
void MissionItemView::OnDestroy() {
    requirementCountPanelData.clear();
    ClearCollectiblePanel();
}

void MissionItemView::Show(MissionPtr shown, QString cacheTag) {
    mission = std::move(shown);
    collectiblesCacheTag = std::move(cacheTag);
    claimArmed = true;
    // A null mission switches the whole object off. Show doesn't switch it on again for a later
    // mission; that is left to the list.
    if (!mission) {
        Object()->SetActive(false);
        return;
    }
    title->SetText(mission->Title());
    description->SetText(mission->Description());
    const int current = mission->CurrentCount();
    const int total = mission->TotalCount();
    progressText->SetText(I2Loc::Get("Missions/PROGRESS", {std::min(current, total), total}));
    // A total of 0 gives 0 instead of a division by zero. Otherwise 3 of 4 gives 0.75, and 7 of 5
    // is held at 1.
    SetProgress(total > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(total), 0.0F, 1.0F)
                          : 0.0F);
    requirementsRoot.SetActive(mission->ShowRequirementsPanel());
    // The status picks at most one of the claim button, the claimed mark and the go button. A
    // mission in progress without a link shows none of them.
    const Mission::MissionStatus status = mission->Status();
    claimButton->Object()->SetActive(status == Mission::MissionStatus::Claimable);
    claimedMark.SetActive(status == Mission::MissionStatus::Claimed);
    if (goButton) {
        goButton->Object()->SetActive(status == Mission::MissionStatus::InProgress &&
                                      !mission->Deeplink().isEmpty());
        // A route without words gives a button without a label; one whose feature is not on cannot be
        // pressed.
        const QString route = DeepLinkManager::GetDeepLinkWithoutArgument(mission->Deeplink());
        // Only the lookup of the words uses lower case; the feature state is asked for with the
        // route as it came.
        const QString words = MissionDeepLinkText(route.toLower());
        goButtonText.SetText(words);
        goButtonText.SetActive(!words.isEmpty());
        goButton->SetInteractable(DeepLinkRoutes::GetDeepLinkFeatureState(route) == FeatureState::On);
    }
    if (rewards) {
        rewards->Init(mission->GetRedeemable(), true);
    }
    InitExpansionView();
}

void MissionItemView::InitExpansionView() {
    const bool expanded = enhanceablePanel && !enhanceablePanel->Minimized();
    // Reused for another mission, the item folds in at once.
    if (expanded && mission->InstanceId() != lastMissionId) {
        enhanceablePanel->Reset();
        ClearCollectiblePanel();
    }
    // Compared before lastMissionId is overwritten. In the opposite order each mission would look
    // like the same one, and an item reused while expanded would keep the old rows.
    const bool sameMission = mission->InstanceId() == lastMissionId;
    lastMissionId = mission->InstanceId();
    const QString longDescription = mission->LongDescription();
    extendedDescriptionRoot.SetActive(!longDescription.isEmpty());
    extendedDescription.SetText(longDescription);
    const bool wanted = mission->ShowRequirementsPanel() && collectibleCountPanel;
    if (wanted) {
        collectibleCountPanel->Object()->SetActive(true);
        InitRequirementsCountPanelData(requirementCountPanelData, *mission);
        // Loads now if there is nothing to fold, or if the open mission was merely shown again
        // with new counts. If mission A is open and B replaces it, the item has just been folded,
        // so B's rows wait for OnMaximize.
        if (!enhanceablePanel || (expanded && sameMission)) {
            InitCollectiblePanel();
        }
    } else if (collectibleCountPanel) {
        collectibleCountPanel->Object()->SetActive(false);
    }
    // Either part is enough for the footer, but the divider needs both: a long description without
    // requirement rows shows the footer and no divider.
    expansionFooter.SetActive(wanted || !longDescription.isEmpty());
    expansionDivider.SetActive(wanted && !longDescription.isEmpty());
}

void MissionItemView::InitCollectiblePanel() {
    if (!collectibleCountPanel) {
        return;
    }
    // The handler goes in before the load starts, so it is in place by the time a row can be
    // tapped. The load isn't awaited, and callers carry on before the rows are there.
    collectibleCountPanel->AddSetTokenClickedHandler(setTokenHandler);
    collectibleCountPanel->InitAsync(requirementCountPanelData, true, collectiblesCacheTag);
}

// Removes the handler by the same shared pointer that was added, which is why it is kept as a
// member. It may run twice in a row, for instance on disabling and then on destruction.
void MissionItemView::ClearCollectiblePanel() {
    if (collectibleCountPanel) {
        collectibleCountPanel->RemoveSetTokenClickedHandler(setTokenHandler);
        collectibleCountPanel->Clear();
    }
}

// Uses the rows that InitExpansionView has already prepared, so unfolding doesn't read the mission
// again.
void MissionItemView::OnMaximize() {
    InitCollectiblePanel();
}

void MissionItemView::OnMinimizeComplete() {
    ClearCollectiblePanel();
}

Task<bool> MissionItemView::SetTokenClickHandler(QString setId,
                                                 std::optional<Store::UpgradingType> upgradingType) {
    // Without an upgrading type the tap has nothing to do with spending tokens, so it is left to
    // the row.
    if (setId.isEmpty() || !upgradingType) {
        co_return false;
    }
    const QString word = *upgradingType == Store::UpgradingType::BURN ? "burn" : "upgrade";
    // For set "12" and BURN the link's arguments are "set", "12" and "burn". When the link
    // succeeds, true tells the row that the tap has been dealt with.
    if (co_await DeepLinkRoutes::ProcessDeepLink(DeepLinkConstants::UPGRADES, {"set", setId, word}, false)) {
        co_return true;
    }
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups) {
        co_return false;
    }
    // Going to the set lets the row open it; staying leaves the user where they are.
    const TaskCompletionSource<bool> answer;
    popups->Instantiate(I2Loc::Get("Upgrades/NO_CARDS_FROM_SET_TEMPLATE", {word}), QString(),
                        I2Loc::Get("Upgrades/GO_TO_SET"), I2Loc::Get("Common/Cancel"),
                        {this, [answer] { answer.TrySetResult(false); }},
                        {this, [answer] { answer.TrySetResult(true); }});
    // Suspended until one of the buttons is pressed. The values run opposite to the buttons:
    // accepting answers false, and cancelling answers true.
    co_return co_await answer.GetTask();
}

void MissionItemView::Go() {
    if (!mission || mission->Deeplink().isEmpty()) {
        return;
    }
    // Tracked before navigation starts, and with the route alone, so the link's argument stays out
    // of the event.
    AnalyticsManager::TrackMissions_Viewed(DeepLinkManager::GetDeepLinkWithoutArgument(mission->Deeplink()));
    DeepLinkManager::Navigate(mission->Deeplink(), DeepLinkSource::MISSION);
}

} // namespace Vexlin::Missions
