#pragma once

#include "engine/events/Event.h"
#include "engine/objects/Component.h"

namespace Vexlin {

class Button;
class HighlightToggle;
class Searchbar;
class TextItem;

/// The bar over a list with a search field, a sort/filter button and the name of the filter in force, and the
/// two kinds of empty look: the list has nothing, or a search or filter found nothing.
class SortFilterView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> SortFilterEvent;
    /// A search was committed, set or cleared.
    Event<QString> SearchEvent;

    /// `totalCount` is the number of items before searching; 0 makes an empty list look empty, not unmatched.
    void SetIsFiltered(bool search, bool filtered, int totalCount);
    void SetFilterName(const QString& filterName);
    /// Empties the field without announcing a search.
    void ClearSearch();

protected:
    void Awake() override;

private:
    AUTHORED_EXPECTED(Searchbar, searchbar);
    AUTHORED_EXPECTED(Button, sortFilterButton);
    AUTHORED_EXPECTED(TextItem, filterNameText);
    AUTHORED_LIST(SceneObject, noItemsMarks);
    AUTHORED_LIST(SceneObject, noResultsFoundMarks);
    AUTHORED_REF(HighlightToggle, sortFilterHighlight);
};

} // namespace Vexlin
