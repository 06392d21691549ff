#pragma once

#include "features/awards/data/AwardModel.h"
#include "features/sets/data/SetCollectionService.h"
#include "ui/layout/screens/ScreenControllerBase.h"
#include "ui/navigation/UrlBuilder.h"

namespace Vexlin {
class Canvas;
class LoadingScreenController;
} // namespace Vexlin

namespace Vexlin::Awards {
class ClaimableAwardsPanel;
} // namespace Vexlin::Awards

namespace Vexlin::SetCollection {

class SetsList;
class SortFilterMenuController;

/// The set collection screen: the user's sets or all sets, searched, sorted and filtered, with the claimable
/// awards above them. A tapped tile opens the set.
class SetCollectionController : public ScreenControllerBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using RequestPtr = std::shared_ptr<Sets::SetCollectionService::SetCollectionRequest>;

    /// After a claim: the award marks change, so the list loads from its first page.
    void RefreshList();
    /// When the screen shows again: the visible tiles are fetched again in place.
    Task<> RefreshListWithoutClear();
    void HandleTabSelected(const UrlBuilderPtr& url);

protected:
    void Awake() override;
    void OnDestroy() override;
    Task<bool> UpdateDataAsync(CancellationToken token) override;
    void ShowDataLoading() override {}

private:
    Task<> OnSortFilter(RequestPtr request);
    void OnSearch(const QString& value);
    void OnSetModeChanged(const QString& mode);
    void OnSet(const Sets::SetModelPtr& model);
    void OnDataCountUpdated(int count);
    void OnAwardsRefresh(const QList<Awards::AwardModelPtr>& awards);
    void StartAwardRefresh();
    void CancelLoad();

    AUTHORED_REQUIRED(LoadingScreenController, overallLoadingScreen);
    AUTHORED_REQUIRED(LoadingScreenController, setLoadingScreen);
    AUTHORED_REQUIRED(SortFilterMenuController, sortFilterMenuController);
    AUTHORED_REQUIRED(SetsList, setCollectionList);
    AUTHORED_REF(SceneObject, noSetsFound);
    /// The claimable awards above the list, which a screen may leave out.
    AUTHORED_REF(Awards::ClaimableAwardsPanel, awardsPanel);
    AUTHORED_REF(Canvas, setCanvas);

    QString currentMode = "mine";
    QString currentSearch = "";
    bool initialSetModeApplied = false;
    bool setModeInitialized = false;
    RequestPtr setRequest;
    std::optional<CancellationSource> cancellationTokenSource;
};

} // namespace Vexlin::SetCollection
