/*
 * Runs the older user-list screen in one of two ways. Without the row of modes, Initialize passes
 * its data straight to the list. With it, InitTypeOptions builds the options around the remembered
 * mode and loads that mode's list, and each change of mode runs it again. Showing the canvas and
 * leaving the screen work as on the newer screen, whose static helpers are reused here.
 */
#include "features/profile/presentation/follow/ProfileFollowingScreenController.h"

#include "core/localization/I2Loc.h"
#include "engine/geometry/Canvas.h"
#include "features/profile/presentation/follow/ProfileFollowingController.h"
#include "ui/layout/frame/ToggleBlock.h"
#include "ui/widgets/buttons/ComplexToggle.h"

namespace Vexlin::Profile {

// The position links this list to the authored options: choosing option 1 remembers Following from
// here, but loads the list type authored on option 1. Both must have the same order, or the
// remembered mode and the loaded list would differ.
const QList<ListType> ProfileFollowingScreenController::ModeOrder{
    ListType::Followers, ListType::Following, ListType::Ignored,       ListType::FindNewUsers,
    ListType::Likers,    ListType::Traders,   ListType::TradePartners,
};

void ProfileFollowingScreenController::Awake() {
    Connect(canvas.Get(), &Canvas::canvasEnabledChanged, this,
            &ProfileFollowingScreenController::OnCanvasEnabledChanged);
}

void ProfileFollowingScreenController::OnEnable() {
    OnCanvasEnabledChanged();
}

void ProfileFollowingScreenController::Initialize(const Value& initializerData) {
    profileFollowingModes = ModeOrder;
    const ProfileFollowInitializationData* data = initializerData.Unbox<ProfileFollowInitializationData>();
    if (data) {
        ProfileFollowScreenController::ApplyListTypeMap(listTypeMap.Items(), data->DisplayListType);
        profileViewModel = data->Profile;
    } else {
        profileViewModel.reset();
    }
    // The row of modes needs both the authored block and the flag in the data. The header
    // container is then hidden whatever `HeaderBlock` says.
    if (followingModeToggleBlock && data && data->FollowingModeToggleBlock) {
        followingModeToggleBlock->SetActive(true);
        lastMode = data->DisplayListType;
        headerContainer.SetActive(false);
        InitTypeOptions();
        return;
    }
    followingModeToggleBlock.SetActive(false);
    headerContainer.SetActive(data && data->HeaderBlock);
    profileFollowingController->Show(data ? std::optional(*data) : std::nullopt);
}

void ProfileFollowingScreenController::InitTypeOptions() {
    // The options are rebuilt on each change of mode, so the old ones must go first or they would
    // pile up.
    followingModeToggleBlock->Clear();
    followingModeToggleBlock->SetActive(true);
    // A mode missing from the list gives -1 from indexOf, which becomes 0 and so selects the first
    // option.
    const int chosen = std::max(0, int(profileFollowingModes.indexOf(lastMode)));
    const QList<Ref<HeaderFollowingMode>>& modes = headerProfileFollowingModes.Items();
    for (int position = 0; position < modes.size(); ++position) {
        const Ref<HeaderFollowingMode>& mode = modes[position];
        if (!mode) {
            continue;
        }
        followingModeToggleBlock->AddOption(I2Loc::Get(mode->term), position == chosen,
                                            OwnedCallback<int, bool>(this, [this](int index, bool isOn) {
                                                // The option that is switched off reports too;
                                                // reacting to it would choose the mode just left.
                                                if (isOn) {
                                                    OnModeChanged(index);
                                                }
                                            }));
        if (const Ref<ComplexToggle> toggle = followingModeToggleBlock->GetToggle(position)) {
            // The chosen option cannot be pressed, so the list on show is not loaded again by
            // tapping its own mode.
            toggle->SetInteractable(position != chosen, true);
        }
    }
    if (chosen < modes.size() && modes[chosen]) {
        InitProfilesList(static_cast<ListType>(modes[chosen]->listType));
    }
}

void ProfileFollowingScreenController::InitProfilesList(ListType type) {
    // The list gets fresh data of just the kept profile and the type; the other fields take their
    // defaults.
    profileFollowingController->Show(ProfileFollowInitializationData(profileViewModel, type));
}

void ProfileFollowingScreenController::OnModeChanged(int index) {
    if (index < 0) {
        return;
    }
    // An option beyond the known modes falls back to Following. The mode must be stored before the
    // rebuild, which reads it to find the chosen option.
    lastMode = index < profileFollowingModes.size() ? profileFollowingModes[index] : ListType::Following;
    InitTypeOptions();
}

void ProfileFollowingScreenController::OnCanvasEnabledChanged() {
    if (!IsActiveAndEnabled() || !canvasVisible.BecameShown(canvas->CanvasEnabled())) {
        return;
    }
    ProfileFollowScreenController::OnCanvasShown(profileViewModel, *profileFollowingController);
}

void ProfileFollowingScreenController::TransitionOut() {
    if (!profileFollowingController->Selected()) {
        profileFollowingController->CancelSelection();
    }
}

} // namespace Vexlin::Profile
