/*
 * Runs the screen around one user list. Initialize switches the scene objects for the list type,
 * keeps the profile and hands the data on to the list. The kept profile is used later: when the
 * canvas goes from hidden to shown, it fills the profile bar and the list's pick is cleared.
 * TransitionOut reads that pick to decide whether the selection counts as cancelled.
 */
#include "features/profile/presentation/follow/ProfileFollowScreenController.h"

#include "engine/geometry/Canvas.h"
#include "features/profile/business/ProfileManager.h"

namespace Vexlin::Profile {

void ProfileFollowScreenController::Awake() {
    Connect(canvas.Get(), &Canvas::canvasEnabledChanged, this,
            &ProfileFollowScreenController::OnCanvasEnabledChanged);
}

void ProfileFollowScreenController::OnEnable() {
    // The canvas may already be on when this component is enabled, and then no change signal would
    // follow.
    OnCanvasEnabledChanged();
}

void ProfileFollowScreenController::ApplyListTypeMap(const QList<Ref<ListTypeData>>& map, ListType listType) {
    const int wanted = static_cast<int>(listType);
    for (const Ref<ListTypeData>& entry : map) {
        const bool matches = entry->listType == wanted;
        for (const Ref<SceneObject>& object : entry->objectsToShow) {
            if (object) {
                object->SetActive(matches);
            }
        }
        for (const Ref<SceneObject>& object : entry->objectsToHide) {
            if (object) {
                object->SetActive(!matches);
            }
        }
    }
    // The first pass can switch a shared object off again: if entries A and B both name it and A
    // is wanted, A shows it and B, coming later, hides it. Showing the wanted entry's objects once
    // more makes the result independent of the entry order, and lets showing win over hiding.
    for (const Ref<ListTypeData>& entry : map) {
        if (entry->listType != wanted) {
            continue;
        }
        for (const Ref<SceneObject>& object : entry->objectsToShow) {
            if (object) {
                object->SetActive(true);
            }
        }
    }
}

void ProfileFollowScreenController::Initialize(const Value& initializerData) {
    const ProfileFollowInitializationData* data = initializerData.Unbox<ProfileFollowInitializationData>();
    if (data) {
        ApplyListTypeMap(listTypeMap.Items(), data->DisplayListType);
        profileViewModel = data->Profile;
    } else {
        profileViewModel.reset();
    }
    profileFollowController->Show(data ? std::optional(*data) : std::nullopt);
}

void ProfileFollowScreenController::OnCanvasShown(const std::optional<ProfileViewModel>& profile,
                                                  ProfileFollowBase& list) {
    const auto manager = ProfileManager::Instance();
    // A missing profile, one without an id and the user's own all leave the profile bar as it is.
    if (manager && profile && !profile->Id.isEmpty() && profile->Id != manager->ProfileId()) {
        manager->SetProfileHeader(*profile);
    }
    list.SetSelected(false);
}

void ProfileFollowScreenController::OnCanvasEnabledChanged() {
    if (!IsActiveAndEnabled() || !canvasVisible.BecameShown(canvas->CanvasEnabled())) {
        return;
    }
    OnCanvasShown(profileViewModel, *profileFollowController);
}

void ProfileFollowScreenController::TransitionOut() {
    if (!profileFollowController->Selected()) {
        profileFollowController->CancelSelection();
    }
}

} // namespace Vexlin::Profile
