/*
 * Ties the card family to the shared item code: a card view reaches the one card factory, and a
 * controller turns focus requests into item actions, using parameters it keeps from setup onwards.
 * The factory offers its parked views to the memory manager between `Awake` and `OnDestroy`. The
 * selection constructors only convert cards to items and leave the rest to their base.
 */
#include "cards/views/CollectibleFactory.h"

#include "cards/views/MainCollectibleView.h"
#include "core/memory/MemoryManager.h"

namespace Vexlin::Collectibles {

namespace {

// A `QList` of card pointers does not convert to a `QList` of item pointers, so the list is
// rebuilt in the same order, null entries included.
QList<DisplayableItems::DisplayableItemModelPtr> AsItems(const QList<CollectibleModelPtr>& cards) {
    return {cards.cbegin(), cards.cend()};
}

DisplayableItems::DisplayableItemSelectionController::Selection
AsSelection(const QList<std::pair<CollectibleModelPtr, int>>& cards) {
    DisplayableItems::DisplayableItemSelectionController::Selection selection;
    for (const auto& [card, count] : cards) {
        selection.append({card, count});
    }
    return selection;
}

} // namespace

void CollectibleFactory::Awake() {
    DisplayableItemFactory::Awake();
    // The entry captures `this`, so it may stay in the table only while the factory lives;
    // `OnDestroy` erases it before the base shuts down.
    MemoryManager::Pools[MemoryManager::Pool::CollectibleFactory] = {
        this, [this](float share) { return ClearViewPool(share); }};
}

void CollectibleFactory::OnDestroy() {
    MemoryManager::Pools.erase(MemoryManager::Pool::CollectibleFactory);
    DisplayableItemFactory::OnDestroy();
}

Templates::TemplateFactoryBase* CollectibleView::FamilyFactory() const {
    return CollectibleFactory::Instance().Get();
}

ISceneDisplay* CollectibleController::SceneDisplay() const {
    return GetView().As<MainCollectibleView>().Get();
}

void CollectibleController::Setup() {
    DisplayableItemController::Setup();
    focusActionParams = std::make_shared<DisplayableItems::DisplayableItemActionParams>(true);
}

Task<bool> CollectibleController::SetFocus(bool state) {
    // Before `Setup` there are no parameters, and the call answers false without running an
    // action.
    if (!focusActionParams) {
        return Task<bool>::Completed(false);
    }
    // One parameter object serves both overloads, so each call writes both values; otherwise the
    // update flag of the previous call would remain.
    focusActionParams->SetParam(DisplayableItems::DisplayableItemActionParams::FOCUS_VALUE,
                                state ? 1.0F : 0.0F);
    focusActionParams->SetParam(DisplayableItems::DisplayableItemActionParams::FOCUS_UPDATE, true);
    return ExecuteAction(DisplayableItems::DisplayableItemAction::FOCUS, focusActionParams);
}

Task<bool> CollectibleController::SetFocus(float value) {
    if (!focusActionParams) {
        return Task<bool>::Completed(false);
    }
    focusActionParams->SetParam(DisplayableItems::DisplayableItemActionParams::FOCUS_VALUE, value);
    focusActionParams->SetParam(DisplayableItems::DisplayableItemActionParams::FOCUS_UPDATE, false);
    return ExecuteAction(DisplayableItems::DisplayableItemAction::FOCUS, focusActionParams);
}

DisplayableItems::LayerTemplateType CollectibleController::GetTemplateType() const {
    const CollectibleModelPtr card = GetModel();
    const QString templateId = card ? card->PrimaryTemplateId() : QString();
    // Only a null id stops here; an id the dictionary lacks reaches `None` through the default
    // value.
    if (templateId.isNull()) {
        return DisplayableItems::LayerTemplateType::None;
    }
    return CollectibleModel::FrontTemplateTypeLookupDictionary().value(
        templateId, DisplayableItems::LayerTemplateType::None);
}

CollectibleSelectionController::CollectibleSelectionController(std::optional<int> maxCount,
                                                               const QList<CollectibleModelPtr>& items)
    : DisplayableItemSelectionController(maxCount, AsItems(items)) {}

CollectibleSelectionController::CollectibleSelectionController(
    std::optional<int> maxCount, const QList<std::pair<CollectibleModelPtr, int>>& items)
    : DisplayableItemSelectionController(maxCount, AsSelection(items)) {}

} // namespace Vexlin::Collectibles
