#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "features/collection/presentation/selection/CollectiblesSelectionData.h"
#include "features/fusion/data/FusionService.h"

namespace Vexlin {
class Button;
class Image;
class ImageView;
class LoadingScreenController;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Upgradeables {

using Fusion::UpgradingType;

/// The objects that selection shows for one mode only.
class UpgradeablesModeItems : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// 0 upgrade, 1 burn.
    AUTHORED(int, upgradingType, 0);
    AUTHORED_LIST(SceneObject, objectsToShow);

    UpgradingType Type() const { return static_cast<UpgradingType>(upgradingType); }
    const auto& ObjectsToShow() const { return objectsToShow; }
};

/// The upgrades screen's face: the chosen set with its token balance, the set, sort and filter and undo
/// buttons with the filter count, the selection bar with its count, limit and token sum, and the menu over
/// a tapped card. It raises one event per button and keeps no rules beyond what it shows.
class UpgradeablesCollectionView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Starts a selection from the card's menu; the menu keeps it while it is open.
    using SelectionAction = OwnedCallback<Task<>(UpgradingType, Collectibles::CollectibleModelPtr)>;

    Event<> UndoClicked;
    Event<> SortFilterClicked;
    Event<> SetsClicked;
    Event<> SelectAllClicked;
    Event<> DeselectAllClicked;
    Event<> UpgradeClicked;
    Event<> BurnClicked;
    Event<> CancelClicked;

    void SetSelectionModeActive(bool active, UpgradingType type, const QString& setId, int tokenCount,
                                const QString& setName, const QString& setImageUrl);
    void SetSelectionModeActive(bool active, UpgradingType type, const UpgradeableSetInfoPtr& setInfo);
    /// For a set whose name and picture are still to come.
    void SetSelectionModeActive(bool active, UpgradingType type, const QString& setId);
    void SetSetTokenCount(int tokenCount);
    void UpdateSelection(UpgradingType type, const Collection::CollectibleSelection& selected, int total,
                         std::optional<int> selectCount, int tokenBalance);
    void UpdateFilterView(const QString& selectedSetId, int filterCount, bool hasUndo);
    void SetAutoSelectEnabled(bool enabled);
    /// Shows the menu over the card; true when the tap was taken.
    Task<bool> OnCollectibleTapped(Ref<Collectibles::CollectibleController> card, SelectionAction action);
    void ShowSetInfoAsync(const QString& setId) { ShowSetInfo(setId); }
    void CancelShowSetInfo();
    void SetSetName(const QString& name);
    void ShowTokenIcons(const QString& imageUrl);
    void Reset();

    /// The sum that one copy of each card adds in the mode, times its count.
    static int TokenSum(UpgradingType type, const Collection::CollectibleSelection& selected);
    /// What the sum reads: plain, or through `lackTemplate` when the balance cannot pay an upgrade.
    static QString SumText(UpgradingType type, int total, int sum, int balance, const QString& lackTemplate);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Task<> ShowSetInfo(QString setId);
    Task<> StartSelection(TaskCompletionSource<bool> result, SelectionAction action,
                          Collectibles::CollectibleModelPtr model, UpgradingType type);
    void ShowBalance();
    void ShowSetLoading(bool shown);

    AUTHORED_REQUIRED(Button, undoButton);
    AUTHORED_REQUIRED(Button, sortFilterButton);
    AUTHORED_REQUIRED(Button, setsButton);
    AUTHORED_REQUIRED(Button, selectAllButton);
    AUTHORED_REF(Button, deselectAllButton);
    AUTHORED_REQUIRED(Button, upgradeButton);
    AUTHORED_REQUIRED(Button, burnButton);
    AUTHORED_REQUIRED(Button, cancelSelectionButton);
    AUTHORED_REF(SceneObject, filterCounterRoot);
    AUTHORED_REF(SceneObject, filterHighlight);
    AUTHORED_LIST(SceneObject, selectionPanels);
    AUTHORED_REF(TextItem, filterCountText);
    AUTHORED_REF(TextItem, selectedSetCountText);
    AUTHORED_REF(TextItem, selectedItemCountText);
    AUTHORED_REF(TextItem, maxItemCountText);
    AUTHORED_REF(TextItem, setNameText);
    AUTHORED_REF(TextItem, tokenBalanceText);
    AUTHORED_REF(TextItem, selectedTokenSumText);
    AUTHORED_REF(LoadingScreenController, setLoadingScreen);
    AUTHORED_LIST(ImageView, tokenImageViews);
    AUTHORED_REF(SceneObject, hideOnSetSelected);
    AUTHORED_REF(Image, upgradeButtonImage);
    AUTHORED_REF(Image, burnButtonImage);
    AUTHORED_REF(Image, collectibleInfoButtonImage);
    AUTHORED_LIST(UpgradeablesModeItems, modeSpecificObjects);
    AUTHORED_LIST(SceneObject, objectsToShowOnSetSelected);
    AUTHORED(QString, tokensLackTextTemplate, "<color=\"red\"><s>{0}</s></color>");

    std::optional<TaskCompletionSource<bool>> menuResult;
    std::optional<CancellationSource> setInfoCancellation;
    QString setId;
    int tokenCount = -1;
    QString setName;
    QString setImageUrl;
};

} // namespace Vexlin::Upgradeables
