#pragma once

#include "cards/selection/ItemsSelectionTabs.h"
#include "features/customization/presentation/titles/UserTitlesSelectionList.h"

namespace Vexlin::Customization {

/// The title tab of the customization tray: offered while there is a title to choose.
class UserTitleSelectionTabController : public DisplayableItems::ItemsSelectionTabControllerBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using ItemsSelectionTabControllerBase::ItemsSelectionTabControllerBase;

protected:
    void Init() override;
    bool GetStateOfTab() const override;
    int PickerSelectedCount() const override { return 0; }
    void SubscribeToPicker() override;
    void ShowView() override;

private:
    Ref<UserTitlesSelectionList> List() const { return PickerComponent().As<UserTitlesSelectionList>(); }
};

} // namespace Vexlin::Customization
