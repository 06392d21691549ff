/*
 * Swaps a back and a home button according to whether navigation has a screen to return to, and
 * locks both for the length of a screen change. Navigation's begin and finish events drive this:
 * the first makes the buttons inert, the second picks the button to show and then frees them. Home
 * also keeps a time stamp, which a press sets ahead and the opened screen corrects.
 */
#include "ui/navigation/bars/HistoryNavigator.h"

#include "core/config/ConfigManager.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/TransitionNames.h"

namespace Vexlin {
namespace {

constexpr double DefaultButtonsDelay = 0.5;
/// How long home stays guarded when its screen never reports that it is up.
constexpr double PendingGuard = 0.5;

} // namespace

Ref<ButtonPresenter> HistoryNavigator::BackButton() const {
    return backButton;
}

Ref<ButtonPresenter> HistoryNavigator::HomeButton() const {
    return homeButton;
}

void HistoryNavigator::Awake() {
    backButton->OnClick.Add(this, &HistoryNavigator::GoBack);
    homeButton->OnClick.Add(this, [this] { GoHome(); });
    NavigationManager::BeginNavigatingEvent.Add(this, &HistoryNavigator::OnBeginNavigating);
    NavigationManager::FinishedNavigatingEvent.Add(this, &HistoryNavigator::OnFinishedNavigating);
    UpdateState();
}

// One of the two is active after each call. Without a navigation manager there is nothing to go
// back to, so home shows.
void HistoryNavigator::UpdateState() {
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    const bool canGoBack = navigation && navigation->CanNavigateBack();
    backButton->Object()->SetActive(canGoBack);
    homeButton->Object()->SetActive(!canGoBack);
}

void HistoryNavigator::OnBeginNavigating(const UrlBuilderPtr&) {
    SetInteractable(false);
}

void HistoryNavigator::OnFinishedNavigating(const UrlBuilderPtr&) {
    UpdateState();
    SetInteractable(true);
}

void HistoryNavigator::SetInteractable(bool interactable) {
    backButton->SetInteractable(interactable);
    homeButton->SetInteractable(interactable);
}

void HistoryNavigator::GoBack() {
    Navigator::TryNavigateBackAsync();
}

Task<> HistoryNavigator::GoHome() {
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    if (!navigation || !co_await navigation->TryHaltAsync()) {
        co_return;
    }
    const double delay =
        ConfigManager::Get(ConfigSection::UI, "NavigationButtonsDelaySec", DefaultButtonsDelay);
    // The stamp lies ahead until the screen reports, which keeps the difference below the delay.
    // With a delay of 0.5 s, a press at 10.0 stamps 10.5 and blocks home until 11.0; a screen that
    // is up at 10.2 restamps 10.2 and frees home at 10.7.
    if (processingTime > 0 && Clock::RealTime() - processingTime < delay) {
        co_return;
    }
    const UrlBuilderPtr url = Navigator::Url();
    // Added before the navigation starts, because the event is raised once and a late handler
    // would miss it.
    url->MiddleSectionInitialized.Add(this,
                                      [this](const UrlBuilderPtr&) { processingTime = Clock::RealTime(); });
    processingTime = Clock::RealTime() + PendingGuard;
    url->NavigateToUrl(Navigator::LayoutMiddleMain, LayoutDefinitions::GetHomeScreen(),
                       {.clearStack = true, .transitionIn = TransitionNames::InScale});
}

} // namespace Vexlin
