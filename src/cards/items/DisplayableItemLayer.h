#pragma once

#include "cards/items/DisplayableItemCreationData.h"
#include "cards/views/UpgradableBadgePanel.h"
#include "engine/controls/Button.h"
#include "engine/controls/Graphic.h"
#include "engine/events/OwnedCallback.h"
#include "engine/typography/TextItem.h"
#include "ui/widgets/attach/OrderedAttachPanel.h"

#include <exception>

namespace Vexlin::Collectibles {
class CollectibleModel;
class ParallelModel;
} // namespace Vexlin::Collectibles

namespace Vexlin::DisplayableItems {

/// The two looks of an item's overlays: the usual one, and the one of an upgradable card in its slab.
enum class LayerConfiguration { Standard = 0, Slab = 1 };

/// One widget of a layer, attached to the item's panel, and when it shows.
class CollectibleLayerWidgetGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    void SetGroupVisible(LayerConfiguration configuration, bool isVisible) const;
    /// True without root objects; otherwise whether any of them is active.
    bool GetRootObjectsVisible() const;

    AUTHORED_REF(OrderedAttachPanelWidget, widget);
    AUTHORED_LIST(SceneObject, rootObjects);
    /// When given, the widget shows only in these (0 standard, 1 slab).
    AUTHORED(QList<int>, configurations);
    AUTHORED(bool, alwaysVisible, false);
};

/// An overlay of an item: badges, marks and controls laid over its view, pooled by the layer factory.
class DisplayableItemLayer : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// While one lives, layers put off showing and hiding their widgets, and as it ends each layer that was
    /// to do so refreshes them once, as it stands then. An item's build sets its layers up one by one, and
    /// what one shows can depend on layers set up after it (an upgrade layer gives them all the slab look,
    /// and hides the parallel while its badge shows); refreshed at each step, a widget could be shown and
    /// hidden again within one build, walking its tree each time. Batches nest: the outermost refreshes.
    /// A refresh that fails reaches the code that ended the batch, as it would have reached the step that
    /// asked for it; one that fails while a failed build unwinds is logged, and the others still refresh.
    class RefreshBatch {
    public:
        RefreshBatch() : outer(std::exchange(open, this)) {}
        ~RefreshBatch() noexcept(false);
        RefreshBatch(const RefreshBatch&) = delete;
        RefreshBatch& operator=(const RefreshBatch&) = delete;

    private:
        friend class DisplayableItemLayer;
        static inline RefreshBatch* open = nullptr;
        RefreshBatch* outer;
        QList<Ref<DisplayableItemLayer>> owed;
        int failuresBefore = std::uncaught_exceptions();
    };

    void Init(const Ref<OrderedAttachPanel>& panel);
    void EnableLayer(bool isVisible);
    void RestrictLayer(bool isRestricted);
    void SetConfiguration(LayerConfiguration value);
    /// Shows the widgets that the layer's state, look and roots call for, and hides the others; in a
    /// `RefreshBatch`, when it ends.
    void RefreshWidgetVisibility();

    /// Readies the layer for another item, and gives its widgets back to it from the places they stood in.
    virtual void Cleanup();
    /// As `Cleanup`, for an item rebuilt in place: the widgets stay where they stand, for the item's next
    /// build to take up there, or `Cleanup` to take back.
    void CleanupInPlace();
    /// Hides the widgets where they stand, for a layer that its item keeps without showing, until `Init`
    /// shows them again or `Cleanup` takes them back.
    void HideInPlace();
    /// Readies a layer made ahead for the first item that takes it: its widgets wait hidden, each with the
    /// rectangle by which its attach places it, so that the take moves nothing that shows and makes nothing.
    void WaitAsSpare();
    virtual void ChangeEnableComplete(bool /*isEnabled*/) {}
    virtual void ChangeVisibilityComplete(bool /*isVisible*/) {}
    virtual bool ShouldBeVisible() const { return !restrictLayer && layerIsEnabled; }

    bool IsEnabled() const { return layerIsEnabled; }
    bool IsRestricted() const { return restrictLayer; }
    LayerConfiguration Configuration() const { return configuration; }

