#pragma once

#include "core/prefs/AppSettings.h"
#include "engine/objects/Component.h"

namespace Vexlin {
class AutoScrollCell;
class Button;
class ButtonPresenter;
class HighlightToggle;
class LoadingScreenController;
class Searchbar;
class TextItem;
class Toggle;
} // namespace Vexlin

namespace Vexlin::Profile {

/// The face of a user list: the title, the search bar, the texts for an empty list, the online-only toggle
/// and the filter button. It turns its controls' input into events and writes what it is told.
class ProfileFollowView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<QString> OnSearchBarValueChanged;
    Event<> SortFilterEvent;
    /// Never raised by the view: searches go out after a pause in typing, not on the submit key.
    Event<QString> SendSearch;
    Event<> OnSearchCleared;
    Event<bool> OnOnlineToggle;
    Event<Ref<AutoScrollCell>, int> OnCellAdded;
    Event<bool> OnSearchBarStateChanged;

    void SetNotFollowingText(bool active, ListType listType);
    void SetMoreCharactersNeededText(bool active, int count);
    void SetNoUsersFoundText(bool active);
    void SetOnlineOnlyToggleActive(bool active);
    void SetFollowText(ListType listType);
    void ShowSearchBar(const QString& placeholderText);
    void HideSearchBar();
    void SetFilterHighlightState(bool interactable, bool highlight);
    void SetLoadingScreen(bool active);
    void HandleCellAdded(const Ref<AutoScrollCell>& cell, int index) { OnCellAdded.Raise(cell, index); }

    static QString NotFollowingKey(ListType listType);
    static QString FollowTextKey(ListType listType);

protected:
    void Awake() override;

private:
    void OnSubmit() {}
    void ShowSearchBarObject(bool shown);
    void RaiseSortFilter() { SortFilterEvent.Raise(); }

    AUTHORED_REQUIRED(Searchbar, searchBar);
    /// What shows and hides with the search bar; the search bar's own object without it.
    AUTHORED_REF(SceneObject, searchBarRoot);
    AUTHORED_REQUIRED(TextItem, searchBarPlaceHolderText);
    AUTHORED_REQUIRED(TextItem, notFollowingText);
    AUTHORED_REQUIRED(TextItem, noUsersFoundText);
    AUTHORED_REF(TextItem, followText);
    AUTHORED_REQUIRED(TextItem, moreCharsNeededText);
    AUTHORED_REQUIRED(LoadingScreenController, followLoadingScreen);
    AUTHORED_REF(Toggle, onlineOnlyToggle);
    AUTHORED_REF(Button, sortFilterButton);
    AUTHORED_REF(HighlightToggle, filterHighlight);
    AUTHORED_REF(ButtonPresenter, sortFilterButtonPresenter);
};

} // namespace Vexlin::Profile
