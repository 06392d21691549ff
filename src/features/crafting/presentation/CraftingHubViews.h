#pragma once

#include "cards/views/CollectibleFactory.h"
#include "engine/objects/Component.h"
#include "features/crafting/business/CraftingModels.h"
#include "features/store/presentation/counts/CountPanelData.h"
#include "ui/lists/PooledScrollViewBase.h"

#include <QColor>

namespace Vexlin {
class Button;
class ComplexMeter;
class EnhanceablePanel;
class HighlightToggle;
class PopupDropdown;
class TextItem;
class TimerView;
} // namespace Vexlin

namespace Vexlin::Redemption {
class RedeemableItemPanel;
} // namespace Vexlin::Redemption

namespace Vexlin::Store {
class CollectibleCountPanel;
} // namespace Vexlin::Store

namespace Vexlin::Collection {
class CollectionListController;
} // namespace Vexlin::Collection

namespace Vexlin::Crafting {

using Models::CraftingDefinitionModelPtr;
using Models::CraftingSetDefinitionModelPtr;
using Models::CurrentCraftModelPtr;

/// The requests a recipe row raises, forwarded unchanged by its set and the hub list.
struct CraftEvents {
    Event<QString, int> CraftSkipped;
    Event<QString> CraftStarted;
    Event<QString, bool> CraftClaimed;
    Event<QString> CraftClaimable;

    /// Passes `from`'s requests on to these; `owner` holds the subscriptions.
    void Forward(QObject* owner, CraftEvents& from);
    static void Unforward(QObject* owner, CraftEvents& from);
};

/// One recipe of a crafting set: its name and uses, its state with the matching button, what it takes with
/// the owned counts, and its reward, partly in an area that expands.
class CraftingItemComponent : public Component, public CraftEvents {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The magenta that marks a colour left unset.
    static inline const QColor UnsetColor = QColor::fromRgbF(1, 0, 1, 1);

    void Show(const CraftingDefinitionModelPtr& craftingDefinitionModel, bool isExpired,
              const QString& collectiblesCacheTag);
    void Hide();
    const CraftingDefinitionModelPtr& Definition() const { return craftingDefinition; }

    /// The colour of the input count: the authored pair, or white while short and green once met.
    static QColor InputCountColor(int owned, int required, const QColor& met, const QColor& notMet);
    /// 1 for each kind of criterion the recipe names, plus each of its specific cards.
    static int RequirementCount(const Models::CraftingDefinitionModel& craft);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void EvaluateState();
    void FillNameAndUses();
    void InitRequirementsData();
    Task<> InitRedeemableData();
    void ShowRewardList(bool show);
    void ShowProgressCountPanel(bool show);
    void OnExpandStarted();
    void OnCollapseCompleted();
    void ShowRequirementsPopup();
    void RaiseStarted();

    AUTHORED_REQUIRED(TextItem, craftingTitleText);
    AUTHORED_REQUIRED(TextItem, remainingUsesText);
    AUTHORED_REF(Redemption::RedeemableItemPanel, inputSummary);
    AUTHORED_REF(Redemption::RedeemableItemPanel, outputSummary);
    AUTHORED_REQUIRED(TextItem, numberInputsText);
    AUTHORED_REQUIRED(TextItem, numberOutputsText);
    AUTHORED_REF(SceneObject, lockedIndicator);
    AUTHORED_REF(SceneObject, startCraftIndicator);
    AUTHORED_REF(SceneObject, craftingIndicator);
    AUTHORED_REF(SceneObject, claimableIndicator);
    AUTHORED_REQUIRED(SceneObject, lockedRoot);
    AUTHORED_REQUIRED(SceneObject, requirementProgressRoot);
    AUTHORED_REQUIRED(ComplexMeter, requirementProgressMeter);
    AUTHORED_REQUIRED(SceneObject, startCraftRoot);
    AUTHORED_REQUIRED(Button, startCraftButton);
    AUTHORED_REQUIRED(SceneObject, craftingRoot);
    AUTHORED_REQUIRED(Button, skipButton);
    AUTHORED_REQUIRED(TextItem, skipCostText);
    AUTHORED_REQUIRED(TimerView, craftingTimer);
    AUTHORED_REQUIRED(SceneObject, claimRoot);
    AUTHORED_REQUIRED(Button, claimButton);
    AUTHORED_REF(EnhanceablePanel, enhanceablePanel);
    AUTHORED(bool, progressCountAlwaysVisible, false);
    AUTHORED_REQUIRED(Store::CollectibleCountPanel, progressCountPanel);
    AUTHORED_REQUIRED(SceneObject, progressCountPanelRoot);
    AUTHORED(bool, redeemableCountAlwaysVisible, true);
    AUTHORED_REQUIRED(Redemption::RedeemableItemPanel, redeemableItemPanel);
    AUTHORED_REQUIRED(SceneObject, redeemableRewardExpandPanel);
    AUTHORED_REF(SceneObject, hiddenReward);
    AUTHORED(QColor, requirementsMetColor, UnsetColor);
    AUTHORED(QColor, requirementsNotMetColor, UnsetColor);
    AUTHORED_REQUIRED(TextItem, requirementHeaderText);
    AUTHORED_REQUIRED(TextItem, rewardHeaderText);