private:
    friend class DisplayableItemLayerFactory;
    /// What the layer factory handed the layer out for, while it is out: the type, the key, and the factory's
    /// lookup of the looks at the time.
    struct HandedOut {
        int lookup = -1;
        LayerType type = LayerType::Count;
        QString key;
    };

    AUTHORED_LIST(CollectibleLayerWidgetGroup, widgetGroups);
    HandedOut handedOut;
    bool restrictLayer = false;
    bool layerIsEnabled = true;
    bool cleaningInPlace = false;
    bool refreshOwed = false;
    LayerConfiguration configuration = LayerConfiguration::Standard;
};

/// How many copies are owned, on the owner's colour.
class DisplayableItemCountLayer : public DisplayableItemLayer {
    Q_OBJECT
    QML_ELEMENT

public:
    using DisplayableItemLayer::DisplayableItemLayer;
    void Init(const Ref<OrderedAttachPanel>& panel, int count, bool showingMyCount);

private:
    AUTHORED_REF(TextItem, countText);
    AUTHORED_REQUIRED(Graphic, countBackground);
    AUTHORED(QColor, myCountBackgroundColor, Qt::white);
    AUTHORED(QColor, otherUserCountBackgroundColor, Qt::white);
};

/// Badges for the kinds of animated art the item carries.
class DisplayableItemTypeLayer : public DisplayableItemLayer {
    Q_OBJECT
    QML_ELEMENT

public:
    using DisplayableItemLayer::DisplayableItemLayer;
    void Init(const Ref<OrderedAttachPanel>& panel, const LayerTemplateTypes& types);

private:
    /// The mark of each kind, in the order of `LayerTemplateType`: award, motion, parallax, tilt, video,
    /// paint.
    AUTHORED_LIST(SceneObject, marks);
};

/// The availability mark.
class DisplayableItemStatusLayer : public DisplayableItemLayer {
    Q_OBJECT
    QML_ELEMENT

public:
    using DisplayableItemLayer::DisplayableItemLayer;
    void Init(const Ref<OrderedAttachPanel>& panel, const QString& status);

private:
    AUTHORED_REQUIRED(DisplayableItemStatusView, statusView);
};

/// The boost multiplier, and the badge of its heat tier.
class DisplayableItemBoostLayer : public DisplayableItemLayer {
    Q_OBJECT
    QML_ELEMENT

public:
    using DisplayableItemLayer::DisplayableItemLayer;
    /// The colour of a heat tier held in memory; none for an unknown one. The heat-index feature answers.
    static inline std::function<std::optional<Color>(const QString& heatIndexId)> HeatTierColor;

    void Init(const Ref<OrderedAttachPanel>& panel, const QString& boost, const QString& heatIndexId);
    void Init(const Ref<OrderedAttachPanel>& panel, double boost, const QString& heatIndexId);

private:
    AUTHORED_REF(TextItem, boostText);
    AUTHORED_REF(SceneObject, heatRooster);
    AUTHORED_LIST(Graphic, heatColorImages);
};

/// Add and remove buttons, or a count with plus and minus, for picking copies of the item.
class DisplayableItemSelectionLayer : public DisplayableItemLayer {
    Q_OBJECT
    QML_ELEMENT

public:
    using DisplayableItemLayer::DisplayableItemLayer;

    /// Raised with the change and the new count.
    Event<int, int> OnSelectionChanged;

    void Init(const Ref<OrderedAttachPanel>& panel, int maxCount, DisplayableItems::SelectionMode mode);
    int MaxCount() const { return maxCount; }
    int CurrentCount() const { return currentCount; }
    bool IsBlocked() const { return isBlocked; }
    bool IncrementLocked() const { return lockIncrement; }

    void Add();
    void Remove();
    void OnIncrement();
    void OnDecrement();
    void ChangeCount(int amount);

    // Set from outside, by the selection controller; none of them raises `OnSelectionChanged`.
    void ForceUpdate(int count, bool lock);
    void ForceLockIncrement(bool lock);
    void ForceSetBlocked(bool blocked);
    void ForceReset();

