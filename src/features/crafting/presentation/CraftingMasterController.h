#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "features/crafting/business/CraftingModels.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/layout/screens/ScreenControllerBase.h"

namespace Vexlin {
class LoadingScreenController;
class Searchbar;
} // namespace Vexlin

namespace Vexlin::Crafting {

class CraftingCollectionController;
class CraftingConfirmationPanel;
class CraftingHubController;
class CraftingSortFilterMenu;

/// The crafting screen: the hub's sets of recipes, narrowed by craft state and a search, where recipes are
/// started (at once, or after choosing cards), skipped with gems and claimed.
class CraftingMasterController : public ScreenControllerBase, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class CurrentCraftingState { Hub = 0, Selection = 1, Confirmation = 2 };

    static constexpr int NON_SPAM_AMOUNT_OF_SECONDS = 2;
    static constexpr auto AllFilter = "All"; // not a term
    static constexpr auto CacheTag = "CraftingMasterController";

    void Initialize(const Value& initializerData) override;
    void TransitionOut() override {}

    CurrentCraftingState State() const { return currentCraftingState; }

    /// The craft state text that a state filter keeps; empty for any other filter.
    static QString TranslateSortFilter(const QString& filter);
    static void PerformSortFilter(Models::CraftingHubInstanceModel& hub, const QString& filter);
    static void PerformSearch(Models::CraftingHubInstanceModel& hub, const QString& searchTerm);
    /// The expired sets of `hub` in which no listed recipe has started; `display` loses them.
    static int RemoveExpiredSets(const Models::CraftingHubInstanceModel& hub,
                                 Models::CraftingHubInstanceModel& display);

protected:
    void Awake() override;
    void OnDestroy() override;
    Task<bool> UpdateDataAsync(CancellationToken token) override;
    void ShowDataLoading() override {}

private:
    void SetState(CurrentCraftingState state);
    void InitializeHubDisplay(const Models::CraftingHubInstanceModelPtr& hub, bool forceRefreshUI);
    Task<bool> FetchCrafts();
    void OnSortFilter(const QString& filter);
    void OnSearchChanged(const QString& text);
    Task<> OnCraftStarted(QString craftId);
    Task<> StartAutoCraft(QString craftId, StringMap<int> inputs);
    Task<> StartCraftWithCardModels(QList<Collectibles::CollectibleModelPtr> cards, QString craftId);
    Task<> OnCraftSkipped(QString craftId, int cost);
    Task<> OnCraftClaimed(QString craftId, bool canCraftAgain);
    void PublishStarted(const QString& craftId, const QStringList& cardIds);
    void ShowOverlay(bool shown);

    AUTHORED_REQUIRED(CraftingHubController, craftingHubController);
    AUTHORED_REQUIRED(SceneObject, hubRoot);
    AUTHORED_REQUIRED(CraftingCollectionController, craftingCollectionController);
    AUTHORED_REQUIRED(SceneObject, selectionRoot);
    AUTHORED_REQUIRED(CraftingConfirmationPanel, confirmationViewController);
    AUTHORED_REQUIRED(SceneObject, confirmationRoot);
    AUTHORED_REF(Searchbar, searchBar);
    AUTHORED_REQUIRED(CraftingSortFilterMenu, sortFilterMenu);
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreen);

    Models::CraftingHubInstanceModelPtr hubInstanceModel;
    Models::CraftingHubInstanceModelPtr filteredHub;
    QString currentSortFilter = AllFilter;
    QString searchTerm;
    QString craftIdToInitScroll;
    CurrentCraftingState currentCraftingState = CurrentCraftingState::Hub;
};

} // namespace Vexlin::Crafting
