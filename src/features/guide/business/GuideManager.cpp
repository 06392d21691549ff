/*
 * Runs one guide at a time, from its discovery to its completion event. Startup fetches the
 * definitions and sorts the usable ones into a map by type; StartFTUEGuide, a finished navigation
 * or a click then picks one, and StartGuide loads its script. Each step moves from BEGINNING
 * through PROCESSING to COMPLETE, driven by listeners that last no longer than the step. Waits are
 * the delicate part: the guide or step may change during one, so the coroutines note both
 * beforehand and compare them afterwards.
 */
#include "features/guide/business/GuideManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/config/SceneNames.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/objects/Scenes.h"
#include "engine/tasks/Waits.h"
#include "features/login/business/LoginUtils.h"
#include "features/profile/business/ProfileManager.h"
#include "features/redemption/business/RedemptionCelebrationData.h"
#include "features/redemption/business/RedemptionPorts.h"
#include "ui/guide/GuideAssets.h"
#include "ui/guide/GuideScriptSO.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/BackButtonManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/popups/ErrorPopupEvent.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/tooltips/TooltipManager.h"
#include "ui/scroll/OffScreenContent.h"

namespace Vexlin::Guide {
namespace {

constexpr auto NavigationDiscoveryDelay = 700ms;
// How long an award or store step waits for its item before it counts as failed.
constexpr auto StepFailureDelay = 1200ms;
constexpr auto NavigationCompletionDelay = 600ms;
// Counted from zero, so the overlay opens at the second step.
constexpr int SkipOverlayOpenStep = 1;

EventDispatcher& Bus() {
    return GlobalEventDispatcher::Dispatcher();
}

QString FailureTerm(GuideInteractionType type) {
    switch (type) {
    case GuideInteractionType::STORE:
        return "Store/NO_PRODUCT_FOUND";
    case GuideInteractionType::AWARD:
        return "Awards/No Awards";
    default:
        return "Common/Cannot Connect";
    }
}

} // namespace

GuideManager::GuideManager() = default;
GuideManager::~GuideManager() = default;

bool GuideManager::HasFTUEConfiguration() {
    // The flag defaults to false, so a configuration without it means no first-time guide.
    return ConfigManager::Get(ConfigSection::Guide, "ShowFTUEGuide", false) &&
           FeatureStateSettings::GetFeatureState("Guide") == FeatureState::On;
}

Task<bool> GuideManager::StartupAsync() {
    hasFTUEGuide = HasFTUEConfiguration();
    co_await GetAvailableGuides();
    // Without a first-time guide to run, notifications need not wait for one. The check has to
    // follow the fetch, which fills the list that FindFTUEGuide searches.
    if (!hasFTUEGuide || !FindFTUEGuide()) {
        SetNotificationsEnabled();
    }
    PrepareDiscoverableGuides();
    // Both listeners are added after the map is built, so the first navigation or click already
    // finds its guides.
    NavigationManager::FinishedNavigatingEvent.Add(this, &GuideManager::OnFinishedNavigating);
    Bus().AddListener(this, &GuideManager::DiscoverGuideByClick);
    co_return true;
}

Task<> GuideManager::GetAvailableGuides() {
    const GuideAnswer<GuideModel> answer = co_await GuideService::Instance()->GetGuideDefinitions();
    if (!answer.Result) {
        // An unset list marks a failed fetch, which differs from an answer without active guides.
        availableGuides.reset();
        co_return;
    }
    availableGuides.emplace();
    for (const GuideDefinitionModelPtr& guide : answer.Result->GuideDefinitions) {
        if (guide->Active()) {
            availableGuides->append(guide);
        }
    }
}

void GuideManager::SetNotificationsEnabled() {
    if (!notificationsCanBeActivated) {
        notificationsCanBeActivated = true;
        NotificationsCanBeActivatedChanged.Raise();
    }
}

// The server names an edition in lower case or as the app spells it.
void GuideManager::PrepareDiscoverableGuides() {
    discoverableGuides.clear();
    if (!availableGuides) {
        return;
    }
    const QString app = GameConfig::AppString();
    for (const GuideDefinitionModelPtr& guide : *availableGuides) {
        // Of several guides with one type the first in the list wins. If the app spells itself
        // "Abc", a guide for "abc" or "Abc" passes and one for "ABC" does not.
        if (guide->Active() && (guide->App() == app.toLower() || guide->App() == app) &&
            !discoverableGuides.contains(guide->GuideType())) {
            discoverableGuides.insert(guide->GuideType(), guide);
        }
    }
}

// The out parameter may be null. When given, it is always written, so a miss overwrites the
// caller's pointer with null.
bool GuideManager::HasDiscoverableGuide(const QString& type, GuideDefinitionModelPtr* guide) const {
    const GuideDefinitionModelPtr found = discoverableGuides.value(type);
    if (guide) {
        *guide = found;
    }
    return found != nullptr;
}

GuideDefinitionModelPtr GuideManager::FindFTUEGuide() const {
    if (!availableGuides) {
        return nullptr;
    }
    for (const GuideDefinitionModelPtr& guide : *availableGuides) {
        if (guide->Active() && guide->GuideType() == GuideTypes::FTUE) {
            return guide;
        }
    }
    return nullptr;
}

void GuideManager::StartFTUEGuide() {
    if (!hasFTUEGuide || InProgress()) {
        ShowGuestUserPrompt();
        return;
    }
    const GuideDefinitionModelPtr guide = FindFTUEGuide();
    if (!guide) {
        return;
    }
    currentGuide = guide;
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    // Read before the guide starts, since the steps and FinishGuide decide by it whether to touch
    // the skip overlay.
    allowSkipGuide = ConfigManager::Get(ConfigSection::FTUE, "allowSkipGuide", true);
    StartGuide();
    loading.Hide();
}

void GuideManager::OnFinishedNavigating() {
    DiscoverGuideByNavigation();
}

Task<> GuideManager::DiscoverGuideByNavigation() {
    if (InProgress()) {
        co_return;
    }
    co_await Delay(NavigationDiscoveryDelay);
    // A guide may have started meanwhile, from the home screen or a tap.
    if (InProgress()) {
        co_return;
    }
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    const QString sceneName = navigation ? navigation->GetMostRecentlyViewedSceneName() : QString();
    // Starting may rebuild the map.
    const QList<GuideDefinitionModelPtr> candidates = discoverableGuides.values();
    for (const GuideDefinitionModelPtr& guide : candidates) {
        // The type needs only to occur somewhere in the scene's name: "Store" would match a scene
        // called "StoreMain". The first match ends the search, so one navigation starts at most
        // one guide.
        if (sceneName.contains(guide->GuideType())) {
            currentGuide = guide;
            StartGuide();
            break;
        }
    }
    // StartGuide has taken the chosen guide out of the available ones, so rebuilding drops it from
    // the map and lets another guide of its type take the place.
    PrepareDiscoverableGuides();
}

void GuideManager::DiscoverGuideByClick(const GuideInteractionEvent& event) {
    if (!event.Guide || InProgress()) {
        return;
    }
    GuideDefinitionModelPtr guide;
    if (HasDiscoverableGuide(event.Guide->Type(), &guide)) {
        currentGuide = guide;
        StartGuide();
    }
}

QString GuideManager::GetGuideTitle() const {
    // The title is the script's file name. App "Abc" and type "Store" give "AbcStore"; only the
    // first-time guide has a separate script for QA.
    QString title = GameConfig::AppString() + currentGuide->GuideType();
    if (currentGuide->GuideType() == GuideTypes::FTUE && GameConfig::Env() == GameConfig::Environment::QA) {
        title += "QA";
    }
    return title;
}

void GuideManager::PopulateGuideSteps() {
    guideSteps.clear();
    const Ref<GuideScriptSO> script = GuideAssets::Script(GuideAssets::ScriptFolder + GetGuideTitle());
    if (!script) {
        return;
    }
    // A script serves definitions up to its own version: script 3 works for definition 2 or 3. For
    // definition 4 the steps stay empty, the user is asked to update, and StartGuide ends the
    // guide at once.
    if (script->Version() >= currentGuide->Version()) {
        guideSteps = script->Substeps();
        return;
    }
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->Instantiate(I2Loc::Get(UPDATE_APP_TERM));
    }
}

