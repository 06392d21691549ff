/*
 * Runs the count passes behind a row of reward buttons and keeps the buttons in step with the
 * counts. FetchAsync starts RunPass, which cancels the pass before it, awaits the tasks a subclass
 * creates and hands the known counts to UpdateButtons; that calls the subclass's InitButton, which
 * can get its button from CreateButton. New buttons may be held back while the row is below the
 * screen, and MakeHeldBackButtons makes them later. The mystery box adds a loop of its own: a
 * countdown to the next claim that ends in a new fetch.
 */
#include "features/home/presentation/modules/RewardModuleBase.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/localization/I2Loc.h"
#include "core/localization/I2LocHelpers.h"
#include "core/logging/VELog.h"
#include "engine/geometry/Canvas.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Clock.h"
#include "features/mysterybox/business/MysteryBoxManager.h"
#include "features/mysterybox/presentation/MysteryBoxDelivery.h"
#include "features/mysterybox/presentation/MysteryBoxPopup.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"
#include "ui/scroll/OffScreenContent.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin::Home {

using MysteryBox::MysteryBoxManager;
using MysteryBox::MysteryBoxService;

FeatureState RewardModuleBase::ButtonData::GetFeatureState() const {
    return FeatureStateSettings::GetPendingFeaturesState(featureNames, FeatureState::On);
}

QString RewardModuleBase::ButtonData::GetCountText(int quantity) const {
    // The plural form follows the true quantity even where the number is capped: MAX_COUNT prints
    // as it is, and one more prints as MAX_COUNT with a plus sign.
    const QString value = quantity <= MAX_COUNT ? QString::number(quantity) : QString("%1+").arg(MAX_COUNT);
    return I2LocHelpers::GetPlural(countLocalizationKey, quantity, value);
}

bool RewardModuleBase::AllowsMysteryBoxDetails() {
    return ConfigManager::Get(ConfigSection::UI, AllowDetailsMysteryBoxKey, true);
}

// The pointer leads into buttonDefinitions and must not outlive its entry. It is null for a kind
// that was never defined.
const RewardModuleBase::ButtonData* RewardModuleBase::Definition(int type) const {
    const auto found = buttonDefinitions.find(type);
    return found == buttonDefinitions.end() ? nullptr : &found->second;
}

std::optional<int> RewardModuleBase::Count(int type) const {
    const auto found = activityCounts.find(type);
    // No value means that the kind has not been counted yet, which differs from a counted zero;
    // callers that don't care use value_or(0).
    return found == activityCounts.end() ? std::nullopt : std::optional<int>(found->second);
}

Ref<ButtonPresenter> RewardModuleBase::ButtonOf(int type) const {
    const auto found = buttons.find(type);
    return found == buttons.end() ? Ref<ButtonPresenter>() : found->second;
}

void RewardModuleBase::Awake() {
    OffScreenContent::Needed.Add(this, &RewardModuleBase::MakeHeldBackButtons);
    ClaimableModuleBase::Awake();
    allTypes.clear();
    for (int type = 0; type < TypeCount(); ++type) {
        allTypes.append(type);
    }
    // Remembered so that LateUpdate sees only later changes. A canvas already enabled is served by
    // the fetch below, and one enabled afterwards by OnCanvasBecomeVisible.
    canvasVisible = canvas && canvas->CanvasEnabled();
    if (!hidden && canvasVisible && featureState == FeatureState::On) {
        FetchAsync({});
    }
}

void RewardModuleBase::OnDestroy() {
    // Both routines are stopped and the running pass is cancelled, so that none of them goes on to
    // draw buttons for a row that is gone.
    DestroyButtons();
    countdown.Stop();
    heldBackMaking.Stop();
    if (cts) {
        cts->Cancel();
    }
}

void RewardModuleBase::LateUpdate() {
    const bool enabled = canvas && canvas->CanvasEnabled();
    // The canvas is polled each late update, and only the change from one state to the other goes
    // further.
    if (enabled == canvasVisible) {
        return;
    }
    canvasVisible = enabled;
    if (!enabled || hidden) {
        return;
    }
    const FeatureState state = GetFeatureState();
    const bool changed = state != featureState;
    // The new state is applied before the subclass is told, so that OnCanvasBecomeVisible can rely
    // on featureState.
    if (changed) {
        ApplyFeatureState(state);
    }
    OnCanvasBecomeVisible(changed);
}

void RewardModuleBase::OnButtonClick(const ButtonData& definition, int) {
    if (!definition.AnalyticsEvent.isEmpty()) {
        AnalyticsManager::TrackEvent(definition.AnalyticsEvent);
    }
}

void RewardModuleBase::FetchAsync(QList<int> types) {
    // An empty list stands for all kinds, from 0 to TypeCount() - 1.
    RunPass(types.isEmpty() ? allTypes : std::move(types));
}

