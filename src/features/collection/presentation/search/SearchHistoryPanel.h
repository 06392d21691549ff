#pragma once

#include "engine/objects/Component.h"
#include "features/collection/data/SearchHistory.h"

namespace Vexlin {
class Button;
class ScrollRect;
class Searchbar;
} // namespace Vexlin

namespace Vexlin::Search {

class SearchHistoryItem;

/// The searches remembered for one search bar, under it: pinned ones, then the recent ones. It opens when
/// the bar gets focus, runs a search when one is tapped, pins, unpins and forgets them, and remembers every
/// new search entered in the bar.
class SearchHistoryPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Open();
    /// Opens, and puts the cursor in the search bar.
    void OpenAndMakeActive();
    void Close() { SetVisible(false); }
    bool HasSearches() const { return SearchHistory::HasSearches(Source()); }
    void SetVisible(bool visible);
    void GenerateList();
    void ScrollToTop();

    bool IsVisible() const { return isVisible; }
    int ItemCount() const { return itemCount; }

protected:
    void Awake() override;

private:
    SearchHistory::Source Source() const { return SearchHistory::SourceOf(source); }
    QString SourceName() const { return SearchHistory::SourceName(Source()); }
    void SetUp();
    void OnSearchSelected();
    void OnSearchCleared();
    void OnValueSet(const QString& term);
    void OnCloseClicked();
    void OnHistoryUpdated(const SearchHistoryUpdatedEvent& event);
    void OnHistorySearch(int index);
    void OnPin(int index);
    void OnRemove(int index);
    Ref<SceneObject> ParentFor(const SearchData& entry) const;

    /// A `SearchHistory::Source`.
    AUTHORED(int, source, 0);
    AUTHORED_REF(Searchbar, searchbar);
    AUTHORED(bool, clearingOpensHistory, false);
    AUTHORED_REQUIRED(Button, closeButton);
    /// Each entry's view; made under `itemParent` unless a section container takes it.
    AUTHORED_TEMPLATE(itemTemplate);
    AUTHORED_REF(SceneObject, itemParent);
    AUTHORED_REF(ScrollRect, scrollView);
    AUTHORED_LIST(SceneObject, rootObjects);
    AUTHORED_REQUIRED(SceneObject, noItemRoot);
    AUTHORED_LIST(SceneObject, objectsToHideOnNoItems);
    AUTHORED_REF(SceneObject, pinnedParent);
    AUTHORED_REF(SceneObject, recentParent);
    AUTHORED_REF(SceneObject, pinnedRoot);
    AUTHORED_REF(SceneObject, recentRoot);
    AUTHORED(bool, isVisible, false);

    QList<Ref<SearchHistoryItem>> items;
    bool historicSearch = false;
    /// What the bar held when it got focus.
    QString termWhenSelected;
    bool enterPressed = false;
    int itemCount = 0;
    bool initialized = false;
};

} // namespace Vexlin::Search
