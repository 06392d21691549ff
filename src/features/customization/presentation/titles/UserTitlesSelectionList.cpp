/*
 * Supplies the title page with its data: it loads the customization options, turns them into one
 * ordered list for each slot, and hands both lists to the child view. Awake connects the update
 * event to Init and passes the view's two events on to this component's own listeners. Init does
 * its work once; viewInitialized records that the view has been filled, and the cancellation
 * source lets a newer call or the end of the component stop a load still in progress.
 */
#include "features/customization/presentation/titles/UserTitlesSelectionList.h"

#include "core/config/FeatureStateSettings.h"
#include "core/events/GlobalEventDispatcher.h"
#include "features/customization/business/CustomizationManager.h"

#include "engine/records/StableSort.h"

namespace Vexlin::Customization {
namespace {

/// Whether the customization holds the title among those unlocked for the slot it would fill.
bool InUnlockedSet(const UserTitleCustomizationDefinition& title, const ProfileCustomization& customization) {
    const bool second =
        title.CustomizationType() == UserTitlesSelectionList::USERTITLE2 && title.RequiresUnlock();
    return second ? customization.IsUserTitle2Unlocked(title.Id())
                  : customization.IsUserTitle1Unlocked(title.Id());
}

} // namespace

void UserTitlesSelectionList::Awake() {
    GlobalEventDispatcher::Dispatcher().AddListener(this,
                                                    &UserTitlesSelectionList::HandleCustomizationUpdated);
    userTitleSelectionView->SelectionUpdated.Add(
        this, [this](const UserTitleDefinitionPtr& title, UserTitleSlot slot) {
            OnSelectionChanged.Raise(Selection{{title, static_cast<int>(slot)}});
        });
    userTitleSelectionView->OnSelectionView.Add(this,
                                                [this](bool overview) { OnSelectionView.Raise(overview); });
}

void UserTitlesSelectionList::OnDestroy() {
    // Init checks its own copy of the token after the fetch, so a load still waiting at this point
    // returns before it touches the members.
    cancellationTokenSource.Cancel();
}

void UserTitlesSelectionList::HandleCustomizationUpdated(const ProfileCustomizationUpdatedEvent& event) {
    Init(event.customization);
}

std::pair<UserTitles, UserTitles>
UserTitlesSelectionList::OrderTitles(const CustomizationOptions& options,
                                     const ProfileCustomization& customization) {
    UserTitles ordered = options.GetAll<UserTitleCustomizationDefinition>();
    // Null entries have to go before the sort, because both the sort key and the loop below
    // dereference every title.
    ordered.removeIf([](const UserTitleDefinitionPtr& title) { return !title; });
    // Locked titles come first, as the wheels have always shown them.
    StableSort(ordered, std::ranges::less{}, [&](const UserTitleDefinitionPtr& title) {
        // False sorts before true, so within the locked and the unlocked group the enabled titles
        // come before the disabled, then the known before the unknown, then by text. A key of
        // (false, false, true, "A") thus comes before (true, false, false, "A").
        return std::make_tuple(InUnlockedSet(*title, customization), title->IsDisabled(), title->IsUnknown(),
                               title->Title());
    });
    UserTitles first{std::make_shared<NullUserTitleCustomizationDefinition>(USERTITLE1)};
    UserTitles second{std::make_shared<NullUserTitleCustomizationDefinition>(USERTITLE2)};
    for (const UserTitleDefinitionPtr& title : ordered) {
        const bool isFirst = title->CustomizationType() == USERTITLE1;
        if (!isFirst && title->CustomizationType() != USERTITLE2) {
            continue;
        }
        const bool unlocked = isFirst ? customization.IsUserTitle1Unlocked(title->Id())
                                      : customization.IsUserTitle2Unlocked(title->Id());
        // All three conditions are needed to leave a title out: a hidden title that needs no
        // unlock stays, and so does a locked one that is not hidden.
        if (title->IsHidden() && title->RequiresUnlock() && !unlocked) {
            continue;
        }
        (isFirst ? first : second).append(title);
    }
    return {first, second};
}

Task<> UserTitlesSelectionList::Init(ProfileCustomizationPtr customization) {
    // Cancelling first makes the latest call win: an older load that resumes later sees its
    // cancelled token and stops. The customization is stored before the early return, so it stays
    // current even after the view is built.
    cancellationTokenSource.Cancel();
    profileCustomization = customization;
    if (viewInitialized) {
        co_return;
    }
    const CancellationToken token = cancellationTokenSource.Renew();
    const auto manager = CustomizationManager::Instance();
    const CustomizationOptionsPtr options =
        manager ? co_await manager->FetchOptionsAsync(false, token) : nullptr;
    if (token.IsCancelled()) {
        co_return;
    }
    const ProfileCustomization none;
    std::tie(userTitle1Definitions, userTitle2Definitions) =
        options ? OrderTitles(*options, customization ? *customization : none)
                : std::pair<UserTitles, UserTitles>{
                      {std::make_shared<NullUserTitleCustomizationDefinition>(USERTITLE1)},
                      {std::make_shared<NullUserTitleCustomizationDefinition>(USERTITLE2)}};
    userTitleSelectionView->Init(customization, userTitle1Definitions, userTitle2Definitions);
    // Set only once the view has its lists, so a cancelled load leaves it false and the next call
    // tries again.
    viewInitialized = true;
}

Task<> UserTitlesSelectionList::Init() {
    if (profileCustomization) {
        co_await Init(profileCustomization);
    }
}

bool UserTitlesSelectionList::SelectionWheelActive() const {
    return userTitleSelectionView->WheelActive();
}

bool UserTitlesSelectionList::UserTitleSelectionAvailable() const {
    // Filled lists begin with the none choice, so a size of 1 offers nothing to choose; before
    // Init has finished the sizes are 0.
    const bool any = userTitle1Definitions.size() > 1 || userTitle2Definitions.size() > 1;
    return any &&
           FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_CUSTOMIZE_USER_TITLE,
                                                 FeatureState::On) != FeatureState::Off;
}

void UserTitlesSelectionList::GetCurrentSelection() {
    userTitleSelectionView->GetCurrentSelection();
}

} // namespace Vexlin::Customization
