#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "cards/grids/ParallelView.h"
#include "cards/items/DisplayableItemCreationData.h"
#include "cards/views/CollectibleCreationData.h"
#include "cards/views/CollectibleFactory.h"
#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"

#include <QUrl>

#include <map>

namespace Vexlin {
class Button;
class Image;
class ScrollRect;
} // namespace Vexlin

namespace Vexlin::Collectibles {

/// One place for a card in a slot layout: an empty slot that can be tapped, a locked look, and the point the
/// card hangs from.
class CollectibleSlot : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// The empty slot was tapped.
    Event<> OnSlot;

    void SetIsLocked(bool locked);
    void SetIsFilled(bool filled);
    /// Shows the slot, or hides it.
    void SetIsHidden(bool hidden);
    void RefreshState();
    /// Shows the card's parallel under the slot, where the slot has a place for it.
    void SetParallel(const ParallelModelPtr& parallel);
    Ref<SceneObject> AttachPoint() const { return collectibleAttach.Get(); }
    bool IsFilled() const { return isFilled; }
    bool IsLocked() const { return isLocked; }
    bool IsShown() const { return isHidden; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSlotClicked() { OnSlot.RaiseGuarded(); }

    AUTHORED_REQUIRED(Button, slotButton);
    AUTHORED_REQUIRED(SceneObject, lockedRoot);
    AUTHORED_REF(SceneObject, collectibleAttach);
    AUTHORED_REF(ParallelView, parallelView);

    bool isLocked = false;
    bool isFilled = false;
    /// True while the slot is shown.
    bool isHidden = true;
};

/// One layout of slots, which may scroll, and may show only the filled slots and the next empty one.
class CollectibleSlotPanelView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Show();
    void Hide();
    QList<Ref<CollectibleSlot>> Slots() const { return slotList.Items(); }
    bool HiddenSlotMode() const { return isHiddenSlotMode; }

private:
    // "slots" is a word of Qt's own.
    AUTHORED_LIST(CollectibleSlot, slotList);
    AUTHORED_REF(ScrollRect, scrollView);
    AUTHORED(bool, isHiddenSlotMode, false);
};

/// A view mode of a slot panel: its name, its layout, the picture of the toggle that selects it, and the
/// overlay layers its cards show.
class CollectibleSlotPanelViewPair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    QList<DisplayableItems::LayerType> GetLayerTypes() const;

    AUTHORED(QString, key);
    AUTHORED_REF(CollectibleSlotPanelView, view);
    AUTHORED(QUrl, imageSprite);
    /// Numbers of `LayerType`.
    AUTHORED(QList<int>, layerTypes);
};

/// A fixed set of slots that cards are put into, as on one side of a trade. Several layouts are cycled by a
/// toggle; cards may be sorted with parallel awards first; the panel can be locked (no more cards) and
/// editable (cards show the overlay that takes them out). Card views are reused across refreshes.
class CollectibleSlotPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class SortMode { Default = 0, Parallel = 1 };

    using Component::Component;

    Event<int> OnSlot;
    Event<int> OnCollectible;
    Event<QString> OnSlotViewChanged;

    void SetCollectibleDataController(CollectibleDataController controller) {
        collectibleDataController = std::move(controller);
    }
    void SetCollectibleCreationData(const QList<DisplayableItems::LayerType>& layerTypes,
                                    bool alwaysShowMyCount);
    void Configure(const QString& defaultViewMode, SortMode mode, QStringList toggleModes);
    void SetSlotMode(const QString& key);
    void SetIsLocked(bool locked);
    void SetIsEditable(bool isEditable);
    /// Each card as many times as its count, in the given order.
    void SetAndRefreshCollectiblesOrder(const QList<std::pair<CollectibleModelPtr, int>>& slottedCollectibles,
                                        bool isEditable);
    void SortCollectibles(QList<CollectibleModelPtr>& list) const;
    void RefreshViewMode(bool force);
    void RefreshSlotState();
    void RefreshCollectibles(bool force);
    void OnToggleSlotViewClicked();
    void TriggerOnSlot(int index) { OnSlot.RaiseGuarded(index); }
    void TriggerOnCollectible(int index) { OnCollectible.RaiseGuarded(index); }

    const QList<CollectibleModelPtr>& Collectibles() const { return collectibles; }
    Ref<CollectibleSlotPanelView> VisibleView() const;
    QString VisibleKey() const;
    /// The card views of a card, in slot order.
    QList<Ref<CollectibleController>> ViewsOf(const QString& id) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using ControllerMap = std::map<QString, QList<Ref<CollectibleController>>>;

    /// The card view of a previous refresh that can show `card` as it is.
    Ref<CollectibleController> Reusable(ControllerMap& previous, const CollectibleModelPtr& card,
                                        bool force) const;
    void ShowNextEmptySlot(const QList<Ref<CollectibleSlot>>& slots);

    AUTHORED_REQUIRED(Button, toggleSlotViewButton);
    AUTHORED_REF(Image, toggleSlotViewImage);
    AUTHORED_LIST(CollectibleSlotPanelViewPair, viewMap);
    AUTHORED_LIST(SceneObject, objectsToShwOnEditable);

    CollectibleDataController collectibleDataController;
    bool isLocked = false;
    bool canMakeEdits = false;
    /// Nothing sets it: slots stay shown.
    bool isHidden = false;
    QList<CollectibleModelPtr> collectibles;
    ControllerMap collectibleControllerMap;
    QList<Ref<CollectibleSlotPanelViewPair>> modeViews;
    int viewIndex = -1;
    SortMode sortMode = SortMode::Default;
    CollectibleCreationDataPtr collectibleCreationData = DefaultCreationData();

    static CollectibleCreationDataPtr DefaultCreationData();
};

} // namespace Vexlin::Collectibles