void GuideManager::StartGuide() {
    // Taken out at the start rather than the end, so a guide without usable steps is not offered
    // again either.
    if (availableGuides) {
        availableGuides->removeAll(currentGuide);
    }
    currentStep = 0;
    PopulateGuideSteps();
    if (guideSteps.isEmpty()) {
        FinishGuide();
        return;
    }
    Bus().Dispatch(GuideStartedEvent(currentGuide));
    // Its steps point at their targets wherever they lie: none may be left unbuilt below the fold.
    OffScreenContent::BuildAll();
    // Held by the guide's listeners, not the step's, so that it survives the clearing between
    // steps and an error popup can end the guide at any of them.
    Bus().AddListener<ErrorPopupEvent>(guideListeners.get(), [this] { FinishGuide(); });
    BackButtonManager::SetEnabled(false);
    BeginCurrentGuideStep();
}

// Tells a coroutine after its wait whether its step is still the running one. The index alone
// would not do, as another guide may have reached the same number.
bool GuideManager::StillIn(const GuideDefinitionModelPtr& guide, int step) const {
    return guide && currentGuide == guide && currentStep == step;
}

Task<> GuideManager::BeginCurrentGuideStep() {
    // What the previous step left behind goes first; a listener that stayed could complete the new
    // step.
    ClearEventSubscriptions();
    HideStepLoading();
    if (currentGuide->GuideType() == GuideTypes::FTUE) {
        ManageSkipScreen(SkipOverlayOpenStep, static_cast<int>(guideSteps.size()) - 1);
    }
    guideStepProgression = GuideStepProgress::BEGINNING;
    ShowStepLoading(false);

    // Noted before the wait, for the comparison after it.
    const GuideDefinitionModelPtr guide = currentGuide;
    const int index = currentStep;
    const Ref<GuideBlueprintSO> step = Step();
    co_await Delay(std::chrono::milliseconds(step->DelayInMS()));
    if (!StillIn(guide, index)) {
        co_return;
    }

    const GuideInteractionType type = step->InteractionType();
    // The order of the branches decides how a step is shown: full screen first, then a target that
    // listens for the trigger, then an item still to appear, and last the full-screen tooltip as a
    // fallback. A full-screen mystery box gets no tooltip from here.
    if (step->FullScreen()) {
        if (type != GuideInteractionType::MYSTERYBOX) {
            ShowFullScreenTooltip();
        } else {
            HideStepLoading();
        }
        ProcessCurrentGuideStep();
    } else if (step->TriggerTooltip.HasListeners()) {
        HideStepLoading();
        step->TriggerTooltip.Raise(step);
        ProcessCurrentGuideStep();
    } else if (type == GuideInteractionType::AWARD || type == GuideInteractionType::STORE) {
        // The step stays at BEGINNING until its item reports ready. The listener is in place
        // before the failure timer starts, so an item that reports during the wait is caught.
        Bus().AddListener<ItemReadyEvent>(stepListeners.get(),
                                          [this](const ItemReadyEvent& event) { BeginItemGuideStep(event); });
        CheckForStepFailure();
    } else {
        ShowFullScreenTooltip();
        ProcessCurrentGuideStep();
    }
}