Task<> RewardModuleBase::RunPass(QList<int> types) {
    if (cts) {
        cts->Cancel();
    }
    cts.emplace();
    // This pass keeps its own token, since a later pass replaces the source in cts while this one
    // is still waiting.
    const CancellationToken token = cts->Token();
    // The tasks are all created before the first is awaited, so the sources can load side by side;
    // the loop below only collects their ends in order.
    QList<Task<>> tasks = CreateTasks(token, types);
    if (!tasks.isEmpty()) {
        SetLoading(true);
        for (Task<>& task : tasks) {
            try {
                co_await std::move(task);
            } catch (const std::exception& error) {
                // A source that fails outright counts as one that gave nothing; the pass still ends.
                VELog::LogError(QString("%1 count fetch failed: %2").arg(RowName(), error.what()));
            }
        }
        // Whoever cancelled the pass now owns the overlay: a newer pass sets it again, and
        // SetHidden clears it itself.
        if (token.IsCancelled()) {
            co_return;
        }
    }
    // Also runs when there was nothing to fetch, because a pass cancelled just before may have
    // left the overlay on.
    SetLoading(false);
    QList<int> known;
    // Redraws each kind with a known count, not only those fetched: a pass for kind 0 alone also
    // redraws kind 1 if it was counted earlier. A kind whose fetch gave nothing keeps its last
    // count.
    for (const auto& entry : activityCounts) {
        known.append(entry.first);
    }
    UpdateButtons(known);
}

void RewardModuleBase::UpdateButtons(const QList<int>& types) {
    // Decided once for the whole update: every button made moves the layout that the next look would run.
    // Only a row below the screen waits: one above it grows at once, as it would unheld, rather than pushing
    // what shows down later, while the collector scrolls back to it.
    UpdateButtons(types, OffScreenContent::MayWait() && OffScreenContent::BelowReach(Object()->Item()));
}

void RewardModuleBase::UpdateButtons(const QList<int>& types, bool holdBack) {
    // CreateButton reads this flag during the loop: a button that exists is updated in place,
    // while a missing one goes into heldBack.
    holdingBack = holdBack;
    for (const int type : types) {
        const auto count = activityCounts.find(type);
        if (count != activityCounts.end()) {
            InitButton(type, count->second);
        }
    }
    holdingBack = false;
    OnButtonsUpdated();
    // One waiting routine is enough, as it makes whatever heldBack contains when it ends.
    if (!heldBack.isEmpty() && !heldBackMaking.IsRunning()) {
        // It goes on while the row is hidden, and ends with the row.
        heldBackMaking = MakeHeldBackButtonsLater().Detach();
    }
}

void RewardModuleBase::MakeHeldBackButtons() {
    // The list is emptied first, so a second call finds nothing to do. The buttons are then drawn
    // from the counts of this moment, not those from when they were held back.
    const QList<int> types = std::exchange(heldBack, {});
    if (!types.isEmpty()) {
        UpdateButtons(types, false);
    }
}

Routine RewardModuleBase::MakeHeldBackButtonsLater() {
    // Taken before the first wait, and asked after each one before any member is touched, because
    // the row may be destroyed in between.
    const CancellationToken life = DestroyToken();
    // Looked at as each frame's late updates end, before it is drawn: a fling coasts in its late update, and
    // one fast enough carries the row from beyond reach into sight within a single frame.
    while (!heldBack.isEmpty() && OffScreenContent::MayWait() &&
           OffScreenContent::BelowReach(Object()->Item())) {
        co_await EndOfFrame();
        if (life.IsCancelled()) {
            co_return;
        }
    }
    // Does nothing if OffScreenContent::Needed has already had the buttons made, which also
    // empties the list and ends the loop.
    MakeHeldBackButtons();
}

// Returns the kind's button, making it on first use. The result is null when the button is held
// back or the template gives none, so a caller must check it.
Ref<ButtonPresenter> RewardModuleBase::CreateButton(const ButtonData& definition, int type, int count) {
    Ref<ButtonPresenter> button = ButtonOf(type);
    if (!button && holdingBack) {
        if (!heldBack.contains(type)) {
            heldBack.append(type);
        }
        return {};
    }
    if (!button) {
        const Ref<SceneObject> parent = buttonParent ? buttonParent.GetRef() : Object();
        button = buttonTemplate.Instantiate<ButtonPresenter>(parent);
        if (!button) {
            return {};
        }
        button->Object()->SetActive(true);
        button->OnClick.Add(this, [this, type] {
            // Looked up by kind at the time of the click, so a definition replaced after the
            // button was made takes effect.
            const ButtonData* clicked = Definition(type);
            if (!clicked) {
                return;
            }
            // The action may replace the definitions; the click reports the one it ran.
            const ButtonData ran = *clicked;
            if (ran.OnClick) {
                ran.OnClick();
            }
            OnButtonClick(ran, type);
        });
        // Icon 0 and the title are set once, when the button is made; only text 1 follows the
        // count on later calls.
        button->SetIcon(0, definition.IconData);
        button->SetText(0, StringAndParams(definition.TitleTerm));
        buttons[type] = button;
        heldBack.removeAll(type);
    }
    button->SetText(1, StringAndParams::Raw(definition.GetCountText(count)));
    return button;
}

