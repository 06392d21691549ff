/*
 * Draws a journey's tier buttons and the body of the chosen tier. TierController::Show stores the
 * tier model, passes texts, picture, countdown and negative criterion to their views, then picks
 * the objective that ShowObjective displays with its claim button, links and store offers. Clicks
 * come back through events: a claim goes to the objectives controller, whose answer is raised as
 * TierClaimed, and a chosen objective comes in by its index. tierModel and activeObjective are the
 * state these handlers share, so Show has to run before ShowObjective, which reads the tier
 * without a test.
 */
#include "features/campaigns/presentation/tier/TierViews.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/URLs.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "engine/controls/Image.h"
#include "engine/controls/RawImage.h"
#include "engine/controls/ScrollRect.h"
#include "engine/geometry/AspectRatioFitter.h"
#include "engine/geometry/CanvasGroup.h"
#include "engine/geometry/RectTransform.h"
#include "engine/rendering/Texture.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"
#include "features/campaigns/presentation/objectives/ObjectivesController.h"
#include "features/campaigns/presentation/store/CampaignStorePanel.h"
#include "features/store/business/ProductDeepLinkLookup.h"
#include "features/store/presentation/counts/CollectibleCountPanel.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/fields/ToggleFields.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"
#include "ui/widgets/deeplinks/DeepLinkButtonPanel.h"
#include "ui/widgets/images/TextureFetchAsync.h"
#include "ui/widgets/meters/TimerView.h"