void GuideManager::ManageSkipScreen(int openStep, int closeStep) {
    if (!allowSkipGuide) {
        return;
    }
    const QString overlay = SceneNames::SkipButton();
    // With five steps closeStep is 4, so the overlay loads at index 1 and unloads at index 4. With
    // two steps both are 1 and opening wins; FinishGuide then unloads it.
    if (currentStep == openStep) {
        if (!Scenes::IsLoaded(overlay)) {
            Scenes::Load(overlay);
        }
    } else if (currentStep == closeStep && Scenes::IsLoaded(overlay)) {
        Scenes::Unload(overlay);
    }
}

void GuideManager::BeginItemGuideStep(const ItemReadyEvent& event) {
    HideStepLoading();
    const Ref<GuideBlueprintSO> step = Step();
    // Items that the step does not name are ignored, and so is a second ready event once the step
    // has moved on.
    if (guideStepProgression != GuideStepProgress::BEGINNING || !step->Ids().contains(event.Item)) {
        return;
    }
    step->TriggerTooltip.Raise(step);
    ProcessCurrentGuideStep();
}

Task<> GuideManager::CheckForStepFailure() {
    ShowStepLoading(true);
    const GuideDefinitionModelPtr guide = currentGuide;
    const int index = currentStep;
    co_await Delay(StepFailureDelay);
    if (!StillIn(guide, index)) {
        co_return;
    }
    // Still at BEGINNING means that no matching item has appeared within the delay.
    if (guideStepProgression == GuideStepProgress::BEGINNING) {
        HandleStepFailure();
    } else {
        HideStepLoading();
    }
}

