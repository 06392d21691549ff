#pragma once

#include "engine/objects/ObjectTemplate.h"
#include "features/collection/presentation/selection/CollectiblesSelectionData.h"
#include "features/fusion/presentation/hub/FusionDefinitionItem.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/layout/hosting/ScenePopupData.h"

namespace Vexlin {
class Button;
class LoadingScreenController;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Fusion {

using Collection::CollectibleSelection;

/// What the fusion detail screen opens with and tells its opener.
struct FusionDetailInitData {
    FusionDefinitionModelPtr Model;
    /// Chosen already for the first requirement.
    std::optional<CollectibleSelection> SelectedCollectibles;
    OwnedCallback<> CloseCallback;
    /// Whether the craft may go ahead; none once the opener has gone.
    OwnedCallback<bool(const FusionDefinitionModelPtr&)> OnTryCraftCallback;
    OwnedCallback<const std::shared_ptr<FusionInstanceDTO>&, const std::optional<FusionProgressMap>&>
        OnCraftStartedCallback;
    OwnedCallback<const std::optional<Redemption::Redeemable>&> OnShowReward;
    OwnedCallback<const Ref<class FusionDetailController>&> OnInitialized;
};

using FusionDetailInitDataPtr = std::shared_ptr<FusionDetailInitData>;

/// The detail screen's cancel and craft buttons.
class FusionDetailView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> CancelButtonClicked;
    Event<> CraftButtonClicked;

    void SetCraftButtonInteractivity(bool enabled);

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(Button, cancelButton);
    AUTHORED_REQUIRED(Button, craftButton);
};

/// One requirement of a recipe on the detail screen: what it asks for, the cards chosen for it, empty
/// slotList while none are, and a button to choose them.
class FusionRequirementDetailItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<int> SelectCraftsClicked;
    Event<int, int> RemoveCollectibleClicked;

    void Show(const FusionDefinitionModelPtr& definitionModel, const std::optional<StringMap<int>>& inputs,
              int index);
    void UpdateInputs(const std::optional<StringMap<int>>& inputs);

protected:
    void Awake() override;

private:
    const FusionRequirementModel* Requirement() const;
    void InitRequirementPanel(bool hasInputs);
    void SetInfoText();

    AUTHORED_REF(Redemption::RedeemableItemPanel, requirementPanel);
    AUTHORED_REQUIRED(Redemption::RedeemableItemPanel, inputPanel);
    AUTHORED_REQUIRED(Button, selectCraftInputButton);
    AUTHORED_REF(SceneObject, selectCraftInputButtonRoot);
    AUTHORED_REF(Button, selectCraftOverlayButton);
    AUTHORED_REF(SceneObject, requirementInfoRoot);
    AUTHORED_REF(SceneObject, rarityTextRoot);
    AUTHORED_REF(TextItem, rarityText);
    AUTHORED_REF(SceneObject, yearTextRoot);
    AUTHORED_REF(TextItem, yearText);
    AUTHORED_REF(SceneObject, searchTextRoot);
    AUTHORED_REF(TextItem, searchText);
    AUTHORED_TEMPLATE(emptySlotTemplate);
    AUTHORED_REF(SceneObject, emptySlotAttach);

    QList<Ref<SceneObject>> emptySlotObjects;
    FusionDefinitionModelPtr model;
    int index = 0;
};

/// The requirement rows of the detail screen, made from a template.
class FusionRequirementsDetailPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<int> SelectItemCraftsClicked;
    Event<int, int> RemoveItemCollectibleClicked;

    void Show(const FusionDefinitionModelPtr& fusionDefinitionModel,
              const QList<std::optional<StringMap<int>>>& inputList);
    void Reset();
    void UpdateInputs(int itemIndex, const std::optional<StringMap<int>>& itemInputs);

private:
    AUTHORED_TEMPLATE(requirementTemplate);
    AUTHORED_REF(SceneObject, requirementAttach);

    QHash<int, Ref<FusionRequirementDetailItem>> items;
    QList<std::optional<StringMap<int>>> inputs;
};

/// The fusion detail screen: one recipe in full, its requirements filled with the user's cards, and the
/// start of the fusion.
class FusionDetailController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int MIN_FUSION_PAGE_COUNT = 50;
    using SelectionAnswer = std::tuple<std::optional<CollectibleSelection>, GeneralResponseCode, QString>;

    void Initialize(const Value& initializerData) override;
    void TransitionOut() override {}

    void Show(const FusionDetailInitDataPtr& initData);
    void Refresh(const FusionDefinitionModelPtr& recipe, bool initialization);
    void ShowRefreshing();
    void HideRefreshing();

    /// Opens the card selection for one requirement of a recipe and answers what was chosen.
    static Task<SelectionAnswer>
    ShowSelectionScreen(ScenePopupData popupData, FusionDefinitionModelPtr recipe, int requirementIndex,
                        std::optional<CollectibleSelection> selectedCollectibles);
    /// The card search's filter for a requirement.
    static ValueMap PermanentFilters(const FusionRequirementModel& requirement);
    /// Every card requirement has its cards; every other one has a choice in its slot.
    static bool CanCompleteCraft(const FusionDefinitionModel& recipe,
                                 const QList<std::optional<StringMap<int>>>& inputs);
    /// One slot per requirement; the card requirements' slotList filled with their cards.
    static QList<std::optional<StringMap<int>>> InitialInputs(const FusionDefinitionModel& recipe);
    const QList<std::optional<StringMap<int>>>& Inputs() const { return inputs; }

protected:
    void Awake() override;

private:
    void CheckIfCanCompleteCraft();
    Task<> OnSelectItemCraftsClicked(int requirementIndex);
    Task<> OnRemoveItemCollectibleClicked(int requirementIndex, int removedCollectibleIndex);
    Task<std::optional<CollectibleSelection>> GetSelectedCollectiblesFor(int requirementIndex);
    Task<> ShowSelection(int requirementIndex, CollectibleSelection selected);
    void OnCollectiblesSelected(int requirementIndex, const CollectibleSelection& selection);
    Task<> OnCraftButtonClicked();
    void OnCancelButtonClicked();

    AUTHORED_REQUIRED(FusionDefinitionItem, definitionItem);
    AUTHORED_REQUIRED(FusionDetailView, view);
    AUTHORED_REF(FusionRequirementsDetailPanel, requirementListPanel);
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreen);
    AUTHORED_REQUIRED(LoadingScreenController, refreshLoadingScreen);

    FusionDetailInitDataPtr data;
    QList<std::optional<StringMap<int>>> inputs;
    std::optional<CancellationSource> selectCollectiblesPopupCancellationTokenSource;
    std::optional<CancellationSource> confirmFusionPopupCancellationTokenSource;
    bool cardsAddedAsInputs = false;
};

} // namespace Vexlin::Fusion