void RewardModuleBase::OrderButtons() {
    int position = 0;
    for (int type = 0; type < TypeCount(); ++type) {
        if (const Ref<ButtonPresenter> button = ButtonOf(type)) {
            // The position advances only for buttons that exist: with kinds 0 and 2 present and 1
            // missing, they take places 0 and 1. Without this, a button made late would stay
            // behind those of higher kinds.
            button->Object()->SetSiblingIndex(position++);
        }
    }
}

void RewardModuleBase::OnButtonsUpdated() {
    OrderButtons();
    // Judged by the counts and not by the buttons: counts of 0 and 0 show emptyRoot even if both
    // buttons stay, and so does having no counts at all.
    emptyRoot.SetActive(
        !std::ranges::any_of(activityCounts, [](const auto& entry) { return entry.second > 0; }));
}

void RewardModuleBase::DestroyButton(int type) {
    // A kind still waiting to be made is dropped too; otherwise the held-back routine would bring
    // it back.
    heldBack.removeAll(type);
    const auto found = buttons.find(type);
    if (found == buttons.end()) {
        return;
    }
    if (found->second) {
        Destroy(found->second->Object());
    }
    buttons.erase(found);
}

void RewardModuleBase::DestroyButtons() {
    for (auto& [type, button] : buttons) {
        if (button) {
            Destroy(button->Object());
        }
    }
    buttons.clear();
}

Task<> RewardModuleBase::FetchMysteryBoxAsync(int mysteryBoxType, CancellationToken ct) {
    const auto info = co_await MysteryBoxService::Instance()->FetchMysteryBoxAsync();
    // The service is given no token, so cancellation is checked on return. Without an answer the
    // last count and countdown stay as they were.
    if (info && !ct.IsCancelled()) {
        // No redraw is asked for here, because RunPass updates the buttons once all its tasks have
        // ended.
        OnMysteryBoxUpdated(mysteryBoxType, info->NextClaimableTime(), false);
    }
}

void RewardModuleBase::OnMysteryBoxUpdated(int mysteryBoxType, DateTime nextClaimableTime,
                                           bool refreshButton) {
    // The box counts as 1 or 0: a claim time equal to now is already claimable, and a later one
    // starts the countdown.
    if (nextClaimableTime <= Clock::UtcNow()) {
        activityCounts[mysteryBoxType] = 1;
    } else {
        activityCounts[mysteryBoxType] = 0;
        StartMysteryBoxTimer(mysteryBoxType, nextClaimableTime);
    }
    if (refreshButton) {
        UpdateButtons({mysteryBoxType});
    }
}

void RewardModuleBase::StartMysteryBoxTimer(int mysteryBoxType, DateTime nextClaimableTime) {
    // The old countdown must end first, or two would write their times to the same button.
    countdown.Stop();
    countdown = MysteryBoxCountdown(mysteryBoxType, nextClaimableTime);
}

Routine RewardModuleBase::MysteryBoxCountdown(int mysteryBoxType, DateTime nextClaimableTime) {
    while (nextClaimableTime > Clock::UtcNow()) {
        const TimeSpan left = nextClaimableTime - Clock::UtcNow();
        activityTimeSpans[mysteryBoxType] = left;
        if (const Ref<ButtonPresenter> button = ButtonOf(mysteryBoxType)) {
            button->SetText(1, StringAndParams::Raw(UIUtility::FormatTimeDisplay(left)));
        }
        co_await Delay(1s);
    }
    // Without this, InitButton would put the last stored time on a button whose count is still
    // zero.
    activityTimeSpans.erase(mysteryBoxType);
    // The count is not raised here; it becomes 1 only when the service's answer says that the box
    // is claimable.
    FetchAsync({mysteryBoxType});
}

void RewardModuleBase::OnMysteryBox(int mysteryBoxType) {
    // A box not counted yet is treated like a waiting one, so a tap before the first answer can
    // open the details but not claim.
    if (Count(mysteryBoxType).value_or(0) > 0) {
        ClaimMysteryBox(mysteryBoxType);
    } else if (AllowsMysteryBoxDetails()) {
        ShowMysteryBoxDetails();
    }
}

