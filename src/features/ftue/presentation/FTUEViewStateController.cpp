/*
 * Runs the first-time flow from the opening page to the choice of how to enter. Start hands the
 * pages to the scene and the scroll view, whose events then fill each cell and record the selected
 * page. That index decides which analytics event is sent and whether the skip button shows. The
 * last page's buttons come back here through the callbacks given to PageView, and lead to the
 * login screens or to a guest session.
 */
#include "features/ftue/presentation/FTUEViewStateController.h"

#include "core/session/AuthorizationManager.h"
#include "core/startup/StartupProgress.h"
#include "engine/events/OwnedCallback.h"
#include "engine/objects/Application.h"
#include "engine/tasks/Tasks.h"
#include "features/ftue/presentation/FTUESceneController.h"
#include "features/ftue/presentation/PageView.h"
#include "features/login/business/LoginNavigation.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/BackButtonManager.h"
#include "ui/scroll/SnapScrollView.h"

namespace Vexlin::FTUE {
namespace {

// Matched to pages by index, so the entries must follow the order of FTUEManager's list.
// SkipEvents is one shorter because the login selection hides the skip button.
const QStringList ViewedEvents{"FTUE.Page1.Viewed", "FTUE.Page2.Viewed", "FTUE.Page3.Viewed",
                               "FTUE.Page4.Viewed", "FTUE.Sign_Up_Page1.Viewed"};
const QStringList SkipEvents{"FTUE.Page1.Skip", "FTUE.Page2.Skip", "FTUE.Page3.Skip", "FTUE.Page4.Skip"};

// An index without an event is ignored, such as the -1 that currentPage holds before the first
// selection.
void TrackAt(const QStringList& events, int index) {
    if (index >= 0 && index < events.size()) {
        AnalyticsManager::TrackFTUEEvent(events[index]);
    }
}

} // namespace

// The handlers are attached before Start initializes the scroll view, so cells that it reports
// from then on find them in place.
void FTUEViewStateController::Awake() {
    scrollView->CellAdded.Add(this, &FTUEViewStateController::HandleCellAdded);
    scrollView->CellSelected.Add(
        this, [this](const Ref<SnapScrollCell>&, int index, int) { HandleCellSelected(index); });
    skipButton->OnClick.Add(this, &FTUEViewStateController::HandleSkipPressed);
}

// Without a manager the flow starts with an empty list instead of failing.
void FTUEViewStateController::Start() {
    Initialize(FTUEManager::Instance() ? FTUEManager::Instance()->GetPages() : QList<Page>());
}

void FTUEViewStateController::OnEnable() {
    if (sceneController) {
        sceneController->Show();
    }
    BackButtonManager::AddHandler(this, &FTUEViewStateController::QuitOnBack);
}

void FTUEViewStateController::OnDisable() {
    if (sceneController) {
        sceneController->Hide();
    }
    BackButtonManager::RemoveHandler(this, &FTUEViewStateController::QuitOnBack);
}

// Back leaves the application from whichever page is showing; it does not turn a page back.
bool FTUEViewStateController::QuitOnBack() {
    Application::Quit();
    return true;
}

void FTUEViewStateController::Initialize(const QList<Page>& pages) {
    AnalyticsManager::TrackEventMetadata("FTUE.Start", {{"FTUE.Notifications_On", "N/A"}});
    AnalyticsManager::TrackFTUEEvent("FTUE.Start");
    pageList = pages;
    QStringList ids;
    for (const Page& page : pageList) {
        ids.append(page.MeshId);
    }
    if (sceneController) {
        // Has to come before the scroll view is set up: the scene looks up a model by index in
        // these ids and places nothing for an index it does not have.
        sceneController->Init(ids);
    }
    scrollView->Init(static_cast<int>(pageList.size()), 0, false, false);
}

void FTUEViewStateController::HandleCellAdded(const Ref<SnapScrollCell>& cell, int index) {
    if (index < 0 || index >= pageList.size()) {
        return;
    }
    // The guest handler returns a task, so a lambda wraps it to fit the callback, which returns
    // nothing. The task is not awaited here.
    cell->GetComponent<PageView>()->Init(
        pageList[index], {this, &FTUEViewStateController::HandleSigninPressed},
        {this, &FTUEViewStateController::HandleSignUpPressed}, {this, [this] { HandleGuestPressed(); }});
}

void FTUEViewStateController::HandleCellSelected(int index) {
    currentPage = index;
    TrackAt(ViewedEvents, index);
    const bool isLoginSelection =
        index >= 0 && index < pageList.size() && pageList[index].PageType == FtuePageType::LoginSelection;
    skipButton->Object()->SetActive(!isLoginSelection);
}

void FTUEViewStateController::HandleSkipPressed() {
    TrackAt(SkipEvents, currentPage);
    // Lands on the login selection, which relies on that page being the last in the list.
    scrollView->JumpToIndex(static_cast<int>(pageList.size()) - 1);
}

void FTUEViewStateController::HandleSigninPressed() {
    AnalyticsManager::TrackFTUEEvent("FTUE.Sign_Up_Page.Login_Button.Clicked");
    Login::LoginNavigation::OpenLogin(Login::ViewState::Signin);
    AnalyticsManager::TrackRegistrationEvent("registration.login_page.viewed");
}

void FTUEViewStateController::HandleSignUpPressed() {
    AnalyticsManager::TrackFTUEEvent("FTUE.Sign_Up_Page.Signup_Button.Clicked");
    Login::LoginNavigation::OpenLogin(Login::ViewState::SignupSelection);
    AnalyticsManager::TrackSetEventValue("registration.new_signup_page.viewed", "notifications_on", "N/A",
                                         true);
    AnalyticsManager::TrackRegistrationEvent("registration.new_signup_page.viewed");
}

// Enters as a guest, by reusing a session that is still good or by registering a new one. An
// expired token forces a registration even when a profile is loaded.
Task<> FTUEViewStateController::HandleGuestPressed() {
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    const auto session = AuthorizationManager::Instance();
    const bool hasSession = AuthorizationManager::IsLoggedIn() || Profile::ProfileManager::CurrentProfile();
    // Read now: a registration that loads its profile ends the expiry.
    const bool hadExpired = session->HasJwtExpired;
    if (!hadExpired && hasSession) {
        loading.Detach();
        Login::LoginNavigation::NavigateHome();
        AnalyticsManager::TrackRegistrationEvent("FTUE.Continue_As_Guest");
        co_return;
    }
    // Read before the await, since the registration may itself set off start-up and change the
    // flag.
    const bool startedBefore = StartupProgress::IsStarted;
    // A failed registration leaves the user on this page, and the guest event is not sent.
    if (!co_await session->RegisterGuest()) {
        co_return;
    }
    AnalyticsManager::TrackRegistrationEvent("FTUE.Continue_As_Guest");
    // Start-up opens the home screen on a first run, this screen after an expired session.
    Login::LoginNavigation::KeepUntilHome(loading, startedBefore);
    if (hadExpired) {
        Login::LoginNavigation::NavigateHome();
    }
}

} // namespace Vexlin::FTUE
