/*
 * Builds the profile page by instantiating a list of module templates under one panel and handing
 * each module the same profile. First opening, pull to refresh, coming back to the page and
 * reports of a changed profile all lead to SetProfile, which destroys the old modules before it
 * makes new ones. The stored profileViewModel names the profile that a refresh fetches. With none
 * stored a refresh does nothing, and a report gets through only when it is about the user's own
 * id.
 */
#include "features/profile/presentation/modules/ProfileModuleController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "features/profile/business/ProfileEvents.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/detail/ProfileDetailInitializationData.h"
#include "features/profile/presentation/modules/ProfilePanelModule.h"
#include "ui/scrolltools/PullRefreshPanel.h"

#include <QQmlComponent>

namespace Vexlin::Profile {
namespace {

QString OwnId() {
    const auto manager = ProfileManager::Instance();
    return manager ? manager->ProfileId() : QString();
}

} // namespace

void ProfileModuleController::Initialize(const Value& initializerData) {
    const auto* data = initializerData.Unbox<ProfileDetailInitializationData>();
    // Without usable data the stored profile is emptied, and SetProfile below then returns without
    // building a page.
    profileViewModel = data ? data->profileViewModel : std::nullopt;
    if (profileViewModel && profileViewModel->Id == OwnId()) {
        // The own page waits for the fresh copy of the profile.
        RefreshProfileFromServer();
        return;
    }
    // Another collector's page is drawn at once from the model passed in, with no fetch.
    SetProfile(false, profileViewModel);
}

void ProfileModuleController::ClearPage() {
    // The exchange empties the member list before the first module is destroyed, so code that runs
    // during destruction finds no half-destroyed modules in it.
    for (const Ref<ProfilePanelModule>& module : std::exchange(activeProfilePanelComponents, {})) {
        if (module) {
            Destroy(module->Object());
        }
    }
}

void ProfileModuleController::SetProfile(bool isLocalUser, const std::optional<ProfileViewModel>& model) {
    // A missing model leaves the page and the stored profile as they are.
    if (!model) {
        return;
    }
    modularUserInfoRoot.SetActive(true);
    profileViewModel = model;
    ClearPage();
    const QList<Ref<QQmlComponent>>& templates =
        isLocalUser ? localProfilePanelComponents.Items() : otherProfilePanelComponents.Items();
    for (const Ref<QQmlComponent>& source : templates) {
        // A null template, or one that yields no ProfilePanelModule, is skipped here because the
        // next loop dereferences every entry unchecked.
        if (const Ref<ProfilePanelModule> module =
                source ? ObjectTemplate(source.Get()).Instantiate<ProfilePanelModule>(panelRoot.GetRef())
                       : nullptr) {
            activeProfilePanelComponents.append(module);
        }
    }
    for (const Ref<ProfilePanelModule>& module : activeProfilePanelComponents) {
        // SetData comes before the subscription, so an update raised directly inside it cannot
        // rebuild the page while this loop still walks the list.
        const bool shown = module->SetData(model, isLocalUser);
        module->OnProfileUpdated.Add(this, &ProfileModuleController::RefreshProfileFromComponent);
        module->SetActive(shown);
    }
    for (const Ref<SceneObject>& object : localProfileDisplayObjects) {
        if (object) {
            // The new modules were added to the same parent, so these lasting objects are moved
            // behind them again on each build. Moving each to the end in turn keeps their list
            // order.
            object->SetParent(panelRoot.GetRef());
            object->SetAsLastSibling();
            object->SetActive(isLocalUser);
        }
    }
    for (const Ref<SceneObject>& object : otherProfileDisplayObjects) {
        if (object) {
            object->SetParent(panelRoot.GetRef());
            object->SetAsLastSibling();
            object->SetActive(!isLocalUser);
        }
    }
    AnalyticsManager::TrackEventMetadata(
        "profile.viewed_profile",
        {{"viewed_profile_id", model->Id}, {"is_own_profile", isLocalUser ? "True" : "False"}});
    AnalyticsManager::TrackEvent("profile.viewed_profile");
}

Task<> ProfileModuleController::RefreshProfileFromServer() {
    const auto manager = ProfileManager::Instance();
    if (!manager || !profileViewModel) {
        co_return;
    }
    const bool isLocal = profileViewModel->Id == manager->ProfileId();
    const ProfileModelPtr fetched =
        co_await manager->FetchProfileWithStatus(profileViewModel->Id, true, isLocal);
    // Without an answer the page keeps what it shows: an empty profile would act on an empty id.
    if (!fetched) {
        co_return;
    }
    ProfileViewModel model(fetched.get());
    // For another collector the ignored flag is worked out from the current user's own list of
    // ignored users.
    if (!isLocal) {
        const ProfileModelPtr current = manager->Current();
        model.Ignored = current && current->IgnoredUsers.Find(model.Id) != nullptr;
    }
    SetProfile(isLocal, model);
}

void ProfileModuleController::ApplyReport(const ProfileViewModel& model) {
    // While no profile with an id is shown, the user's own id stands in. With "a" on the page, a
    // report about "b" is dropped.
    const QString shown =
        profileViewModel && !profileViewModel->Id.isEmpty() ? profileViewModel->Id : OwnId();
    if (model.Id == shown) {
        SetProfile(model.Id == OwnId(), model);
    }
}

void ProfileModuleController::RefreshProfileFromComponent(const ProfileViewModel& model) {
    ApplyReport(model);
}

void ProfileModuleController::HandleProfileUpdatedEvent(const ProfileHeaderUpdatedEvent& event) {
    ApplyReport(event.model.profileViewModel);
}

void ProfileModuleController::OnEnable() {
    // The flag is still false on the first enabling, which leaves the first load to Initialize.
    // Later enablings must fetch, because OnDisable destroyed the modules.
    if (initialized && profileViewModel) {
        RefreshProfileFromServer();
    }
    if (refreshPanel) {
        refreshPanel->OnRefresh.Add(this, &ProfileModuleController::RefreshProfileFromServer);
    }
    GlobalEventDispatcher::Dispatcher().AddListener(this,
                                                    &ProfileModuleController::HandleProfileUpdatedEvent);
}

void ProfileModuleController::OnDisable() {
    initialized = true;
    if (refreshPanel) {
        refreshPanel->OnRefresh.RemoveAll(this);
    }
    GlobalEventDispatcher::Dispatcher().RemoveListener(this,
                                                       &ProfileModuleController::HandleProfileUpdatedEvent);
    // Only the modules go; profileViewModel stays, so that OnEnable knows what to fetch.
    ClearPage();
}

} // namespace Vexlin::Profile