    CraftingDefinitionModelPtr craftingDefinition;
    bool isCraftingExpired = false;
    bool showCraftRequirements = false;
    bool collapsedOnce = false;
    QString collectiblesCacheTag;
    QList<Store::CountPanelDataPtr> collectibleCountPanelData;
    QString localizedRemainingUsesPrefix;
    QString localizedCraftingTimerPrefix;
};

/// One crafting set of the hub list: its title, its countdown to expiry and a row per recipe.
class CraftingSetComponent : public Component, public CraftEvents {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const CraftingSetDefinitionModelPtr& setModel, const QString& collectiblesCacheTag);
    void Hide();
    const CraftingSetDefinitionModelPtr& SetModel() const { return setModel; }
    const QList<Ref<CraftingItemComponent>>& ItemViews() const { return itemViews; }

    /// The recipes a set shows: an expired set keeps only the running and claimable ones.
    static QList<CraftingDefinitionModelPtr> RecipesToShow(Models::CraftingSetDefinitionModel& set);

protected:
    void Awake() override;

private:
    void RecycleItemViews(int newCount);

    AUTHORED_REQUIRED(TextItem, setTitle);
    AUTHORED_REQUIRED(TimerView, setTimer);
    AUTHORED_REQUIRED(SceneObject, noCraftRoot);
    AUTHORED_TEMPLATE(craftingItemTemplate);
    AUTHORED_REQUIRED(SceneObject, itemsParent);

    CraftingSetDefinitionModelPtr setModel;
    QString collectiblesCacheTag;
    QList<Ref<CraftingItemComponent>> itemViews;
    QString localizedSetTimerPrefix;
};

/// The hub's sets as a recycling list, one cell per set; it puts the gem check and the confirmation in
/// front of a skip.
class CraftingHubController : public Lists::RecyclePooledScrollViewBase<CraftingSetComponent>,
                              public CraftEvents {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(const QList<CraftingSetDefinitionModelPtr>& orderedSetList,
              const StringMap<CurrentCraftModelPtr>& currentCraftModels, bool forceRefreshUI,
              const QString& collectiblesCacheTag, const QString& craftId);
    void ScrollToCraft(const QString& craftId);
    void ToggleNoCraftsMessage(bool show);

    /// Whether the list must be built anew rather than refreshed in place.
    static bool NeedsRebuild(const QList<CraftingSetDefinitionModelPtr>& shown,
                             const QList<CraftingSetDefinitionModelPtr>& next, bool forceRefreshUI,
                             bool hasCells);

protected:
    void Awake() override;
    bool CanAddCell(int index) override { return index >= 0 && index < orderedSets.size(); }
    void OnViewAdded(const Ref<CraftingSetComponent>& view, int index) override;
    void OnViewRemoved(const Ref<CraftingSetComponent>& view, int index) override;
    void OnViewUpdated(const Ref<CraftingSetComponent>& view, int index) override;

private:
    void OnSkipRequested(const QString& craftId, int cost);

    AUTHORED_REQUIRED(SceneObject, noCraftsRoot);

    QList<CraftingSetDefinitionModelPtr> orderedSets;
    StringMap<CurrentCraftModelPtr> currentCraftModelsDict;
    StringMap<Ref<CraftingSetComponent>> idToSetViewDict;
    QString collectiblesCacheTag;
    bool scrolledToCraftOnInit = false;
};

/// The cards chosen for a recipe, to confirm or cancel its start.
class CraftingConfirmationPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> OnCancel;
    Event<QList<Collectibles::CollectibleModelPtr>, QString> OnConfirm;

    void Init(const CraftingDefinitionModelPtr& craft,
              const QList<Collectibles::CollectibleModelPtr>& selectedCollectibles);

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(Collection::CollectionListController, collectionList);
    AUTHORED_REQUIRED(Button, cancelButton);
    AUTHORED_REQUIRED(Button, confirmButton);

    QList<Collectibles::CollectibleModelPtr> collectibles;
    QString craftId;
    Collectibles::CollectibleDataController collectibleDataController;
};

/// The drop-down of the three state filters.
class CraftingSortFilterMenu : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QStringList Options{"All", "Claimable", "In Progress"}; // not a term

    Event<QString> UpdateSortFilter;

    void HighlightFilter(bool highlight);

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(PopupDropdown, craftingFilterDropdown);
    AUTHORED_REQUIRED(HighlightToggle, sortFilterHighlight);
};

} // namespace Vexlin::Crafting
