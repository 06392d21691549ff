#pragma once

#include "features/fusion/presentation/upgrades/UpgradeablesCollectionController.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/layout/screens/ScreenControllerBase.h"

namespace Vexlin::Upgradeables {

/// The upgrades screen's frame: it keeps what navigation opened it with and starts the screen once, the
/// first time it shows, and asks it before navigation leaves.
class UpgradeablesSceneController : public ScreenControllerBase, public IEditableInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const Value& initializerData) override;
    void TransitionOut() override {}
    Task<bool> TryHaltAsync() override;
    /// For a template that starts the screen itself.
    Q_INVOKABLE void OnBecomeVisible();

protected:
    void Awake() override;
    Task<bool> UpdateDataAsync(CancellationToken token) override;
    void OnCanvasVisible() override;
    void ShowDataLoading() override {}

private:
    AUTHORED_REQUIRED(UpgradeablesCollectionController, upgradeablesCollectionController);

    std::optional<UpgradeablesCollectionInitializationData> data;
    bool requiresRefresh = true;
};

} // namespace Vexlin::Upgradeables
