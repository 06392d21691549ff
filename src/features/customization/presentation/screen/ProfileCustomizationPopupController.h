#pragma once

#include "features/customization/presentation/screen/ImprovedRedeemableItemsSelectionPopupControllerBase.h"
#include "features/customization/presentation/titles/UserTitlesSelectionList.h"

namespace Vexlin::Customization {

class AvatarsSelectionController;

/// The tray of the customization screen: an avatar tab and a title tab. It passes the title choices on,
/// locks its controls while a title wheel is open, and says whether the user accepted or cancelled.
class ProfileCustomizationPopupController : public ImprovedRedeemableItemsSelectionPopupControllerBase {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<UserTitlesSelectionList::Selection> OnUserTitleSelect;
    Event<> OnSelectionComplete;
    Event<> OnSelectionCancelled;

    Task<> Show(ProfileCustomizationPtr customization);
    bool AreUserTitleSelectionAvailable();

    /// Found on the tabs once, then kept.
    Ref<AvatarsSelectionController> AvatarsSelection();
    Ref<UserTitlesSelectionList> UserTitleSelection();

protected:
    void OnAcceptClicked() override;
    void OnCancelClicked() override;
    void OnSetSelection(std::optional<int>) override {}
    int ShowTabs() override { return 0; }
    Task<int> ShowTabsAsync() override { co_return 0; }
    void OnItemRemoved(const Redemption::RedeemableItemDataPtr&) override {}

private:
    void OnComplete(GeneralResponseCode code);
    void CancelNow();

    Ref<AvatarsSelectionController> avatarsSelectionController;
    Ref<UserTitlesSelectionList> userTitleSelectionController;
};

} // namespace Vexlin::Customization
