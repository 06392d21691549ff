/*
 * Draws the season block by choosing one look from the feature state, the model and whether this
 * is a first draw. Start draws what the manager already holds and then subscribes; later changes
 * arrive through RefreshProgression and ToggleFeatureState, and all of them are drawn by Show. A
 * season that arrives while the header is hidden is kept and drawn by OnEnable. The `initialized`
 * flag stays false until something other than the loading look has been drawn.
 */
#include "features/progression/presentation/ProgressionHeaderView.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/SceneNames.h"
#include "engine/controls/Button.h"
#include "features/progression/business/ProgressionManager.h"
#include "features/progression/presentation/ProgressionProgressBarAnimation.h"
#include "features/progression/presentation/ProgressionScreens.h"
#include "ui/fields/TextFields.h"
#include "ui/fields/ToggleFields.h"
#include "ui/layout/LayoutTemplate.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/Navigator.h"

#include <limits>

namespace Vexlin::Progression {
namespace {

FeatureState ProgressionsState() {
    return FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_PROGRESSIONS,
                                                 FeatureState::On);
}

} // namespace

void ProgressionHeaderView::Awake() {
    if (naivgateToProgressionScreenButton) {
        naivgateToProgressionScreenButton->Clicked.Add(this, [this] {
            if (IsActiveAndEnabled()) {
                NavigateToProgressionScreen();
            }
        });
    }
}

void ProgressionHeaderView::Start() {
    const auto manager = ProgressionManager::Instance();
    const FeatureState state = ProgressionsState();
    progressionModel = manager ? manager->CurrentMainProgression() : nullptr;
    // Drawn as an initialization, so a missing season shows as loading and not as no data. This
    // also runs without a manager, with a null model.
    Show(progressionModel, state, true);
    if (!manager) {
        return;
    }
    // With `autoUpdate` off, the season changes only when another object calls RefreshProgression;
    // the feature state is followed in either case.
    if (autoUpdate) {
        manager->OnMainProgressionUpdate.Add(this, &ProgressionHeaderView::RefreshProgression);
    }
    manager->OnFeatureStateUpdate.Add(this, &ProgressionHeaderView::ToggleFeatureState);
    // Asks for the summary only if the feature is on and nothing has been fetched yet. The
    // handlers are added first, so that an update raised by the request finds them in place.
    if (state == FeatureState::On && !progressionModel && !manager->DataFetched()) {
        manager->RefreshProgressionSummary();
    }
}

void ProgressionHeaderView::OnEnable() {
    if (refreshOnShow) {
        refreshOnShow = false;
        Show(progressionModel, ProgressionsState(), !initialized);
    }
}

void ProgressionHeaderView::OnDisable() {}

void ProgressionHeaderView::RefreshProgression(ProgressionModelPtr model) {
    progressionModel = std::move(model);
    // While hidden, only the latest model is kept: three updates lead to one draw when the header
    // is enabled, using the feature state of that moment.
    if (!IsActiveInTree()) {
        refreshOnShow = true;
        return;
    }
    // Passing false is what ends the loading look when there is no season: a null model now gives
    // the no-data look.
    Show(progressionModel, ProgressionsState(), false);
}

void ProgressionHeaderView::ToggleFeatureState(FeatureState state) {
    const auto manager = ProgressionManager::Instance();
    // A header that has so far shown only loading goes on loading if the feature comes on without
    // a season; one that has drawn before shows no data instead.
    Show(manager ? manager->CurrentMainProgression() : nullptr, state, !initialized);
}

void ProgressionHeaderView::Show(const ProgressionModelPtr& model, FeatureState state, bool initialization) {
    // Hidden first on every path; only the initialization branch below shows it again.
    if (loadingScreenController) {
        loadingScreenController->Hide();
    }
    // Off brings back the old score block alone, TempOff the no-data look alone. Both count as
    // drawn.
    if (state == FeatureState::TempOff || state == FeatureState::Off) {
        hasDataRoot->SetActive(false);
        noDataRoot->SetActive(state == FeatureState::TempOff);
        oldCollectionScoreRoot.SetActive(state == FeatureState::Off);
        initialized = true;
        return;
    }
    // An ended season is treated like a missing one.
    if (model && !model->IsEndedSeason()) {
        hasDataRoot->SetActive(true);
        noDataRoot->SetActive(false);
        oldCollectionScoreRoot.SetActive(false);
        initialized = true;
        const bool bonus = model->IsInBonusLevel();
        // The bar runs within the current level: with 350 accrued, 300 last required and 500 next
        // required, it shows 50 of 200. In the bonus level the completed count replaces the level,
        // and the largest int serves as the maximum, so that the count does not run into the
        // season's own level limit.
        progressAnimation->AnimateProgressBar(
            model->AccruedValue() - model->LastRequiredValue(),
            model->NextRequiredValue() - model->LastRequiredValue(),
            bonus ? model->BonusLevelCompletedCount() : model->CurrentLevel(),
            bonus ? std::numeric_limits<int>::max() : model->MaxLevel(), model->AccruedValue(), bonus);
        // The pass look follows the purchase alone, so it applies from the first level on, whereas
        // `bonus` also needs a complete season and an active bonus.
        TogglePropertyFields(model->BonusPurchased());
        return;
    }
    oldCollectionScoreRoot.SetActive(false);
    hasDataRoot->SetActive(false);
    if (initialization) {
        // `initialized` is deliberately not set here, since loading is not a final look.
        noDataRoot->SetActive(false);
        if (loadingScreenController) {
            loadingScreenController->Show();
        }
        return;
    }
    noDataRoot->SetActive(true);
    initialized = true;
}

Task<> ProgressionHeaderView::TogglePropertyFields(bool bonusPurchased) {
    // The sprites, then the objects, then the text materials of the pass's look, each set before the next.
    if (spriteToggle) {
        co_await spriteToggle->SetValue(Value(bonusPurchased));
    }
    if (bonusObjectToggle) {
        co_await bonusObjectToggle->SetValue(Value(bonusPurchased));
    }
    if (bonusTextMaterialToggle) {
        co_await bonusTextMaterialToggle->SetValue(Value(bonusPurchased));
    }
}

void ProgressionHeaderView::NavigateToProgressionScreen() {
    // The state is read again at the tap, so a block still on screen opens nothing once the
    // feature is no longer on.
    if (ProgressionsState() != FeatureState::On) {
        return;
    }
    // From a profile, the season opens on top of it, so that back returns there.
    const auto navigation = NavigationManager::Instance();
    const bool overProfile = navigation && navigation->CurrentSceneName() == SceneNames::ProfileDetail();
    // The stack is cleared only under the old navigation and away from a profile. Without a
    // navigation manager, `overProfile` is false.
    const bool clearStack = !LayoutTemplate::IsNewNavigation() && !overProfile;
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, ProgressionScreens::GetProgressionScreen({}),
                                    {.clearStack = clearStack});
    AnalyticsManager::TrackEvent("progressions.navigate_from_profile_bar");
}

} // namespace Vexlin::Progression
