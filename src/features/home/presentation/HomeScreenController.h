#pragma once

#include "engine/objects/Component.h"
#include "features/home/business/HomeEvents.h"

namespace Vexlin {
class PullRefreshPanel;
} // namespace Vexlin

namespace Vexlin::Home {

/// The home screen: each time it shows and on pull-to-refresh it asks again for the badge counts, brings the
/// account up to date, offers the bonuses the server holds, starts the first-time guide, makes the back key
/// quit, reports the visit, asks again for the claimable awards and readies the ads. Its modules show and
/// fetch what they need themselves.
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
    /// Asks again for the counts of mail, threads and, where the mail box holds them, articles.
    void RefreshBadges();

    AUTHORED_REF(PullRefreshPanel, refreshPanel);
    /// Ends when the screen is hidden.
    CancellationSource visit;
};

} // namespace Vexlin::Home
