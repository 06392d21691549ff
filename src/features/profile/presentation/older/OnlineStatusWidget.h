#pragma once

#include "features/profile/presentation/older/ProfileWidget.h"

namespace Vexlin::Profile {

/// The collector's online status on the older profile page; on the user's own page, the way to change it.
class OnlineStatusWidget : public ProfileWidget {
    Q_OBJECT
    QML_ELEMENT

public:
    using ProfileWidget::ProfileWidget;

    bool SetData(const std::optional<ProfileViewModel>& model, bool isLocalUser) override;

protected:
    void Awake() override;

private:
    void HandleOnlineStatusButtonClicked();

    AUTHORED_EXPECTED(ButtonPresenter, onlineStatusButton);
    AUTHORED(Vexlin::IconTokenData, onlineIcon);
    AUTHORED(Vexlin::IconTokenData, offlineIcon);
    AUTHORED(Vexlin::IconTokenData, awayIcon);
    AUTHORED(Vexlin::IconTokenData, friendsOnlyIcon);
};

} // namespace Vexlin::Profile
