#include "features/awards/presentation/progress/SetAwardProgressView.h"

#include "core/config/FeatureStateSettings.h"
#include "engine/controls/Button.h"
#include "ui/widgets/search/Searchbar.h"

namespace Vexlin::Awards {

void SetAwardProgressView::Awake() {
    searchbar->OnValueSet.Add(this, [this](const QString& text) { OnSearch.Raise(text); });
    sortButton->Clicked.Add(this, [this] { OnSortFilter.Raise(); });
    trophiesButton->Clicked.Add(this, [this] { OnShowTrophies.Raise(); });
    const bool curated =
        FeatureStateSettings::GetFeatureState("CuratedCollections", FeatureState::On) != FeatureState::Off;
    trophiesButton->Object()->SetActive(curated);
    SetNoResultVisibility(false);
}

void SetAwardProgressView::SetNoResultVisibility(bool isVisible) {
    noResultsRoot->SetActive(isVisible);
}

void SetAwardProgressView::SetButtonsAvailable(bool sortFilter, bool trophies) {
    if (!sortFilter) {
        sortButton->Object()->SetActive(false);
    }
    if (!trophies) {
        trophiesButton->Object()->SetActive(false);
    }
}

} // namespace Vexlin::Awards
