/*
 * Turns input from the search bar and buttons into events for the owner, and shows or hides the
 * no-results object and the buttons.
 */
#include "features/awards/presentation/progress/SetAwardProgressView.h"

#include "core/config/FeatureStateSettings.h"
#include "engine/controls/Button.h"
#include "ui/widgets/search/Searchbar.h"

namespace Vexlin::Awards {

void SetAwardProgressView::Awake() {
    searchbar->OnValueSet.Add(this, [this](const QString& text) { OnSearch.Raise(text); });
    if (sortButton) {
        sortButton->Clicked.Add(this, [this] { OnSortFilter.Raise(); });
    }
    if (trophiesButton) {
        trophiesButton->Clicked.Add(this, [this] { OnShowTrophies.Raise(); });
    }
    // Any state but Off keeps the trophies button, so a feature that is merely paused still shows
    // it.
    const bool curated =
        FeatureStateSettings::GetFeatureState("CuratedCollections", FeatureState::On) != FeatureState::Off;
    trophiesButton.SetActive(curated);
    SetNoResultVisibility(false);
}

void SetAwardProgressView::SetNoResultVisibility(bool isVisible) {
    noResultsRoot->SetActive(isVisible);
}

// True leaves a button as it is and does not show it, so a trophies button already hidden by the
// feature check stays hidden.
void SetAwardProgressView::SetButtonsAvailable(bool sortFilter, bool trophies) {
    if (!sortFilter) {
        sortButton.SetActive(false);
    }
    if (!trophies) {
        trophiesButton.SetActive(false);
    }
}

} // namespace Vexlin::Awards
