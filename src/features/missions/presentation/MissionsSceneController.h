#pragma once

#include "ui/layout/data/IInitializer.h"
#include "ui/layout/screens/ScreenControllerBase.h"

namespace Vexlin {

class BaseTabBarIntegrationController;

/// The missions screen: a tab for each kind of mission. Its tab bar comes to life the first time the screen
/// shows, and from then on each tab keeps itself up to date.
class MissionsSceneController : public ScreenControllerBase, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using ScreenControllerBase::ScreenControllerBase;

    void Initialize(const Value&) override {}
    void TransitionOut() override {}
    /// Brings the tab bar to life while it has not been.
    void OnBecomeVisible();

protected:
    void Awake() override;
    Task<bool> UpdateDataAsync(CancellationToken token) override;
    void ShowDataLoading() override {}
    void OnCanvasVisible() override;

private:
    AUTHORED_EXPECTED(BaseTabBarIntegrationController, tabBarIntegrationController);

    bool requiresRefresh = true;
};

} // namespace Vexlin
