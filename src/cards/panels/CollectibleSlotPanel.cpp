/*
 * Lays out a list of cards over the slots of one visible layout and keeps the card views in step
 * with it. Configure picks the layouts that can be toggled, and viewIndex names the current one.
 * Changes of cards, lock, editing or layout end in RefreshCollectibles, which reuses fitting
 * views, makes the others through the factory and returns what is left over. RefreshSlotState has
 * to run before it, because it resets the slot visibility that RefreshCollectibles then narrows.
 * Taps on slots and cards leave as events that carry the index.
 */
#include "cards/panels/CollectibleSlotPanel.h"

#include "cards/collectibles/CardPorts.h"
#include "cards/items/DisplayableItemLayerController.h"
#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/controls/ScrollRect.h"
#include "engine/events/EngineLog.h"

namespace Vexlin::Collectibles {

using DisplayableItems::LayerType;

void CollectibleSlot::Awake() {
    slotButton->Clicked.Add(this, &CollectibleSlot::OnSlotClicked);
}

void CollectibleSlot::OnDestroy() {
    OnSlot.Clear();
}

void CollectibleSlot::SetIsLocked(bool locked) {
    isLocked = locked;
    RefreshState();
}

void CollectibleSlot::SetIsFilled(bool filled) {
    isFilled = filled;
    RefreshState();
}

void CollectibleSlot::SetIsHidden(bool hidden) {
    // Stored the other way round from its name: SetIsHidden(false) stores true, which RefreshState
    // passes to SetActive to show the slot.
    isHidden = !hidden;
    RefreshState();
}

// Filled wins over locked: a locked slot with a card drops the locked look. The slot's own button
// reacts only when the slot is neither filled nor locked.
void CollectibleSlot::RefreshState() {
    lockedRoot->SetActive(isLocked && !isFilled);
    slotButton->SetInteractable(!isFilled && !isLocked);
    parallelView.SetActive(isFilled);
    Object()->SetActive(isHidden);
}

void CollectibleSlot::SetParallel(const ParallelModelPtr& parallel) {
    if (parallelView) {
        parallelView->Init(parallel);
    }
}

void CollectibleSlotPanelView::Show() {
    Object()->SetActive(true);
    if (scrollView) {
        scrollView->SetNormalizedPosition({0, 1});
        scrollView->StopMovement();
    }
}

void CollectibleSlotPanelView::Hide() {
    Object()->SetActive(false);
}

QList<LayerType> CollectibleSlotPanelViewPair::GetLayerTypes() const {
    QList<LayerType> types;
    for (const int type : layerTypes) {
        // A number outside the range from Count to Upgrade is dropped here, so it is never cast to
        // a layer type.
        if (type >= int(LayerType::Count) && type <= int(LayerType::Upgrade)) {
            types.append(static_cast<LayerType>(type));
        }
    }
    return types;
}

CollectibleCreationDataPtr CollectibleSlotPanel::DefaultCreationData() {
    auto data = std::make_shared<CollectibleCreationData>();
    data->Size = Templates::TemplateSize::Small;
    data->AllowRotation = false;
    data->SelectionMode = DisplayableItems::SelectionMode::Single;
    data->LayerTypes = {LayerType::Count,     LayerType::Status,   LayerType::Type,   LayerType::Need,
                        LayerType::Selection, LayerType::Parallel, LayerType::Upgrade};
    return data;
}

void CollectibleSlotPanel::Awake() {
    toggleSlotViewButton->Clicked.Add(this, &CollectibleSlotPanel::OnToggleSlotViewClicked);
    for (const Ref<CollectibleSlotPanelViewPair>& pair : viewMap) {
        if (!pair || !pair->view) {
            continue;
        }
        const QList<Ref<CollectibleSlot>> slotRefs = pair->view->Slots();
        for (int index = 0; index < slotRefs.size(); ++index) {
            if (slotRefs[index]) {
                slotRefs[index]->OnSlot.Add(this, [this, index] { TriggerOnSlot(index); });
            }
        }
    }
}

void CollectibleSlotPanel::OnDestroy() {
    for (const Ref<CollectibleSlotPanelViewPair>& pair : viewMap) {
        if (pair && pair->view) {
            for (const Ref<CollectibleSlot>& slot : pair->view->Slots()) {
                if (slot) {
                    slot->OnSlot.Clear();
                }
            }
        }
    }
    // The card views go back to their pool, which outlives this panel.
    for (const auto& [id, views] : collectibleControllerMap) {
        for (const Ref<CollectibleController>& view : views) {
            if (view) {
                view->OnTap = {};
                CollectibleFactory::Instance()->Destroy(view);
            }
        }
    }
    collectibleControllerMap.clear();
}

void CollectibleSlotPanel::SetCollectibleCreationData(const QList<LayerType>& layerTypes,
                                                      bool alwaysShowMyCount) {
    // A changed copy replaces the record, so one already handed to the factory keeps its values.
    // Nothing is redrawn here; the new record counts from the next refresh.
    auto data = std::make_shared<CollectibleCreationData>(*collectibleCreationData);
    data->LayerTypes = layerTypes;
    data->AlwaysShowMyCount = alwaysShowMyCount;
    collectibleCreationData = data;
}

void CollectibleSlotPanel::Configure(const QString& defaultViewMode, SortMode mode, QStringList toggleModes) {
    sortMode = mode;
    if (toggleModes.isEmpty()) {
        toggleModes = {defaultViewMode};
    }
    // One place for each toggle mode, left empty where no pair has that key, so viewIndex follows
    // the order of toggleModes and not that of viewMap. With the modes b, a and the default a,
    // viewIndex becomes 1.
    modeViews = QList<Ref<CollectibleSlotPanelViewPair>>(toggleModes.size());
    viewIndex = -1;
    for (const Ref<CollectibleSlotPanelViewPair>& pair : viewMap) {
        if (!pair) {
            continue;
        }
        bool used = false;
        for (int position = 0; position < toggleModes.size(); ++position) {
            if (toggleModes[position] != pair->key) {
                continue;
            }
            used = true;
            modeViews[position] = pair;
            if (viewIndex == -1 && toggleModes[position] == defaultViewMode) {
                viewIndex = position;
            }
        }
        if (!used && pair->view) {
            pair->view->Hide();
        }
    }
    toggleSlotViewButton->Object()->SetActive(modeViews.size() > 1);
    // viewIndex is still -1 when the default mode is not among the toggle modes or no pair has its
    // key. There is then no visible layout, and the next RefreshCollectibles returns all card
    // views to the factory.
    if (viewIndex < 0 || viewIndex >= modeViews.size()) {
        EngineLog::Error("Invalid slot panel config!");
        return;
    }
    RefreshViewMode(false);
}

void CollectibleSlotPanel::SetSlotMode(const QString& key) {
    for (int index = 0; index < modeViews.size(); ++index) {
        if (modeViews[index] && modeViews[index]->key == key) {
            viewIndex = index;
            RefreshViewMode(true);
            return;
        }
    }
    EngineLog::Error("Slot panel has not been configured for given mode!");
}

void CollectibleSlotPanel::SetIsLocked(bool locked) {
    if (locked == isLocked) {
        return;
    }
    isLocked = locked;
    for (const Ref<SceneObject>& object : objectsToShwOnEditable) {
        if (object) {
            object->SetActive(!isLocked);
        }
    }
    // The slot state goes first: it shows every slot again, and RefreshCollectibles then hides the
    // unused ones in a layout with hidden slots. The other way round, those would stay visible.
    RefreshSlotState();
    RefreshCollectibles(false);
}

void CollectibleSlotPanel::SetIsEditable(bool isEditable) {
    if (isEditable == canMakeEdits) {
        return;
    }
    canMakeEdits = isEditable;
    RefreshSlotState();
    RefreshCollectibles(false);
}

void CollectibleSlotPanel::SetAndRefreshCollectiblesOrder(
    const QList<std::pair<CollectibleModelPtr, int>>& slottedCollectibles, bool isEditable) {
    collectibles.clear();
    for (const auto& [card, count] : slottedCollectibles) {
        // A null card adds nothing, so later code can dereference each entry. A with count 2 and B
        // with count 1 become A, A, B, one entry for each slot.
        for (int copy = 0; card && copy < count; ++copy) {
            collectibles.append(card);
        }
    }
    SortCollectibles(collectibles);
    if (isEditable != canMakeEdits) {
        canMakeEdits = isEditable;
        RefreshSlotState();
    }
    RefreshCollectibles(false);
}

void CollectibleSlotPanel::SortCollectibles(QList<CollectibleModelPtr>& list) const {
    if (sortMode != SortMode::Parallel) {
        return;
    }
    // An insertion sort keeps cards that compare equal in their given order.
    for (int index = 1; index < list.size(); ++index) {
        // Only a strict "less" swaps. With ranks 2, 1, 1 the first 1 moves ahead to give 1, 2, 1;
        // the second then passes the 2 and stops behind its equal.
        for (int place = index;
             place > 0 && CollectibleModel::CompareByParallelAwardsFirst(*list[place], *list[place - 1]) < 0;
             --place) {
            list.swapItemsAt(place, place - 1);
        }
    }
}

Ref<CollectibleSlotPanelView> CollectibleSlotPanel::VisibleView() const {
    if (viewIndex < 0 || viewIndex >= modeViews.size() || !modeViews[viewIndex]) {
        return {};
    }
    return modeViews[viewIndex]->view.Get();
}

QString CollectibleSlotPanel::VisibleKey() const {
    return viewIndex >= 0 && viewIndex < modeViews.size() && modeViews[viewIndex] ? modeViews[viewIndex]->key
                                                                                  : QString();
}

QList<Ref<CollectibleController>> CollectibleSlotPanel::ViewsOf(const QString& id) const {
    const auto found = collectibleControllerMap.find(id);
    return found == collectibleControllerMap.end() ? QList<Ref<CollectibleController>>() : found->second;
}

void CollectibleSlotPanel::RefreshViewMode(bool force) {
    for (int index = 0; index < modeViews.size(); ++index) {
        if (modeViews[index] && modeViews[index]->view) {
            index == viewIndex ? modeViews[index]->view->Show() : modeViews[index]->view->Hide();
        }
    }
    if (!modeViews.isEmpty()) {
        const Ref<CollectibleSlotPanelViewPair> next = modeViews[(viewIndex + 1) % modeViews.size()];
        if (next && !next->imageSprite.isEmpty()) {
            toggleSlotViewImage.SetSprite(Sprite::Load(next->imageSprite));
        }
    }
    RefreshSlotState();
    RefreshCollectibles(force);
}

void CollectibleSlotPanel::RefreshSlotState() {
    const Ref<CollectibleSlotPanelView> visible = VisibleView();
    if (!visible) {
        return;
    }
    for (const Ref<CollectibleSlot>& slot : visible->Slots()) {
        if (slot) {
            slot->SetIsLocked(isLocked);
            slot->SetIsHidden(isHidden);
        }
    }
}

// Moves a view out of the previous map if it still fits the card, or returns none so that the
// caller makes a new one. Taking it out keeps copies apart: with views v1 and v2 kept for one
// card, its first slot gets v1 and its next slot v2. Only the first view is tried, and a failed
// check leaves the map as it was.
Ref<CollectibleController> CollectibleSlotPanel::Reusable(ControllerMap& previous,
                                                          const CollectibleModelPtr& card, bool force) const {
    const auto found = previous.find(card->Id());
    if (force || found == previous.end() || found->second.isEmpty() || !found->second.first()) {
        return {};
    }
    const Ref<CollectibleController> first = found->second.first();
    const auto shown = std::dynamic_pointer_cast<const CollectibleModel>(first->GetModel());
    // The view still holds the model it was given earlier, so a changed count calls for a new view
    // even though the id is the same.
    if (!shown || shown->OwnedCount() != card->OwnedCount() ||
        shown->MyOwnedCount() != card->MyOwnedCount()) {
        return {};
    }
    const bool mine = card->OwnerProfileID == CardPorts::ProfileId();
    if (collectibleCreationData->AlwaysShowMyCount && !mine) {
        return {};
    }
    // For a card of another owner, the view must already have every layer the current record asks
    // for; extra layers do no harm.
    if (!mine) {
        const QList<LayerType> has =
            first->LayerController() ? first->LayerController()->LayerTypes() : QList<LayerType>();
        for (const LayerType type : collectibleCreationData->LayerTypes) {
            if (!has.contains(type)) {
                return {};
            }
        }
    }
    found->second.removeFirst();
    if (found->second.isEmpty()) {
        previous.erase(found);
    }
    return first;
}

void CollectibleSlotPanel::RefreshCollectibles(bool force) {
    // The old views are set aside, not destroyed, so that Reusable can draw on them while the
    // slots are filled.
    ControllerMap previous = std::move(collectibleControllerMap);
    collectibleControllerMap.clear();
    const Ref<CollectibleSlotPanelView> visible = VisibleView();
    if (visible) {
        const QList<Ref<CollectibleSlot>> slotRefs = visible->Slots();
        const QList<LayerType> modeLayers = modeViews[viewIndex]->GetLayerTypes();
        for (int index = 0; index < slotRefs.size(); ++index) {
            const Ref<CollectibleSlot>& slot = slotRefs[index];
            if (!slot) {
                continue;
            }
            // In this mode a slot starts out hidden and is shown again once it has a view, so a
            // card that gets no view leaves its slot hidden.
            if (visible->HiddenSlotMode()) {
                slot->SetIsHidden(true);
            }
            if (index >= collectibles.size()) {
                slot->SetIsFilled(false);
                continue;
            }
            const CollectibleModelPtr& card = collectibles[index];
            Ref<CollectibleController> view = Reusable(previous, card, force);
            if (view) {
                // A reused view may still have the selection controller and the slot of an earlier
                // refresh, so both are brought up to date.
                view->SetSelectionController(collectibleDataController.selectionController);
                if (view->Object()->Parent() != slot->AttachPoint()) {
                    view->Object()->SetParent(slot->AttachPoint());
                }
            } else {
                view =
                    CollectibleFactory::Instance()->Create(card, collectibleCreationData, slot->AttachPoint(),
                                                           collectibleDataController.selectionController);
            }
            if (!view) {
                slot->SetIsFilled(false);
                continue;
            }
            slot->SetParallel(card->Parallel());
            collectibleControllerMap[card->Id()].append(view);
            // Set on reused views too: when the card before it is taken out, a view moves from
            // slot 1 to slot 0 and must then report 0.
            view->OnTap = {this, [this, index](auto) { TriggerOnCollectible(index); }};
            if (const auto layers = view->LayerController()) {
                layers->SetEnabledLayers(modeLayers);
                layers->EnableLayer(LayerType::Selection, canMakeEdits);
            }
            slot->SetIsFilled(true);
            if (visible->HiddenSlotMode()) {
                slot->SetIsHidden(false);
            }
        }
        ShowNextEmptySlot(slotRefs);
    }
    // Views that no slot took over go back to the factory; with no visible layout that is all of
    // them. Their tap handlers capture this panel, so they are cleared first.
    for (const auto& [id, views] : previous) {
        for (const Ref<CollectibleController>& view : views) {
            if (view) {
                view->OnTap = {};
                CollectibleFactory::Instance()->Destroy(view);
            }
        }
    }
}

// Shows the place for the next card: with 3 cards in 5 slots, that is index 3. A full panel has
// none, and a locked one offers none unless it is empty, when the first slot is shown so that a
// layout with hidden slots is not left blank.
void CollectibleSlotPanel::ShowNextEmptySlot(const QList<Ref<CollectibleSlot>>& slotRefs) {
    if (collectibles.size() >= slotRefs.size()) {
        return;
    }
    if (collectibles.isEmpty()) {
        if (slotRefs[0]) {
            slotRefs[0]->SetIsHidden(false);
        }
        return;
    }
    if (!isLocked && slotRefs[collectibles.size()]) {
        slotRefs[collectibles.size()]->SetIsHidden(false);
    }
}

void CollectibleSlotPanel::OnToggleSlotViewClicked() {
    if (modeViews.isEmpty()) {
        return;
    }
    // Positions that name no layout are passed over.
    for (int step = 0; step < modeViews.size(); ++step) {
        // With three places and the middle one empty, index 0 goes on to 2. If no other place has
        // a layout, the loop comes back to where it began.
        viewIndex = (viewIndex + 1) % modeViews.size();
        if (modeViews[viewIndex]) {
            break;
        }
    }
    RefreshViewMode(true);
    OnSlotViewChanged.RaiseGuarded(VisibleKey());
}

} // namespace Vexlin::Collectibles
