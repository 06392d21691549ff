#pragma once

#include "engine/objects/Component.h"
#include "features/customization/data/ProfileCustomization.h"
#include "features/customization/presentation/titles/UserTitleSelectionItem.h"

namespace Vexlin {
class Button;
class SnapScrollCell;
class TextItem;
class WheelPickerScrollView;
} // namespace Vexlin

namespace Vexlin::Customization {

using UserTitles = QList<UserTitleDefinitionPtr>;

/// The title page: the two slots with their titles, and a wheel of one slot's titles once it is tapped.
/// Locked titles show greyed, or as a riddle, and cannot be chosen.
class UserTitleSelectionView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto UNKNOWN = "????";

    using Component::Component;

    Event<UserTitleDefinitionPtr, UserTitleSlot> SelectionUpdated;
    /// True while the two slots show, false while the wheel does.
    Event<bool> OnSelectionView;

    void Init(const ProfileCustomizationPtr& customization, UserTitles title1List, UserTitles title2List);
    void OnUserTitleTypeSelected(UserTitleSlot slot);
    /// Chooses the title in the middle of the wheel, as a tap on it would.
    void GetCurrentSelection();
    void ToggleViews(bool showOverview);
    bool WheelActive() const;
    void OnItemClicked(const UserTitleDefinitionPtr& title, UserTitleSlot slot);

    const UserTitleDefinitionPtr& SelectedUserTitle1() const { return selectedUserTitle1; }
    const UserTitleDefinitionPtr& SelectedUserTitle2() const { return selectedUserTitle2; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    bool IsUnlocked(const UserTitleDefinitionPtr& title, UserTitleSlot slot) const;
    void SetSelectionViewTitle(UserTitleSlot slot);
    void ShowSlot(UserTitleSlot slot, const UserTitleDefinitionPtr& title);
    const UserTitles& ListOf(UserTitleSlot slot) const;
    void OnCellAdded(const Ref<SnapScrollCell>& cell, int index);
    void OnCellRemoved(const Ref<SnapScrollCell>& cell, int index);

    AUTHORED_REF(SceneObject, userTitleSelection);
    AUTHORED_REQUIRED(WheelPickerScrollView, scrollView);
    /// What shows and hides with the wheel; the wheel's own object without it.
    AUTHORED_REQUIRED(SceneObject, wheelRoot);
    AUTHORED_REQUIRED(TextItem, titleSubHead);
    AUTHORED_REQUIRED(Button, title1);
    AUTHORED_REQUIRED(Button, title2);
    AUTHORED_REF(TextItem, title1Text);
    AUTHORED_REF(TextItem, title2Text);

    ProfileCustomizationPtr profileCustomization;
    UserTitles userTitle1Definitions;
    UserTitles userTitle2Definitions;
    UserTitleSlot currentUserTitleSlot = UserTitleSlot::UserTitle1;
    UserTitleDefinitionPtr initialUserTitle1;
    UserTitleDefinitionPtr initialUserTitle2;
    UserTitleDefinitionPtr selectedUserTitle1;
    UserTitleDefinitionPtr selectedUserTitle2;
};

} // namespace Vexlin::Customization
