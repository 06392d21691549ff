/*
 * Follows the folding panel's events: unfolding opens the history if it has searches, or else
 * activates the input, and folding closes the history and clears the text. The history panel is
 * optional.
 */
#include "ui/widgets/search/EnhanceableSearchbar.h"

namespace Vexlin {

void EnhanceableSearchbar::Reset() {
    enhanceablePanel->Reset();
    CloseHistory();
}

void EnhanceableSearchbar::Awake() {
    enhanceablePanel->OnMaximize.Add(this, &EnhanceableSearchbar::OnMaximize);
    enhanceablePanel->OnMinimize.Add(this, &EnhanceableSearchbar::OnMinimize);
}

void EnhanceableSearchbar::OnMaximize() {
    if (searchHistoryPanel && searchHistoryPanel->HasSearches()) {
        searchHistoryPanel->Open();
    } else {
        searchbar->Activate();
    }
}

void EnhanceableSearchbar::OnMinimize() {
    CloseHistory();
    // Not a silent clear, so OnValueSet listeners receive the empty search.
    searchbar->Clear();
}

void EnhanceableSearchbar::CloseHistory() {
    if (searchHistoryPanel) {
        searchHistoryPanel->Close();
    }
}

} // namespace Vexlin
