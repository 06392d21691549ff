#pragma once

#include "features/collection/presentation/selection/ItemsSelectionPopupController.h"

namespace Vexlin::Customization {

/// A tabbed selection tray with arrows that step through its tabs in a ring, and a title that names the open
/// tab. While a tab needs the user's whole attention its controls can be locked together.
class ImprovedRedeemableItemsSelectionPopupControllerBase
    : public Collection::RedeemableItemsSelectionPopupControllerBase {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void TabLeft() { SwitchTab(-1); }
    void TabRight() { SwitchTab(+1); }
    void SwitchTab(int direction);
    /// The arrows, cancel and accept, and the app's back button, all at once.
    void ToggleInteractivity(bool interactive);
    void ToggleNavArrowInteractability(bool interactive);
    void EnableActionButtons(bool enabled);
    /// The app's back button, on its own.
    static void ToggleBackButtonEnabled(bool enabled);
    void SetHeaderText();

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(TextItem, headerText);
    AUTHORED_REQUIRED(Button, leftArrow);
    AUTHORED_REQUIRED(Button, rightArrow);
};

} // namespace Vexlin::Customization
