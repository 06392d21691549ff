#pragma once

#include "cards/views/CollectibleFactory.h"
#include "engine/objects/Component.h"
#include "engine/records/Value.h"
#include "features/crafting/business/CraftingModels.h"

namespace Vexlin {
class Button;
class EnhanceableSearchbar;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Collection {
class CollectionController;
} // namespace Vexlin::Collection

namespace Vexlin::Crafting {

/// The recipe whose cards are being chosen, and how many it takes.
struct SelectedCraft {
    SelectedCraft(Models::CraftingDefinitionModelPtr craft, int requiredCollectibles);

    Models::CraftingDefinitionModelPtr Craft;
    int RequiredCollectibles = 0;
    QStringList ParallelIdList;
    QStringList Tags;
    QStringList Years;
};

/// The buttons, the count and the search bar of the card selection.
class CraftingCollectionView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> OnAutoSelect;
    Event<> OnCancel;
    Event<> OnAccept;

    void SetSelectionCount(int count, int max);
    void ToggleCraftButton(bool usable);
    void ToggleAutoSelectButton(bool usable);
    void Reset();

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(TextItem, selectedCountText);
    AUTHORED_REQUIRED(Button, autoSelectButton);
    AUTHORED_REF(SceneObject, selectImageObject);
    AUTHORED_REF(SceneObject, deselectImageObject);
    AUTHORED_REQUIRED(TextItem, autoSelectText);
    AUTHORED_REQUIRED(Button, cancelButton);
    AUTHORED_REQUIRED(Button, acceptButton);
    AUTHORED_EXPECTED(EnhanceableSearchbar, enhanceableSearchbar);
};

/// The user's cards that fit a recipe, in the collection grid, to choose the recipe's copies from by hand or
/// at once; the choice goes on to the confirmation.
class CraftingCollectionController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int MIN_FUSION_PAGE_COUNT = 50;

    Event<Models::CraftingDefinitionModelPtr, QList<Collectibles::CollectibleModelPtr>>
        NavigateToConfirmationView;
    Event<> OnCancel;

    void Initialize(const SelectedCraft& selectedCraft);
    void Reset();

    /// The grid's permanent filters for a recipe's criteria.
    static ValueMap PermanentFilters(const QStringList& parallels, const QStringList& tags,
                                     const QStringList& years);
    static int PageSize(int required) { return std::max(MIN_FUSION_PAGE_COUNT, required); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int RequiredCount() const;
    void OnSelectionChanged(int total);
    void OnSearch(const QString& text);
    Task<> OnAutoSelect();
    void OnAccept();
    void OnCancelled();

    AUTHORED_REQUIRED(CraftingCollectionView, craftingCollectionView);
    AUTHORED_REQUIRED(Collection::CollectionController, collectionController);

    Collectibles::CollectibleDataController collectibleDataController;
    Models::CraftingDefinitionModelPtr currentCraft;
    QStringList currentParallels;
    QStringList currentTags;
    QStringList currentYears;
    int countRequiredToFuse = 0;
    QString search;
};

} // namespace Vexlin::Crafting