// Only announces the failure. The guide itself ends when the user presses Ok.
void GuideManager::HandleStepFailure() {
    const GuideDefinitionModelPtr guide = currentGuide;
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        // The popup may outlive the guide; its Ok ends only the guide that failed.
        popups->Instantiate(I2Loc::Get(FailureTerm(Step()->InteractionType())), std::nullopt,
                            I2Loc::Get("Common/Ok"), std::nullopt, PopupCallback(this, [this, guide] {
                                if (currentGuide == guide) {
                                    FinishGuide();
                                }
                            }));
    }
    HideStepLoading();
}

// Picks the event that will complete the step: a hidden tooltip, a finished celebration or a
// finished navigation. PROCESSING is set before the choice because a step of kind NONE completes
// right here.
void GuideManager::ProcessCurrentGuideStep() {
    guideStepProgression = GuideStepProgress::PROCESSING;
    const Ref<GuideBlueprintSO> step = Step();
    const Ref<TooltipManager> tooltips = TooltipManager::Instance();
    switch (step->InteractionType()) {
    case GuideInteractionType::CLAIM:
    case GuideInteractionType::PURCHASE:
    case GuideInteractionType::AWARD:
        // With both close modes the hiding of the tooltip ends the step. Otherwise the celebration
        // does, and the sequence flow stays locked until CompleteCurrentGuideStep or FinishGuide
        // releases it.
        if (step->HasCloseMode(CloseMode::ForceInteraction) && step->HasCloseMode(CloseMode::TapAnywhere)) {
            if (tooltips) {
                tooltips->OnHide.Add(stepListeners.get(), [this] { CompleteCurrentGuideStep(); });
            }
            step->RemoveCloseMode(CloseMode::TapAnywhere);
        } else {
            Bus().AddListener<Redemption::RedemptionCelebrationCompletedEvent>(
                stepListeners.get(), [this] { CompleteCurrentGuideStep(); });
            SetLockSequenceFlow(true);
        }
        break;
    case GuideInteractionType::STORE:
    case GuideInteractionType::NAV:
        // The subscription is kept so that BeginNavigation can remove it after the first
        // navigation, while the listener for the finish stays.
        beginNavigation =
            NavigationManager::BeginNavigatingEvent.Add(stepListeners.get(), [this] { BeginNavigation(); });
        NavigationManager::FinishedNavigatingEvent.Add(stepListeners.get(), [this] { CompleteNavigation(); });
        break;
    case GuideInteractionType::TIP:
    case GuideInteractionType::MYSTERYBOX:
        if (tooltips) {
            tooltips->OnHide.Add(stepListeners.get(), [this] { CompleteCurrentGuideStep(); });
        }
        break;
    case GuideInteractionType::NONE:
    default:
        CompleteCurrentGuideStep();
        break;
    }
}

