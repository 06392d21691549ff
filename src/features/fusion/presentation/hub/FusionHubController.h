#pragma once

#include "features/fusion/presentation/hub/FusionDefinitionItem.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/layout/screens/ScreenControllerBase.h"
#include "ui/lists/PooledScrollViewBase.h"

namespace Vexlin {
class PopupDropdown;
class PullRefreshPanel;
class SortFilterView;
} // namespace Vexlin

namespace Vexlin::Collectibles {
struct RedemptionAcquiredEvent;
} // namespace Vexlin::Collectibles

namespace Vexlin::Fusion {

class FusionDetailController;
struct FusionDetailInitData;

/// How the crafting screens open: on a craft, or the fusion hub on a group.
struct CraftingInitializerData {
    QString CraftId;
    QString GroupId;
};

/// The hub's list: one cell per recipe, a group drop-down and a search field.
class FusionHubView : public Lists::RecyclePooledScrollViewBase<FusionHubDefinitionItem> {
    Q_OBJECT
    QML_ELEMENT

public:
    using CellEvent = Event<int, FusionDefinitionModelPtr>;

    Event<QString> ModeChanged;
    Event<QString> SearchEvent;
    CellEvent SkipCraftClicked;
    CellEvent CraftDetailsClicked;
    CellEvent CraftTimerCompleted;
    CellEvent GroupTimerCompleted;
    CellEvent ShowRewardClicked;
    Event<int, FusionDefinitionModelPtr, bool> ClaimCraftClicked;

    void Show(const QList<std::pair<QString, QString>>& titles, int selectedIndex,
              const QList<FusionDefinitionModelPtr>& recipes, const QString& collectiblesCacheTag);
    void SetIsFiltered(bool search, bool filtered, int totalCount);
    int GetDropdownCurrentOptionsCount() const;
    /// Draws the cell of the recipe at `index` again.
    void RefreshAt(int index);

protected:
    void Awake() override;
    Ref<QObject> LoadingScreenTarget() const override;
    bool CanAddCell(int index) override { return index >= 0 && index < recipes.size(); }
    void OnViewAdded(const Ref<FusionHubDefinitionItem>& view, int index) override;
    void OnViewRemoved(const Ref<FusionHubDefinitionItem>& view, int index) override;
    void OnViewUpdated(const Ref<FusionHubDefinitionItem>& view, int index) override;

private:
    void DropdownValueChanged(int index);
    int IndexOf(const Ref<FusionDefinitionItem>& item) const;

    AUTHORED_REQUIRED(PopupDropdown, modeDropdown);
    AUTHORED_REF(SortFilterView, sortFilterView);
    AUTHORED_REF(SceneObject, loadingScreenTarget);

    QString collectiblesCacheTag;
    QList<std::pair<QString, QString>> titles;
    QList<FusionDefinitionModelPtr> recipes;
};

/// The fusion hub: every recipe the server offers, by group, with a drop-down of groups, a search and
/// pull-to-refresh; recipes open in the detail screen, and runs are skipped for gems and claimed here.
class FusionHubController : public ScreenControllerBase, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto COLLECTIBLES_CACHE_TAG = "FusionHubController";
    static constexpr int NON_SPAM_AMOUNT_OF_SECONDS = 2;

    void Initialize(const Value& initializerData) override;
    void TransitionOut() override {}

    /// The list the hub shows for a search and a group; hidden recipes are never listed.
    static QList<FusionDefinitionModelPtr> BuildList(const FusionHubModel& hub,
                                                     const QList<FusionGroupModelPtr>& groups,
                                                     const std::optional<QString>& search,
                                                     const std::optional<QString>& selectedGroupId);
    /// Marks the recipes that start a group's header.
    static void UpdateFirstDefinitionsToShowHeader(const QList<FusionDefinitionModelPtr>& list);

protected:
    void Awake() override;
    Task<bool> UpdateDataAsync(CancellationToken token) override;
    void ShowDataLoading() override;
    void OnCanvasVisible() override;

private:
    void OnBecomeVisible();
    void Refresh();
    void RefreshAndScrollToTop();
    void RefreshMyFusionGroups();
    void UpdateView();
    void OnModeChanged(const QString& groupId);
    void OnSearchEvent(const QString& value);
    void OnCraftDetailsClicked(int index, const FusionDefinitionModelPtr& recipe);
    Task<> OpenCraft(FusionDefinitionModelPtr recipe);
    void ShowCraftDetails(const FusionDefinitionModelPtr& recipe,
                          std::optional<QList<std::pair<Collectibles::CollectibleModelPtr, int>>> selected);
    bool OnTryCraftCallback(const FusionDefinitionModelPtr& recipe);
    void OnCraftStarted(const std::shared_ptr<FusionInstanceDTO>& instance,
                        const std::optional<FusionProgressMap>& progress);
    Task<> OnClaimCraftClicked(int index, FusionDefinitionModelPtr recipe);
    void OnSkipCraftClicked(int index, const FusionDefinitionModelPtr& recipe);
    Task<> SkipCraft(int index, FusionDefinitionModelPtr recipe);
    void OnCraftTimerCompleted(int index, const FusionDefinitionModelPtr& recipe);
    void OnGroupTimerCompleted(int index, const FusionDefinitionModelPtr& recipe);
    void OnShowReward(const std::optional<Redemption::Redeemable>& redeemable);
    void ShowCraftNotAvailablePopupAndRefresh();
    void CloseDetail();
    void OnRedemptionAcquired(const Collectibles::RedemptionAcquiredEvent& event);
    FusionGroupModelPtr GroupOf(const QString& groupId) const;
    static bool HasEnded(const FusionDefinitionModelPtr& recipe, bool byEnd);

    AUTHORED_REQUIRED(FusionHubView, view);
    AUTHORED_REQUIRED(PullRefreshPanel, refreshPanel);

    bool requiresRefresh = true;
    std::optional<QString> groupIdToInitialize;
    bool initalized = false;
    std::optional<QString> search;
    std::optional<QString> selectedGroupId;
    FusionHubModelPtr cachedHubModel;
    /// The hub's groups that still have something to show.
    QList<FusionGroupModelPtr> groups;
    QList<FusionDefinitionModelPtr> list;
    bool shown = false;
    bool isUpdating = false;
    Ref<FusionDetailController> fusionDetailController;
    std::shared_ptr<FusionDetailInitData> fusionDetailSceneData;
    std::optional<CancellationSource> detailPopupCancellation;
};

} // namespace Vexlin::Fusion
