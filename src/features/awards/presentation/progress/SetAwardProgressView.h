#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {
class Button;
class Searchbar;
} // namespace Vexlin

namespace Vexlin::Awards {

/// The search bar and buttons above the award progress list, and what shows when it is empty.
class SetAwardProgressView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<QString> OnSearch;
    Event<> OnSortFilter;
    Event<> OnShowTrophies;

    void UpdateView(bool hasResults) { SetNoResultVisibility(!hasResults); }
    void SetNoResultVisibility(bool isVisible);
    /// Hides the buttons whose destination is not there yet.
    void SetButtonsAvailable(bool sortFilter, bool trophies);

protected:
    void Awake() override;

private:
    AUTHORED_REF(Button, sortButton);
    AUTHORED_REF(Button, trophiesButton);
    AUTHORED_REQUIRED(Searchbar, searchbar);
    AUTHORED_REQUIRED(SceneObject, noResultsRoot);
};

} // namespace Vexlin::Awards