void GuideManager::BeginNavigation() {
    ShowStepLoading(false);
    // The exchange clears the field before the removal, so the same subscription is not removed
    // twice.
    NavigationManager::BeginNavigatingEvent.Remove(std::exchange(beginNavigation, Subscription::None));
}

Task<> GuideManager::CompleteNavigation() {
    const GuideDefinitionModelPtr guide = currentGuide;
    const int index = currentStep;
    co_await Delay(NavigationCompletionDelay);
    // Several navigations may finish within the wait; the first to wake completes the step.
    if (!StillIn(guide, index) || guideStepProgression != GuideStepProgress::PROCESSING) {
        co_return;
    }
    HideStepLoading();
    CompleteCurrentGuideStep();
}

void GuideManager::ShowFullScreenTooltip() {
    SetLockSequenceFlow(false);
    HideStepLoading();
    const Ref<TooltipManager> tooltips = TooltipManager::Instance();
    if (!tooltips) {
        return;
    }
    const Ref<GuideBlueprintSO> step = Step();
    // Kept in a member because the tooltip manager receives only a raw pointer, and the settings
    // must outlive this call.
    tooltipSettings = step->TooltipDisplaySettings();
    tooltips->ShowGuideTooltip(step->GetData(), tooltipSettings.get(),
                               step->TooltipTitle().value_or(QString()),
                               step->TooltipSubtitle().value_or(QString()), step->HasHeaderView());
}

void GuideManager::CompleteCurrentGuideStep() {
    // A completion that arrives once no guide runs (a late hide of its tooltip, say) has no step to end.
    if (!currentGuide) {
        return;
    }
    // Guide, step and position are read before the event goes out, since its listeners may end the
    // guide or start another.
    const GuideDefinitionModelPtr guide = currentGuide;
    const Ref<GuideBlueprintSO> step = Step();
    const bool isLastStep = currentStep == guideSteps.size() - 1;
    SetLockSequenceFlow(false);
    guideStepProgression = GuideStepProgress::COMPLETE;
    // Dropped before anything else is told, so a second hide or celebration cannot complete the
    // step again.
    ClearEventSubscriptions();
    ShowStepLoading(false);

    Bus().Dispatch(GuideStepCompleteEvent(guide, currentStep));
    // A listener has ended or replaced the guide, so reporting or advancing would now act on the
    // wrong one.
    if (currentGuide != guide) {
        return;
    }
    if (isLastStep || !step->AnalyticsActionEvent().isEmpty()) {
        // Reported before FinishGuide, which clears the guide and the counter that the report
        // reads. The last step is reported even without an event, to mark the guide as completed.
        SendGuideStepCompleted(step->AnalyticsActionEvent(), isLastStep);
    }
    if (isLastStep) {
        FinishGuide();
    } else {
        ++currentStep;
        BeginCurrentGuideStep();
    }
}

// The number sent counts the reports, not the steps: steps without an event are not reported.
Task<> GuideManager::SendGuideStepCompleted(QString stepName, bool completed) {
    // In a guide of four steps with events on the first and third, the reports carry 1, 2 and 3,
    // the last for the final step. FinishGuide sets the count back to 0.
    ++analyticsReportingStep;
    if (!stepName.isEmpty()) {
        AnalyticsManager::TrackEvent(stepName);
    }
    if (!UpdateServer || !currentGuide || currentGuide->Id().isEmpty()) {
        co_return;
    }
    GuideStepCompletedRequest report;
    report.GuideDefinitionId = currentGuide->Id();
    report.StepCompleted = analyticsReportingStep;
    // A step without an event reports an empty name, not a missing one.
    report.StepName = stepName.isNull() ? QStringLiteral("") : stepName;
    report.Completed = completed;
    co_await GuideService::Instance()->CompleteGuideStep(report);
}

