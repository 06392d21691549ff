/*
 * Forms the boundary between the widgets of the collection grid and the code that drives them.
 * Clicks go out through the listener functions, while search text and category cell changes go out
 * as events. Calls in the other direction set the category text, the button states and the search
 * state, and build, refresh or clear the categories. Category events hand over the list controller
 * with a number, so a subscriber need not know the scroll cells.
 */
#pragma once

#include "engine/objects/Component.h"
#include "ui/scroll/SnapScrollView.h"
#include "ui/scrollbars/PreviewScrollbarNode.h"

namespace Vexlin {
// Forward declarations are enough here, since the view holds these types by reference; a source
// file that calls into them has to include their own headers.
class Button;
class Graphic;
class HighlightToggle;
class PreviewScrollbar;
class ReleaseScrollbar;
class Searchbar;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Collection {

class CollectionListController;

/// The chrome of the collection grid: the strip of category pages, the category title, the flip-all, sort and
/// filter and flags buttons, the search bar, the quick-scroll bar and the shared vertical scrollbar.
class CollectionView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using ListRef = Ref<CollectionListController>;

    // The private cell handlers receive the scroll cell with its index; subscribers get the cell's
    // list controller in place of the cell.
    Event<ListRef, int> CategoryCreated;
    Event<ListRef, int> CategoryRemoved;
    Event<ListRef, int> CategorySelected;
    Event<ListRef, int> CategoryDeselected;
    Event<QString> SearchEvent;

    /// The buttons' own click lists; nothing happens without the button.
    Subscription AddFlipListener(const Lifetime& owner, std::function<void()> handler);
    Subscription AddSortFilterListener(const Lifetime& owner, std::function<void()> handler);
    Subscription AddToggleFlagsListener(const Lifetime& owner, std::function<void()> handler);
    // Takes only the owner, so handlers are singled out by who registered them and not by button.
    void RemoveButtonListeners(const Lifetime& owner);

    void Init(int numCategories, const QList<PreviewNodeData>& categoryNodeData, int startIndex);
    void Clear();
    void SetCategoryText(const QString& text);
    void SetToggleFlagsButtonInteractable(bool interactable);
    void SetFlipButtonInteractable(bool interactable);
    void DestroyCollectibles();
    void Refresh(bool keepScrollPosition);
    // Unlike Refresh, this covers one category, can be given up through the token and answers with
    // a bool.
    bool RefreshCategory(int categoryIndex, CancellationToken cancellationToken);
    void ClearSearch();
    void SetIsSearch(bool search);
    void HighlightFilter(bool highlight);
    void SwapToggleFlags(bool flagsOn);
    void RotateFlipButtonImage();

    /// The list controllers of the cells that exist now.
    QList<ListRef> ListControllers() const;
    bool IsSearch() const { return isSearch; }

protected:
    void Awake() override;

private:
    static ListRef ListOf(const Ref<SnapScrollCell>& cell);
    void OnCellAdded(const Ref<SnapScrollCell>& cell, int index);
    void OnCellRemoved(const Ref<SnapScrollCell>& cell, int index);
    void OnCellSelected(const Ref<SnapScrollCell>& cell, int index, int previous);
    void OnCellDeselected(const Ref<SnapScrollCell>& cell, int index, int next);
    void OnQuickScroll(int index);
    // Passes the text on unchanged, so subscribers must be ready for an empty string as well.
    void OnSearch(const QString& text) { SearchEvent.Raise(text); }
    void OnFlipClicked();
    static void Show(const Ref<SceneObject>& object, bool shown);

    AUTHORED_REQUIRED(SnapScrollView, categoryScrollView);
    AUTHORED_REQUIRED(TextItem, categoryText);
    AUTHORED_REQUIRED(Button, flipButton);
    AUTHORED_REF(Button, sortFilterButton);
    AUTHORED_REQUIRED(Button, toggleFlagsButton);
    AUTHORED_REQUIRED(Searchbar, searchbar);
    AUTHORED_REQUIRED(PreviewScrollbar, scrollbar);
    AUTHORED_REF(ReleaseScrollbar, verticalScrollbar);
    AUTHORED_REQUIRED(Graphic, toggledOnImage);
    AUTHORED_REQUIRED(Graphic, toggledOffImage);
    AUTHORED_REF(HighlightToggle, filterHighlight);
    AUTHORED_REF(SceneObject, showOnFilterActive);
    AUTHORED_REF(SceneObject, noItemsMark);
    AUTHORED(QList<QObject*>, objectsToShowOnSearch);
    AUTHORED(QList<QObject*>, objectsToHideOnSearch);
    // Starts as false, so IsSearch answers no until a search has been set.
    AUTHORED(bool, isSearch, false);
};

} // namespace Vexlin::Collection
