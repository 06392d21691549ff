#pragma once

#include "engine/objects/Component.h"
#include "features/home/business/HomeEvents.h"

namespace Vexlin {
class PullRefreshPanel;
} // namespace Vexlin

namespace Vexlin::Home {

/// The home screen: brings the account up to date each time the screen shows and on pull-to-refresh, offers
/// the bonuses the server holds, starts the first-time guide, makes the back key quit, and reports the visit.
/// Its modules show and fetch what they need themselves.
class HomeScreenController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using HomeScreenRefreshedEvent = Home::HomeScreenRefreshedEvent;
    using HomeScreenLoadedEvent = Home::HomeScreenLoadedEvent;

    using Component::Component;

    /// Brings the account up to date; what belongs to the visit is skipped once the screen has been hidden.
    Task<> RefreshHomeScreen();
    Task<> RefreshBeginning();
    bool OnQuit();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> BecomeActive(CancellationToken visit);

    AUTHORED_REQUIRED(PullRefreshPanel, refreshPanel);
    /// Ends when the screen is hidden.
    CancellationSource visit;
};

} // namespace Vexlin::Home