namespace Vexlin::Campaigns {
namespace {

constexpr float FadedOpacity = 0.6F;
constexpr int VisibleTierCount = 4;
constexpr auto ExpiryCheck = std::chrono::seconds(1);

} // namespace

// --- TierRadioButtonItem ---

void TierRadioButtonItem::SetButtonStatus(TierStatus tierStatus, bool tierHasNegativeCriteria) {
    // Stores the status and sets the icons but not the colours. Those follow on the next
    // ActivateRadioButton or DeactivateRadioButton, so the caller has to mark the row again
    // afterwards.
    status = tierStatus;
    hasNegativeCriteria = tierHasNegativeCriteria;
    SetCompletedIcon(status == TierStatus::Claimed);
    SetLockIcon(status == TierStatus::Locked);
    SetInProgressGlow(status == TierStatus::InProgress);
}

void TierRadioButtonItem::SetCompletedIcon(bool on) {
    completedIcon.SetActive(on);
    // The label is switched both ways, because a button kept for another row may have hidden its
    // text for a claimed tier.
    if (hideTextOnCompleted) {
        Label()->SetActive(!on);
    }
}

void TierRadioButtonItem::ActivateRadioButton() {
    Colour(true);
}

void TierRadioButtonItem::DeactivateRadioButton() {
    Colour(false);
}

// The negative colours apply only to an active button: an active, failed tier with a negative
// criterion takes failedColor, while the same tier without one, or with allowNegativeCriteria off,
// takes activatedAndLockedOrClaimedColor. For a deactivated button it matters only whether the
// tier is in progress.
void TierRadioButtonItem::Colour(bool active) {
    QColor background;
    QColor text;
    const bool negative = allowNegativeCriteria && hasNegativeCriteria;
    if (active && negative && status == TierStatus::InProgress) {
        background = negativeCriteriaColor;
        text = textNegativeCriteriaColor;
    } else if (active && negative && status == TierStatus::Failed) {
        background = failedColor;
        text = textFailedColor;
    } else if (active) {
        background =
            status == TierStatus::InProgress ? activatedInProgressColor : activatedAndLockedOrClaimedColor;
        text = textActivatedColor;
    } else {
        background = status == TierStatus::InProgress ? deactivatedInProgressColor
                                                      : deactivatedAndLockedOrClaimedColor;
        text = textDeactivatedColor;
    }
    buttonBackground->SetColor(background);
    Label()->SetColor(text);
}

// --- TierButtonController ---

void TierButtonController::Init(const QList<TierModelPtr>& tierModels, int startingIndex) {
    RadioButtonController::Init(static_cast<int>(tierModels.size()), startingIndex);
    const auto& buttons = Buttons();
    // Bounded by both lists: the row is shorter than the models when a button could not be
    // created, and longer when a former row had more tiers.
    for (qsizetype index = 0; index < tierModels.size() && index < buttons.size(); ++index) {
        if (const Ref<TierRadioButtonItem> tier = buttons[index].As<TierRadioButtonItem>()) {
            tier->SetButtonStatus(tierModels[index]->Status, tierModels[index]->HasNegativeCriteria);
        }
    }
    // Marked a second time because Colour reads the status set in the loop above; the marking in
    // the base Init still used each button's former status.
    SetButtonStates(startingIndex);
    const bool centred = tierModels.size() < VisibleTierCount;
    scrollRect->SetHorizontal(!centred);
    centeredTierButtonsAttach->SetActive(centred);
    // Kept buttons are moved each time, hidden ones included, since a row that goes from 3 tiers
    // to 4 changes from the centred parent to the attach point.
    for (const Ref<RadioButtonItemBase>& button : buttons) {
        button->Object()->SetParent(centred ? centeredTierButtonsAttach.As<QObject>()
                                            : AttachPoint().As<QObject>());
    }
    SnapToButton(startingIndex);
}

void TierButtonController::SnapToButton(int index) {
    if (!scrollRect->Content()) {
        return;
    }
    // The content shifts by one button width per index: index 2 gives -350.
    scrollRect->Content()->SetAnchoredPosition(Vector2(-TIER_BUTTON_WIDTH * index, 0));
}

// --- TierView ---

void TierView::Awake() {
    claimObjectiveRewardsButton->OnClick.Add(this, [this] { ClaimButtonClicked.Raise(); });
    SetClaimButton(false);
}

void TierView::SetTitleText(const QString& text) {
    titleText.SetText(text);
}

void TierView::SetTierDescriptionText(const QString& text) {
    tierDescriptionText.SetText(text);
}

void TierView::SetRequirementDescriptionText(const QString& text) {
    requirementDescriptionText.SetText(text);
    requirementDescriptionText.SetActive(!text.isEmpty());
}

void TierView::SetFailTimer(DateTime expireTime) {
    if (tierExpirationTimer) {
        tierExpirationTimer->StartTimer(expireTime, I2Loc::Get("Campaigns/COMPLETE_BY"),
                                        I2Loc::Get("Campaigns/TIER_EXPIRED"));
    }
}

void TierView::FadeTierPanels(bool shouldFade) {
    for (const Ref<CanvasGroup>& group : tierPanelCanvasGroups) {
        if (group) {
            group->SetAlpha(shouldFade ? FadedOpacity : 1);
        }
    }
}

// Unlike FadeTierPanels, this also makes the panels of a failed tier stop taking input. Show calls
// it second, so a group in both lists ends with the alpha set here.
void TierView::HandleFailedStatePanels(bool isFailed) {
    for (const Ref<CanvasGroup>& group : tierFailedPanelCanvasGroups) {
        if (group) {
            group->SetAlpha(isFailed ? FadedOpacity : 1);
            group->SetInteractable(!isFailed);
        }
    }
}

// --- TierImageController ---

void TierImageController::Awake() {
    textureFetchAsync->Object()->SetActive(false);
    imageAspectRatioFitter->SetAspectRatio(defaultImageAspectRatio);
}

void TierImageController::OnDestroy() {
    textureFetchAsync->Cleanup();
}

Task<> TierImageController::ShowAsync(QString imageURL) {
    // Runs on both paths, so a change to a tier without a picture also cleans up after the fetch
    // of the former one.
    textureFetchAsync->Cleanup();
    textureFetchAsync->Object()->SetActive(false);
    if (imageURL.isEmpty()) {
        campaignImageRoot.SetActive(true);
        co_return;
    }
    campaignImageRoot.SetActive(false);
    textureFetchAsync->Object()->SetActive(true);
    imageAspectRatioFitter->SetAspectRatio(defaultImageAspectRatio);
    textureFetchAsync->Init(URLs::GetCampaignsImageUrl(imageURL), tireImage.GetRef());
    const TexturePtr picture = co_await textureFetchAsync->Fetch();
    // The height test keeps the division from zero. The cast keeps the fraction: 500 by 400 gives
    // 1.25 and not 1.
    if (picture && picture->Height() >= 1) {
        imageAspectRatioFitter->SetAspectRatio(float(picture->Width()) / picture->Height());
    }
}

// --- TierNegativeCriteriaController ---

void TierNegativeCriteriaController::Initialize(const ObjectiveModelPtr& objectiveModel,
                                                bool allowCollectiblesGrouping,
                                                const QString& collectiblesCacheTag) {
    // Only the first requirement counts; a missing objective, a missing list and an empty list all
    // end as null here.
    const RequirementModelPtr criterion =
        objectiveModel && objectiveModel->Requirements && !objectiveModel->Requirements->isEmpty()
            ? objectiveModel->Requirements->first()
            : nullptr;
    // Switches its own object off, which undoes the activation that TierController::Show made just
    // before the call.
    if (!criterion) {
        Object()->SetActive(false);
        VELog::LogError(
            Format("RequirementModel cannot be null for negative criteria! Disabling negative criteria "
                   "block. Objective instance ID {0}",
                   objectiveModel ? objectiveModel->InstanceId() : QString()));
        return;
    }
    const int done = criterion->CompletedCount();
    const int limit = criterion->RequiredCount();
    title->SetText(I2Loc::Get(done < limit ? "Campaigns/DONT_GET_THIS_CARD" : "Campaigns/CAMPAIGN_FAILED"));
    description.SetText(I2Loc::Get("Campaigns/NEGATIVE_CRITERIA_DESCRIPTION", {limit}));
    // The count is capped for display only: 6 cards against a limit of 5 read 5/5, while the tests
    // here use the true count.
    collectiblesCountText.SetText(Format(collectibleCountTextTemplate, std::min(done, limit), limit));
    // Warns before the limit is reached: with a limit of 5 and a threshold of 2 the failed look
    // starts at 3 cards, though the title changes only at 5. A limit no greater than the threshold
    // gives that look from 0 on.
    const bool failing = done >= limit - almostFailedCollectiblesThreshold;
    title->SetColor(failing ? failedColor : normalColor);
    for (const Ref<Fields::SpriteTogglePropertyField>& toggle : spriteTogglePropertyFields) {
        if (toggle) {
            toggle->SetValue(failing);
        }
    }
    if (collectibleCountPanel && criterion->TrackedType == RequirementModel::RequirementType::Collectible &&
        !criterion->TrackedIds().isEmpty()) {
        auto entry = std::make_shared<Store::CollectibleCountPanelData>();
        entry->ItemId = criterion->TrackedIds().first();
        entry->CurrentCount = done;
        entry->TotalCount = limit;
        collectibleCountPanel->InitAsync({entry}, allowCollectiblesGrouping, collectiblesCacheTag);
    }
}

// --- TierController ---

void TierController::Awake() {
    if (objectiveRadioButtonController) {
        objectiveRadioButtonController->RadioButtonSelected.Add(this,
                                                                &TierController::ObjectiveButtonSelected);
    }
    tierView->ClaimButtonClicked.Add(this, &TierController::OnClaimButtonClicked);
    if (storePanel) {
        storePanel->ProductPurchased.Add(this, &TierController::OnProductPurchased);
    }
    for (const Ref<DeepLinkButtonPanel>& panel : deepLinkButtonPanels) {
        if (panel) {
            panel->DeeplinkClicked.Add(this, &TierController::OnDeeplinkClicked);
        }
    }
    negativeCriteriaController.SetActive(false);
}

void TierController::OnDestroy() {
    // Ends the poll, which could otherwise go on to raise TierExpired from a destroyed controller.
    expiration.Stop();
}

Ref<TierView> TierController::GetTierView() const {
    return tierView.GetRef();
}

// Redraws the whole tier from the model, which must not be null. With refresh and a selector, the
// objective on display stays chosen if the new model still has it; otherwise the first one is
// shown.
void TierController::Show(TierModelPtr tier, bool grouping, QString cacheTag, bool refresh) {
    tierModel = std::move(tier);
    allowCollectiblesGrouping = grouping;
    collectiblesCacheTag = std::move(cacheTag);
    tierView->SetTitleText(tierModel->Title());
    tierView->SetTierDescriptionText(tierModel->TierDescription());
    tierView->SetRequirementDescriptionText(tierModel->RequirementDescription());
    if (tierImageController) {
        tierImageController->Show(*tierModel);
    }
    tierView->FadeTierPanels(tierModel->Status == TierStatus::Locked);
    tierView->HandleFailedStatePanels(tierModel->Status == TierStatus::Failed);
    // The former tier's countdown ends here, before any branch, or it could raise TierExpired
    // while another tier is on display.
    expiration.Stop();
    const bool running =
        tierModel->Status == TierStatus::InProgress || tierModel->Status == TierStatus::Incomplete;
    if (tierModel->CompletionType == TierCompletionType::Expiration && running &&
        !tierModel->HasClaimableObjective) {
        tierView->SetFailTimer(tierModel->IndividualExpireTime);
        tierView->SetFailTimerRoot(true);
        // A time already past still shows the timer but starts no routine, so showing such a tier
        // raises no TierExpired. Were it raised, a listener that answers by showing the tier again
        // could go round in a loop.
        if (tierModel->IndividualExpireTime > Clock::UtcNow()) {
            expiration = ExpirationRoutine(tierModel->IndividualExpireTime);
        }
    } else {
        tierView->SetFailTimerRoot(false);
    }
    if (negativeCriteriaController) {
        negativeCriteriaController->Object()->SetActive(tierModel->HasNegativeCriteria);
        if (tierModel->HasNegativeCriteria) {
            negativeCriteriaController->Initialize(tierModel->NegativeCriteriaObjective,
                                                   allowCollectiblesGrouping, collectiblesCacheTag);
        }
    }
    const QList<ObjectiveModelPtr> objectives = tierModel->Objectives.value_or(QList<ObjectiveModelPtr>());
    if (objectives.isEmpty()) {
        return;
    }
    if (objectiveRadioButtonController) {
        ObjectiveModelPtr shown = objectives.first();
        if (refresh && activeObjective) {
            for (const ObjectiveModelPtr& objective : objectives) {
                // Matched by id and not by pointer, since a refreshed tier may bring new model
                // objects for the same objectives.
                if (objective->ObjectiveId() == activeObjective->ObjectiveId()) {
                    shown = objective;
                    break;
                }
            }
        }
        if (objectives.size() > 1) {
            // Init marks the button without raising RadioButtonSelected, so ShowObjective is
            // called directly below. A single objective needs no selector, and its panel is
            // hidden.
            objectiveRadioButtonController->Init(static_cast<int>(objectives.size()),
                                                 static_cast<int>(objectives.indexOf(shown)));
        }
        objectivePanelRoot.SetActive(objectives.size() > 1);
        ShowObjective(shown, refresh);
        return;
    }
    for (const ObjectiveModelPtr& objective : objectives) {
        ShowObjective(objective, refresh);
    }
    objectivesController->ShowObjectives(tierModel->DefinitionId());
}

void TierController::ShowObjective(ObjectiveModelPtr objectiveModel, bool refresh) {
    activeObjective = objectiveModel;
    objectivesController->Show(objectiveModel, tierModel, allowCollectiblesGrouping, collectiblesCacheTag,
                               refresh, {this, &TierController::ClaimObjective},
                               {this, &TierController::OnProductPurchased});
    // The claimed mark and the claim button exclude each other. Both are set in either branch,
    // because they still show the state of the objective before.
    if (tierModel->Claimed()) {
        tierView->SetRewardClaimed(true);
        tierView->SetClaimButton(false);
    } else {
        tierView->SetRewardClaimed(false);
        tierView->SetClaimButton(objectiveModel->Claimable());
    }
    QList<DeepLinkButtonPanel::LinkAndText> links;
    for (const DeeplinkModel& link : objectiveModel->Deeplinks.value_or(QList<DeeplinkModel>())) {
        links.append(
            {DeepLinkManager::GenerateDeepLinkWithArguments(link.Url(), link.Args().value_or(QStringList())),
             link.Title()});
    }
    // Every panel is handed the same links and returns a number that is summed here; a sum of 0
    // hides the whole area.
    int shownButtons = 0;
    for (const Ref<DeepLinkButtonPanel>& panel : deepLinkButtonPanels) {
        if (panel) {
            shownButtons += panel->Show(links, Store::ProductDeepLinkLookup::Instance());
        }
    }
    interactWithPanelRoot.SetActive(shownButtons > 0);
    if (storePanel) {
        // Offers need a tier in progress. Once the objective can be claimed,
        // DisabledCompletedProducts decides whether they go as well.
        if (tierModel->Status != TierStatus::InProgress ||
            (objectiveModel->Claimable() && tierModel->DisabledCompletedProducts())) {
            storePanel->Hide();
        } else {
            storePanel->Show(tierModel, objectiveModel);
        }
    }
}

void TierController::ObjectiveButtonSelected(int index) {
    // The list is held by value, so the index checked here stays valid even if a listener of
    // ObjectiveSelected shows another tier.
    const QList<ObjectiveModelPtr> objectives =
        tierModel ? tierModel->Objectives.value_or(QList<ObjectiveModelPtr>()) : QList<ObjectiveModelPtr>();
    if (index < 0 || index >= objectives.size()) {
        return;
    }
    ObjectiveSelected.Raise(objectives[index]);
    ShowObjective(objectives[index], false);
}

void TierController::OnClaimButtonClicked() {
    if (activeObjective) {
        ClaimObjective(activeObjective->InstanceId());
    }
}

void TierController::ClaimObjective(const QString& objectiveId) {
    QString claimed = objectiveId;
    // A blank id, spaces included, stands for the objective on display. Without such an objective
    // it is passed on as it came.
    if (claimed.trimmed().isEmpty() && activeObjective) {
        claimed = activeObjective->InstanceId();
    }
    objectivesController->ClaimObjective(tierModel, claimed, {this, &TierController::HandleTierClaimed});
}

void TierController::ResetCachedPanels() {
    objectivesController->Reset();
}

void TierController::OnDeeplinkClicked(const QString& deeplink) {
    AnalyticsManager::TrackEventMetadata("campaigns.link_clicked", {{"link", deeplink}});
    AnalyticsManager::TrackEvent("campaigns.link_clicked");
    DeepLinkManager::Navigate(deeplink, DeepLinkSource::CAMPAIGNS);
}

// Polls until endDate is reached. The delay comes after the test, so the event follows one
// interval after the end is seen: with checks at whole seconds and an end at 10.5 s, the end is
// seen at 11 s and TierExpired is raised at about 12 s.
Routine TierController::ExpirationRoutine(DateTime endDate) {
    bool ended = false;
    while (!ended) {
        ended = endDate <= Clock::UtcNow();
        co_await Delay(ExpiryCheck);
    }
    // Emptied before the event: a listener may call Show, which can store a new countdown here,
    // and a reset after the event would erase it.
    expiration = {};
    TierExpired.Raise();
}

} // namespace Vexlin::Campaigns
