/*
 * Shows the remembered searches of one source and keeps them in step with a search bar. Focus
 * opens the panel, GenerateList fills it from SearchHistory, and the row callbacks change the
 * history by index. A history event then rebuilds the rows while the panel is visible. A term
 * committed in the bar comes back through OnValueSet, which uses flags set by the earlier events
 * to tell a new search from a historic or unchanged one.
 */
#include "features/collection/presentation/search/SearchHistoryPanel.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollRect.h"
#include "engine/events/OwnedCallback.h"
#include "features/collection/presentation/search/SearchHistoryItem.h"
#include "ui/widgets/search/Searchbar.h"

namespace Vexlin::Search {

void SearchHistoryPanel::Awake() {
    SetUp();
}

void SearchHistoryPanel::SetUp() {
    if (initialized) {
        return;
    }
    // Set before the rest because SetVisible below calls SetUp again; the flag ends that recursion
    // and keeps the listeners from being added twice.
    initialized = true;
    GlobalEventDispatcher::Dispatcher().AddListener(this, &SearchHistoryPanel::OnHistoryUpdated);
    if (searchbar) {
        searchbar->OnValueSet.Add(this, &SearchHistoryPanel::OnValueSet);
        searchbar->OnSelect.Add(this, &SearchHistoryPanel::OnSearchSelected);
        // Only notes the Enter key; the next OnValueSet consumes the flag.
        searchbar->OnSubmitted.Add(this, [this] { enterPressed = true; });
        if (clearingOpensHistory) {
            searchbar->OnSearchCleared.Add(this, &SearchHistoryPanel::OnSearchCleared);
        }
    }
    closeButton->Clicked.Add(this, &SearchHistoryPanel::OnCloseClicked);
    SetVisible(isVisible);
}

// Calls SetUp first because the panel may be shown before Awake has run.
void SearchHistoryPanel::SetVisible(bool visible) {
    SetUp();
    isVisible = visible;
    for (const Ref<SceneObject>& shown : objectsToHideOnNoItems) {
        if (shown) {
            // These objects are off only while the panel is visible and empty: visible with 0
            // items gives false, hidden with 0 items gives true.
            shown->SetActive(!isVisible || itemCount > 0);
        }
    }
    for (const Ref<SceneObject>& root : rootObjects) {
        if (root) {
            root->SetActive(isVisible);
        }
    }
}

void SearchHistoryPanel::Open() {
    if (isVisible) {
        return;
    }
    // This first call uses the item count of the previous build; GenerateList applies visibility
    // again with the new count.
    SetVisible(true);
    GenerateList();
    ScrollToTop();
}

void SearchHistoryPanel::OpenAndMakeActive() {
    Open();
    if (searchbar) {
        searchbar->Activate();
    }
}

void SearchHistoryPanel::ScrollToTop() {
    if (scrollView) {
        scrollView->SetNormalizedPosition(Vector2(1, 1));
    }
}

Ref<SceneObject> SearchHistoryPanel::ParentFor(const SearchData& entry) const {
    if (entry.Pinned && pinnedParent) {
        return pinnedParent.GetRef();
    }
    if (!entry.Pinned && recentParent) {
        return recentParent.GetRef();
    }
    return itemParent.GetRef();
}

// Reuses existing rows, so that row i shows entry i. With 5 rows and 3 entries, the first three
// are filled again and the last two destroyed.
void SearchHistoryPanel::GenerateList() {
    const QList<SearchData> entries = SearchHistory::GetSearches(Source());
    itemCount = static_cast<int>(entries.size());
    bool anyPinned = false;
    bool anyRecent = false;
    for (int index = 0; index < itemCount; ++index) {
        const SearchData& entry = entries[index];
        while (items.size() <= index && itemTemplate) {
            const Ref<SearchHistoryItem> made =
                itemTemplate.Instantiate<SearchHistoryItem>(itemParent.GetRef());
            if (!made) {
                // Leaves the loop when no row can be made, which would otherwise repeat forever;
                // the entry is then skipped below.
                break;
            }
            made->SetActive(true);
            items.append(made);
        }
        if (items.size() <= index || !items[index]) {
            continue;
        }
        const Ref<SearchHistoryItem>& item = items[index];
        // A reused row may have held an entry of the other section, so its parent is chosen anew
        // on each build.
        if (const Ref<SceneObject> parent = ParentFor(entry)) {
            item->Object()->SetParent(parent);
        }
        // The callbacks hold the index, not the entry. The handlers look it up again and do
        // nothing if no entry is found there.
        item->Init(entry, OwnedCallback<>(this, [this, index] { OnHistorySearch(index); }),
                   OwnedCallback<>(this, [this, index] { OnPin(index); }),
                   OwnedCallback<>(this, [this, index] { OnRemove(index); }));
        anyPinned = anyPinned || entry.Pinned;
        anyRecent = anyRecent || !entry.Pinned;
    }
    pinnedRoot->SetActive(anyPinned);
    recentRoot->SetActive(anyRecent);
    while (items.size() > itemCount) {
        const Ref<SearchHistoryItem> surplus = items.takeLast();
        if (surplus) {
            Destroy(surplus->Object());
        }
    }
    noItemRoot->SetActive(itemCount == 0);
    SetVisible(isVisible);
}

void SearchHistoryPanel::OnSearchSelected() {
    // Remembered so that OnValueSet can tell an unchanged text from a newly typed one.
    termWhenSelected = searchbar ? searchbar->GetText() : QString();
    if (!isVisible) {
        Open();
    }
}

void SearchHistoryPanel::OnSearchCleared() {
    OpenAndMakeActive();
}

void SearchHistoryPanel::OnHistorySearch(int index) {
    const std::optional<SearchData> entry = SearchHistory::GetSearchAt(Source(), index);
    if (!entry) {
        return;
    }
    // Set before the bar's value changes, so that OnValueSet does not add the term again as a new
    // search.
    historicSearch = true;
    if (!entry->Pinned) {
        SearchHistory::MoveSearchToTop(Source(), index);
    }
    if (searchbar) {
        searchbar->SetValue(entry->DisplayTerm);
    }
}

void SearchHistoryPanel::OnPin(int index) {
    const std::optional<SearchData> entry = SearchHistory::GetSearchAt(Source(), index);
    if (!entry) {
        return;
    }
    // Pinning scrolls to the top; unpinning leaves the list where it is.
    if (!entry->Pinned) {
        ScrollToTop();
    }
    AnalyticsManager::ImmediateTrackEventMetadata(entry->Pinned ? "search.unpinned" : "search.pinned",
                                                  {{"source", SourceName()}, {"term", entry->DisplayTerm}});
    SearchHistory::TogglePin(Source(), index);
}

void SearchHistoryPanel::OnRemove(int index) {
    const std::optional<SearchData> entry = SearchHistory::GetSearchAt(Source(), index);
    if (!entry) {
        return;
    }
    AnalyticsManager::ImmediateTrackEventMetadata("search.removed",
                                                  {{"source", SourceName()}, {"term", entry->DisplayTerm}});
    SearchHistory::RemoveTermAt(Source(), index);
}

void SearchHistoryPanel::OnValueSet(const QString& term) {
    // The bar commits its text whenever editing ends, so a tap on the open history first commits the search
    // already shown. Without Enter that is no new search: the panel stays for the tap.
    const bool submitted = std::exchange(enterPressed, false);
    // If the bar held "fox" on focus, committing "fox" without Enter keeps the panel open, while
    // "foxes", or "fox" with Enter, closes it and is added to the history.
    if (isVisible && !historicSearch && !submitted && term == termWhenSelected) {
        return;
    }
    // An empty term neither hides the panel nor is recorded; it only clears the historic flag
    // below.
    if (!term.isEmpty()) {
        SetVisible(false);
        if (!historicSearch) {
            SearchHistory::AddTerm(Source(), term, false);
        }
        AnalyticsManager::ImmediateTrackEventMetadata(
            "search.entered",
            {{"source", SourceName()}, {"term", term}, {"from_history", historicSearch ? "True" : "False"}});
    }
    historicSearch = false;
}

void SearchHistoryPanel::OnCloseClicked() {
    SetVisible(false);
    if (searchbar) {
        searchbar->ResetValue();
    }
}

void SearchHistoryPanel::OnHistoryUpdated(const SearchHistoryUpdatedEvent& event) {
    // A hidden panel can skip the rebuild because Open generates the list afresh.
    if (isVisible && event.SearchHistory.IsSource(Source())) {
        GenerateList();
    }
}

} // namespace Vexlin::Search