    void UpdateAll();
    void UpdateCount();
    void UpdateBlocked();
    void UpdateButtons();
    void Cleanup() override;

protected:
    void Awake() override;

private:
    AUTHORED_REF(SceneObject, selectionIndicator);
    AUTHORED_REF(SceneObject, selectionControls);
    AUTHORED_REF(SceneObject, blockedRoot);
    AUTHORED_REQUIRED(Button, addButton);
    AUTHORED_REQUIRED(Button, removeButton);
    AUTHORED_REQUIRED(Button, incrementButton);
    AUTHORED_REQUIRED(Button, decrementButton);
    AUTHORED_REF(TextItem, countText);
    int currentCount = 0;
    int maxCount = 0;
    bool isBlocked = false;
    DisplayableItems::SelectionMode selectionMode = SelectionMode::Default;
    bool lockIncrement = false;
};

/// A remove button, large on a normal view and small on a thumbnail.
class DisplayableItemRemoveLayer : public DisplayableItemLayer {
    Q_OBJECT
    QML_ELEMENT

public:
    using DisplayableItemLayer::DisplayableItemLayer;

    Event<> OnRemove;

    void Init(const Ref<OrderedAttachPanel>& panel, Templates::TemplateSize size);
    void HandleRemove() { OnRemove.RaiseGuarded(); }
    void Cleanup() override;

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(Button, removeButtonThumb);
    AUTHORED_REQUIRED(Button, removeButtonNormal);
};

/// A mark over the whole item, such as the glow of a suggested pick; its content is the template's.
class DisplayableItemHighlightLayer : public DisplayableItemLayer {
    Q_OBJECT
    QML_ELEMENT

public:
    using DisplayableItemLayer::DisplayableItemLayer;
};

/// How many copies are restricted from use.
class DisplayableItemRestrictedLayer : public DisplayableItemLayer {
    Q_OBJECT
    QML_ELEMENT

public:
    using DisplayableItemLayer::DisplayableItemLayer;
    void Init(const Ref<OrderedAttachPanel>& panel, int count);

private:
    AUTHORED_REF(TextItem, countText);
};

/// The name, abbreviation and colour of the item's parallel.
class DisplayableItemParallelLayer : public DisplayableItemLayer {
    Q_OBJECT
    QML_ELEMENT

public:
    using DisplayableItemLayer::DisplayableItemLayer;
    void Init(const Ref<OrderedAttachPanel>& panel,
              const std::shared_ptr<const Collectibles::ParallelModel>& parallel);
    /// An item without a parallel shows none, rather than the one a pooled layer last showed.
    bool ShouldBeVisible() const override { return hasParallel && DisplayableItemLayer::ShouldBeVisible(); }

private:
    bool hasParallel = false;
    AUTHORED_LIST(TextItem, nameText);
    AUTHORED_LIST(TextItem, abbreviatedText);
    AUTHORED_LIST(Graphic, graphics);
};

/// The upgrade badge of an upgradable card; it tells the controller when it is switched and shown.
class DisplayableItemUpgradeLayer : public DisplayableItemLayer {
    Q_OBJECT
    QML_ELEMENT

public:
    using DisplayableItemLayer::DisplayableItemLayer;
    using Callback = OwnedCallback<bool>;

    void Init(const Ref<OrderedAttachPanel>& panel,
              const std::shared_ptr<const Collectibles::CollectibleModel>& card, Callback onChangeEnable,
              Callback onChangeVisibility);
    bool ShouldBeVisible() const override { return isUpgradable && DisplayableItemLayer::ShouldBeVisible(); }
    void ChangeEnableComplete(bool isEnabled) override;
    void ChangeVisibilityComplete(bool isVisible) override;
    void Cleanup() override;

private:
    AUTHORED_REQUIRED(Collectibles::UpgradableBadgePanel, badgePanel);
    bool isUpgradable = false;
    Callback onChangeEnable;
    Callback onChangeVisibility;
};

} // namespace Vexlin::DisplayableItems
