/*
 * Steps through the tabs of a selection popup with two arrows, keeps the header in line with the
 * open tab, and locks or unlocks the controls together. Both the arrows and the tab bar's own
 * change event lead to SetHeaderText, so the title follows either way of switching.
 */
#include "features/customization/presentation/screen/ImprovedRedeemableItemsSelectionPopupControllerBase.h"

#include "cards/selection/ItemsSelectionTabs.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "ui/navigation/BackButtonManager.h"

namespace Vexlin::Customization {

void ImprovedRedeemableItemsSelectionPopupControllerBase::Awake() {
    RedeemableItemsSelectionPopupControllerBase::Awake();
    leftArrow->Clicked.Add(this, &ImprovedRedeemableItemsSelectionPopupControllerBase::TabLeft);
    rightArrow->Clicked.Add(this, &ImprovedRedeemableItemsSelectionPopupControllerBase::TabRight);
    tabBarIntegrationController->OnTabChange.Add(
        this, &ImprovedRedeemableItemsSelectionPopupControllerBase::SetHeaderText);
}

void ImprovedRedeemableItemsSelectionPopupControllerBase::SwitchTab(int direction) {
    const int count = tabBarIntegrationController->TabSize();
    // An empty tab bar must stop here, as the modulo below would divide by zero.
    if (count <= 0) {
        return;
    }
    // The remainder of a negative number is negative in C++, hence the added count: with 3 tabs,
    // left from 0 gives -1, then 2; right from 2 gives 0.
    const int next = ((tabBarIntegrationController->CurrentIndex() + direction) % count + count) % count;
    tabBarIntegrationController->ChangeTab(next);
    // Comes after ChangeTab because the header reads the name of the open tab.
    SetHeaderText();
}

void ImprovedRedeemableItemsSelectionPopupControllerBase::SetHeaderText() {
    headerText->SetText(
        I2Loc::Get("ProfileMenu/NAVBAR_HEADER", {tabBarIntegrationController->GetOpenTabName()}));
}

void ImprovedRedeemableItemsSelectionPopupControllerBase::ToggleInteractivity(bool interactive) {
    ToggleNavArrowInteractability(interactive);
    EnableActionButtons(interactive);
    ToggleBackButtonEnabled(interactive);
}

void ImprovedRedeemableItemsSelectionPopupControllerBase::ToggleBackButtonEnabled(bool enabled) {
    // This switch belongs to the app, not to this popup, so a caller that turns it off must turn
    // it on again.
    BackButtonManager::SetEnabled(enabled);
}

void ImprovedRedeemableItemsSelectionPopupControllerBase::ToggleNavArrowInteractability(bool interactive) {
    for (const Ref<Button>& arrow : {leftArrow.GetRef(), rightArrow.GetRef()}) {
        if (arrow) {
            arrow->SetInteractable(interactive);
        }
    }
}

void ImprovedRedeemableItemsSelectionPopupControllerBase::EnableActionButtons(bool enabled) {
    for (const Ref<Button>& button : {cancelButton.GetRef(), acceptButton.GetRef()}) {
        if (button) {
            button->SetInteractable(enabled);
        }
    }
}

} // namespace Vexlin::Customization