// Every way out leads here: the last step, a failure, an error popup, a skip or a guide without
// steps. Once the guide is cleared, a further call does nothing.
void GuideManager::FinishGuide() {
    if (!currentGuide) {
        return;
    }
    // Comes before the tooltips are hidden, as their OnHide could otherwise complete a step of the
    // guide that is ending.
    ClearEventSubscriptions();
    BackButtonManager::SetEnabled(true);
    guideListeners = std::make_unique<Listeners>();
    if (const Ref<TooltipManager> tooltips = TooltipManager::Instance()) {
        tooltips->HideTooltips();
    }
    HideStepLoading();
    // A guide that ends during a claim step must not leave later celebrations held back.
    SetLockSequenceFlow(false);

    // Cleared before the prompt and the completion event, so whatever they call finds no running
    // guide.
    const GuideDefinitionModelPtr finished = std::exchange(currentGuide, nullptr);
    if (finished->GuideType() == GuideTypes::FTUE) {
        ShowGuestUserPrompt();
        NorkaPlayerPrefs::FtueCompleted.SetValue(true);
        if (allowSkipGuide && Scenes::IsLoaded(SceneNames::SkipButton())) {
            Scenes::Unload(SceneNames::SkipButton());
        }
    }
    if (availableGuides) {
        availableGuides->removeAll(finished);
    }
    analyticsReportingStep = 0;
    // Rebuilt before the event goes out, so its listeners see a map without the finished guide.
    PrepareDiscoverableGuides();
    Bus().Dispatch(GuideCompleteEvent(finished));
}

Task<> GuideManager::SkipGuide() {
    // A confirmation may outlive the guide it was asked for.
    if (!currentGuide) {
        co_return;
    }
    const GuideDefinitionModelPtr skipped = currentGuide;
    SkipGuideRequest request;
    request.GuideType = skipped->GuideType();
    const GuideAnswer<SkipResult> answer = co_await GuideService::Instance()->SkipGuide(request);
    if (answer.Result && answer.Result->error.isEmpty()) {
        // The request takes time, and the guide may have ended or given way to another, which must
        // not be ended by this skip.
        if (currentGuide == skipped) {
            FinishGuide();
        }
        co_return;
    }
    // The server-error popup ends the running guide in its turn.
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->DisplayServerErrorPopup();
    }
}

void GuideManager::ClearEventSubscriptions() {
    // Replacing the owner drops all the step's subscriptions at once; the stored handle is reset
    // because its subscription went with them.
    stepListeners = std::make_unique<Listeners>();
    beginNavigation = Subscription::None;
}

void GuideManager::ShowGuestUserPrompt() {
    const Profile::ProfileModelPtr profile = Profile::ProfileManager::CurrentProfile();
    if (profile && profile->IsGuest() && !guestPopupShown) {
        // Set before the popup opens, so this manager shows the prompt at most once, even though
        // both starting and finishing a guide may ask for it.
        guestPopupShown = true;
        Login::LoginUtils::ShowContinueAsGuestPopup();
    }
}

void GuideManager::SetLockSequenceFlow(bool locked) {
    // The flag lies outside this class and outlasts the step that sets it, so a new way out of a
    // step has to release it too.
    Redemption::RedemptionPorts::LockSequenceFlow = locked;
}

void GuideManager::ShowStepLoading(bool withOverlay) {
    // Storing the guard keeps the screen up after this method returns, and a later call replaces
    // it instead of adding another.
    stepLoading =
        LoadingManager::ShowFullScreenLoadingScreen({.ShowOverlay = withOverlay, .ShowAnimation = false});
}

} // namespace Vexlin::Guide
