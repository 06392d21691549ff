#pragma once

#include "cards/collectibles/CollectibleInstanceController.h"
#include "cards/collectibles/CollectibleModel.h"
#include "cards/items/DisplayableItemFactory.h"
#include "cards/views/CollectibleCreationData.h"
#include "cards/views/CollectibleSubView.h"

namespace Vexlin::Collectibles {

class CollectibleController;
class CollectibleFactory;
class CollectibleView;
class ISceneDisplay;

/// The types that make up the card family.
struct CollectibleTemplates {
    using Factory = CollectibleFactory;
    using Controller = CollectibleController;
    using View = CollectibleView;
    using SubView = CollectibleSubView;
    using Model = CollectibleModel;
    using CreationData = CollectibleCreationData;
};

/// The view of a card: the item view of the card family, whose faces the card factory makes.
class CollectibleView : public DisplayableItems::DisplayableItemView {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using DisplayableItemView::DisplayableItemView;

protected:
    Templates::TemplateFactoryBase* FamilyFactory() const override;
};

/// The handle of one shown card: what every item controller does, and the card's focus and front design.
class CollectibleController : public DisplayableItems::DisplayableItemControllerOf<CollectibleTemplates> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using TemplateController::TemplateController;

    /// The view's cameras and animator, when the view is a full card view.
    ISceneDisplay* SceneDisplay() const;
    /// Fully focused or not; the card's canvases and lights follow.
    Task<bool> SetFocus(bool state);
    /// Part way, as scrolling lists focus the card nearest their centre.
    Task<bool> SetFocus(float value);
    /// The effect kind of the card's front design; `None` when it has none or none is known for it.
    DisplayableItems::LayerTemplateType GetTemplateType() const;

protected:
    void Setup() override;

private:
    std::shared_ptr<DisplayableItems::DisplayableItemActionParams> focusActionParams;
};

/// The controller placed on flat card templates.
class UICollectibleController : public CollectibleController {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleController::CollectibleController;
};

/// Makes and takes back cards; one lives for the whole run.
class CollectibleFactory : public DisplayableItems::DisplayableItemFactory<CollectibleTemplates> {
    Q_OBJECT
    QML_ELEMENT

public:
    using DisplayableItemFactory::DisplayableItemFactory;

protected:
    /// Offers its parked cards to the memory manager's critical clean-up while it lives.
    void Awake() override;
    void OnDestroy() override;
};

/// Which cards a picker has chosen, and how many of each.
class CollectibleSelectionController : public DisplayableItems::DisplayableItemSelectionController {
public:
    /// Each of `items` chosen once.
    CollectibleSelectionController(std::optional<int> maxCount, const QList<CollectibleModelPtr>& items);
    /// Each card chosen the given number of times.
    CollectibleSelectionController(std::optional<int> maxCount,
                                   const QList<std::pair<CollectibleModelPtr, int>>& items);

protected:
    QString ClassName() const override { return "CollectibleSelectionController"; }
};

/// What the cards of one list share: whether they show their fronts, and one selection. The list's screen
/// owns it and hands it to every card it shows.
struct CollectibleDataController {
    std::shared_ptr<CollectibleInstanceController> instanceController;
    std::shared_ptr<CollectibleSelectionController> selectionController;
};

} // namespace Vexlin::Collectibles
