#pragma once

#include "ui/layout/data/IInitializer.h"
#include "ui/layout/screens/ScreenControllerBase.h"

namespace Vexlin {
class BaseTabBarIntegrationController;
} // namespace Vexlin

namespace Vexlin::Progression {

/// The seasons screen: a tab for each season that can still be claimed from, ended ones first, the running
/// one selected. Its tabs are made from the seasons the first time the screen shows; coming back to it, each
/// tab hears so and fetches again if a level was claimed meanwhile.
class ProgressionHubController : public ScreenControllerBase, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using ScreenControllerBase::ScreenControllerBase;

    void Initialize(const Value&) override {}
    void TransitionOut() override {}

    /// Ends once the tabs are made and the chosen one shows.
    Task<> Built() const;

protected:
    void Awake() override;
    void ShowDataLoading() override;
    void OnCanvasVisible() override;
    void OnCanvasInvisible() override;

private:
    Task<> Build();

    AUTHORED_REQUIRED(BaseTabBarIntegrationController, tabBarIntegrationController);
    AUTHORED_REQUIRED(SceneObject, loadingRoot);

    bool started = false;
    Task<> building;
};

} // namespace Vexlin::Progression
