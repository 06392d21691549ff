#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "engine/events/Event.h"
#include "features/guide/data/GuideService.h"
#include "ui/guide/GuideEvents.h"
#include "ui/guide/GuidePorts.h"
#include "ui/loading/LoadingGuard.h"

#include <QMap>

namespace Vexlin {
class TooltipDisplaySettings;
}

namespace Vexlin::Guide {

/// Runs guides: short tutorials that the server offers and whose steps ship with the app. Each step shows a
/// tooltip and waits for one kind of user action before the next begins. The first-time guide starts from
/// the home screen; the others start when the user reaches a screen whose scene name holds their type, or
/// taps something that carries their script. While a guide runs, Back does nothing and the rest of the app
/// can see `InProgress`.
class GuideManager : public StartupSingleton<GuideManager>,
                     public IStartupSystemAsync,
                     public IGuideProgress {
public:
    enum class GuideStepProgress { BEGINNING, PROCESSING, COMPLETE };

    /// Step reports always go to the server.
    static constexpr bool UpdateServer = true;
    /// The message of a script older than the server's guide.
    static constexpr auto UPDATE_APP_TERM = "FTUE/GUIDE_UPDATE_APP";

    /// Raised once, when push and local notifications may start.
    static inline Event<> NotificationsCanBeActivatedChanged;

    GuideManager();
    ~GuideManager() override;

    std::optional<bool> Enabled() const override { return true; }
    Task<bool> StartupAsync() override;

    /// Starts the first-time guide if the server offers it and none runs; called after each home refresh.
    void StartFTUEGuide();
    /// Skips the running guide, on the server first. Nothing when no guide runs.
    Task<> SkipGuide();

    bool InProgress() const override { return currentGuide != nullptr; }
    bool HasDiscoverableGuide(const QString& type, GuideDefinitionModelPtr* guide = nullptr) const override;
    const QList<Ref<GuideBlueprintSO>>& GuideSteps() const override { return guideSteps; }
    int CurrentStep() const override { return currentStep; }
    GuideStepProgress StepProgression() const { return guideStepProgression; }

    /// Whether the first-time guide is configured: the setting and the feature's state are both on.
    static bool HasFTUEConfiguration();
    bool NotificationsCanBeActivated() const { return notificationsCanBeActivated; }
    /// Absent when the fetch failed.
    const std::optional<QList<GuideDefinitionModelPtr>>& AvailableGuides() const { return availableGuides; }

private:
    /// What a step or a guide listens to, dropped together.
    struct Listeners : LifetimeOwner {};

    Task<> GetAvailableGuides();
    void SetNotificationsEnabled();
    void PrepareDiscoverableGuides();
    GuideDefinitionModelPtr FindFTUEGuide() const;
    void OnFinishedNavigating();
    Task<> DiscoverGuideByNavigation();
    void DiscoverGuideByClick(const GuideInteractionEvent& event);

    QString GetGuideTitle() const;
    void PopulateGuideSteps();
    void StartGuide();
    Ref<GuideBlueprintSO> Step() const { return guideSteps.value(currentStep); }
    /// Whether a wait that began in this step of this guide may go on.
    bool StillIn(const GuideDefinitionModelPtr& guide, int step) const;

    Task<> BeginCurrentGuideStep();
    void ManageSkipScreen(int openStep, int closeStep);
    void BeginItemGuideStep(const ItemReadyEvent& event);
    Task<> CheckForStepFailure();
    void HandleStepFailure();
    void ProcessCurrentGuideStep();
    void BeginNavigation();
    Task<> CompleteNavigation();
    void ShowFullScreenTooltip();
    void CompleteCurrentGuideStep();
    Task<> SendGuideStepCompleted(QString stepName, bool completed);
    void FinishGuide();
    void ClearEventSubscriptions();
    void ShowGuestUserPrompt();
    void SetLockSequenceFlow(bool locked);

    void ShowStepLoading(bool withOverlay);
    void HideStepLoading() { stepLoading.Hide(); }

    std::optional<QList<GuideDefinitionModelPtr>> availableGuides;
    QMap<QString, GuideDefinitionModelPtr> discoverableGuides;
    GuideDefinitionModelPtr currentGuide;
    QList<Ref<GuideBlueprintSO>> guideSteps;
    int currentStep = 0;
    GuideStepProgress guideStepProgression = GuideStepProgress::BEGINNING;
    int analyticsReportingStep = 0;
    bool hasFTUEGuide = false;
    bool allowSkipGuide = false;
    bool guestPopupShown = false;
    bool notificationsCanBeActivated = false;

    std::unique_ptr<Listeners> stepListeners = std::make_unique<Listeners>();
    std::unique_ptr<Listeners> guideListeners = std::make_unique<Listeners>();
    Subscription beginNavigation = Subscription::None;
    /// The step's one request for the loading overlay.
    LoadingGuard stepLoading;
    /// The settings of the full-screen tooltip that shows.
    std::unique_ptr<TooltipDisplaySettings> tooltipSettings;
};

} // namespace Vexlin::Guide
