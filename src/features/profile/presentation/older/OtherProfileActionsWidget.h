#pragma once

#include "features/profile/presentation/ProfilePorts.h"
#include "features/profile/presentation/older/ProfileWidget.h"

namespace Vexlin::Profile {

/// What can be done with another collector from the older profile page: see their trade and wish lists and
/// their curated collections, or start a trade with them.
class OtherProfileActionsWidget : public ProfileWidget {
    Q_OBJECT
    QML_ELEMENT

public:
    using ProfileWidget::ProfileWidget;

    bool SetData(const std::optional<ProfileViewModel>& model, bool isLocalUser) override;

protected:
    void Awake() override;

private:
    void OpenList(ListSectionType section);

    AUTHORED_EXPECTED(ButtonPresenter, tradeListButton);
    AUTHORED_EXPECTED(ButtonPresenter, wishListButton);
    AUTHORED_EXPECTED(ButtonPresenter, curatedButton);
    AUTHORED_EXPECTED(ButtonPresenter, startTradeButton);

    std::optional<ProfileViewModel> profileViewModel;
};

} // namespace Vexlin::Profile
