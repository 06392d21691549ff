#include "features/awards/presentation/progress/SetAwardProgressView.h"

#include "core/config/FeatureStateSettings.h"
#include "engine/controls/Button.h"
#include "ui/widgets/search/Searchbar.h"

namespace Vexlin::Awards {

void SetAwardProgressView::Awake() {
    if (searchbar) {
        searchbar->OnValueSet.Add(this, [this](const QString& text) { OnSearch.Raise(text); });
    }
    if (sortButton) {
        sortButton->Clicked.Add(this, [this] { OnSortFilter.Raise(); });
    }
    if (trophiesButton) {
        trophiesButton->Clicked.Add(this, [this] { OnShowTrophies.Raise(); });
        const bool curated = FeatureStateSettings::GetFeatureState("CuratedCollections", FeatureState::On) !=
                             FeatureState::Off;
        trophiesButton->Object()->SetActive(curated);
    }
    SetNoResultVisibility(false);
}

void SetAwardProgressView::SetNoResultVisibility(bool isVisible) {
    if (noResultsRoot) {
        noResultsRoot->SetActive(isVisible);
    }
}

void SetAwardProgressView::SetButtonsAvailable(bool sortFilter, bool trophies) {
    if (sortButton && !sortFilter) {
        sortButton->Object()->SetActive(false);
    }
    if (trophiesButton && !trophies) {
        trophiesButton->Object()->SetActive(false);
    }
}

} // namespace Vexlin::Awards
