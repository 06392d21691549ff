/*
 * Saves one term to the search history as a pinned entry when its button is pressed. SetTerm
 * supplies the term and decides whether the button can be pressed; OnCopy records the click,
 * stores the term and shows a confirmation.
 */
#include "features/collection/presentation/search/SearchHistoryCopyButton.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/trays/PopupWindowData.h"

namespace Vexlin::Search {

void SearchHistoryCopyButton::Awake() {
    copyButton->Clicked.Add(this, &SearchHistoryCopyButton::OnCopy);
    // Sets the state from the term held now, so a button that has no term yet starts disabled.
    copyButton->SetInteractable(!displayTerm.isEmpty());
}

void SearchHistoryCopyButton::SetTerm(const QString& term) {
    displayTerm = term;
    copyButton->SetInteractable(!displayTerm.isEmpty());
}

void SearchHistoryCopyButton::OnCopy() {
    if (displayTerm.isEmpty()) {
        return;
    }
    const SearchHistory::Source from = SearchHistory::SourceOf(source);
    AnalyticsManager::ImmediateTrackEventMetadata(
        "search.save_from_info.Clicked",
        {{"source", SearchHistory::SourceName(from)}, {"term", displayTerm}});
    // The last argument stores the term as pinned, unlike the panel's own AddTerm call, which
    // passes false.
    SearchHistory::AddTerm(from, displayTerm, true);
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->ShowConfigurablePopup(PopupWindowData::GetConfirm({}, I2Loc::Get("Common/SEARCH_SAVED")));
    }
}

} // namespace Vexlin::Search