Task<> RewardModuleBase::ClaimMysteryBox(int mysteryBoxType) {
    // The delivery is not this row's: its screen may close before the server answers.
    const MysteryBoxService::ClaimResult result = co_await MysteryBox::ClaimAndDeliverBox({});
    if (result.code == MysteryBoxService::ClaimResultCode::SUCCESS && result.model) {
        // The claim's own answer carries the next claim time, so the button changes to its
        // countdown without another fetch.
        OnMysteryBoxUpdated(mysteryBoxType, result.model->NextClaimableTime(), true);
        co_return;
    }
    if (result.code != MysteryBoxService::ClaimResultCode::SUCCESS) {
        VELog::LogError(QString("%1 failed to claim Mystery Box: %2").arg(RowName(), result.message));
        if (const Ref<PopupManager> popups = PopupManager::Instance()) {
            if (result.code == MysteryBoxService::ClaimResultCode::NOT_CLAIMABLE_YET) {
                popups->Instantiate(I2Loc::Get("Error/ALREADY_CLAIMED_MYSTERY_BOX"),
                                    I2Loc::Get("Common/Error"));
            } else {
                popups->DisplayServerErrorPopup();
            }
        }
    }
    // Reached after a failure, and after a success without a model: in both cases the row no
    // longer knows the box's state and asks again.
    FetchAsync({mysteryBoxType});
}

Task<> RewardModuleBase::ShowMysteryBoxDetails() {
    MysteryBox::MysteryBoxDetailService::FetchDetailsResult details;
    std::shared_ptr<MysteryBox::MysteryBoxInfoModel> info;
    {
        // The guard lives only in this block, so the full-screen overlay is gone before the popup
        // or the error shows.
        const LoadingGuard overlay = LoadingManager::ShowFullScreenLoadingScreen();
        // Both requests are started before either is awaited, so the user waits for the slower one
        // and not for their sum.
        auto detailsTask = MysteryBoxManager::Instance()->FetchMysteryBoxDetailsAsync();
        auto infoTask = MysteryBoxService::Instance()->FetchMysteryBoxAsync();
        details = co_await std::move(detailsTask);
        info = co_await std::move(infoTask);
    }
    // The popup needs both answers, the model from one and the claim time from the other; if
    // either is missing, the user gets the server error.
    if (details.code == MysteryBox::MysteryBoxDetailService::FetchDetailsResultCode::SUCCESS && info) {
        MysteryBox::MysteryBoxPopup::Show(I2Loc::Get("Claim/Mystery Box"), info->NextClaimableTime(),
                                          details.model);
        co_return;
    }
    VELog::LogError(QString("%1 failed to load Mystery Box: %2").arg(RowName(), details.message));
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->DisplayServerErrorPopup();
    }
}

void RewardModuleBase::OnArcade() {
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, LayoutDefinitions::GetArcadeScreen(),
                                    {.clearStack = false});
}

void RewardModuleBase::SetLoading(bool value) {
    // Recorded even when there is no overlay or it is disabled, because SetLoadingScreenEnabled
    // and SetHidden use it to tell whether a pass is running.
    loading = value;
    if (!loadingScreen) {
        return;
    }
    if (!value) {
        loadingScreen->Hide();
    } else if (loadingEnabled) {
        loadingScreen->Show(true);
    }
}

void RewardModuleBase::SetLoadingScreenEnabled(bool enabled) {
    if (enabled == loadingEnabled) {
        return;
    }
    loadingEnabled = enabled;
    // Between passes only the setting changes; during one the overlay is shown or hidden at once
    // to match it.
    if (!loading || !loadingScreen) {
        return;
    }
    if (enabled && !loadingScreen->IsLoading()) {
        loadingScreen->Show(true);
    } else if (!enabled && loadingScreen->IsLoading()) {
        loadingScreen->Hide();
    }
}

void RewardModuleBase::SetHidden(bool value) {
    if (value == hidden) {
        return;
    }
    hidden = value;
    if (!hidden) {
        Object()->SetActive(featureState == FeatureState::On);
        // A pass cut short by hiding is run again, so that no count stays stale.
        if (passCutShort && featureState == FeatureState::On) {
            passCutShort = false;
            FetchAsync({});
        }
        return;
    }
    if (cts && !cts->IsCancelled()) {
        cts->Cancel();
    }
    // With the source gone, the next RunPass has nothing to cancel and makes a fresh one.
    cts.reset();
    // The cancelled pass never clears its overlay itself.
    if (loading) {
        SetLoading(false);
        passCutShort = true;
    }
    Object()->SetActive(false);
    // A canvas that is still enabled then reads as newly visible at a later LateUpdate, so a row
    // shown again goes through the flag check and OnCanvasBecomeVisible.
    canvasVisible = false;
}

} // namespace Vexlin::Home
