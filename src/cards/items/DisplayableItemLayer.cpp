/*
 * Decides which widgets of an item's overlay layers are shown, and fills each kind of layer with
 * its content. Each Init ends up in the base Init, which attaches the widgets to the item's panel,
 * switches the layer on and asks for a refresh. A refresh weighs the layer's switches, its look
 * and each group's root objects; while a batch is open it is only noted, and carried out once as
 * the batch ends. Layers serve one item after another, so Cleanup has to run between two Inits: it
 * drops the state and handlers that the next Init does not set itself.
 */
#include "cards/items/DisplayableItemLayer.h"

#include "cards/collectibles/CollectibleModel.h"
#include "cards/views/UpgradableBadgePanel.h"
#include "engine/events/EngineLog.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "ui/utility/UIUtility.h"

#include <QHash>
#include <QScopedValueRollback>

namespace Vexlin::DisplayableItems {

namespace {

// Parts held by an AuthoredRef may be left out of a template, so they are set through these two
// helpers; the required ones are used directly.
void Show(const AuthoredRef<SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void SetText(const AuthoredRef<TextItem>& label, const QString& text) {
    if (label) {
        label->SetText(text);
    }
}

/// A count as the culture on screen writes it. A grid writes one for each card that it builds, and nearly all
/// are small, so those below a thousand, which no grouping or abbreviation changes, are formatted once.
QString CountText(int count) {
    constexpr int Remembered = 1000;
    // 999 is remembered, while 1000 and negative counts are formatted at each call, so the table
    // holds at most a thousand texts per thread.
    if (count < 0 || count >= Remembered) {
        return UIUtility::FormatNumber(count, 0);
    }
    thread_local QLocale formattedIn = QLocale::c();
    thread_local QHash<int, QString> texts;
    // The texts hold for one locale only. After a change of culture they are all dropped, or
    // counts already met would stay in the old digits.
    if (formattedIn != Culture::Current().Locale()) {
        formattedIn = Culture::Current().Locale();
        texts.clear();
    }
    auto found = texts.find(count);
    if (found == texts.end()) {
        found = texts.insert(count, UIUtility::FormatNumber(count, 0));
    }
    return *found;
}

} // namespace

void CollectibleLayerWidgetGroup::SetGroupVisible(LayerConfiguration configuration, bool isVisible) const {
    if (!widget) {
        return;
    }
    // The look is tested first and outranks alwaysVisible: a widget limited to {1} is hidden in
    // the standard look (0) even when it is marked as always visible.
    if (!configurations.isEmpty() && !configurations.contains(static_cast<int>(configuration))) {
        widget->SetActive(false);
        return;
    }
    // An always visible widget shows even while its layer is switched off or restricted, and
    // whatever its root objects do.
    widget->SetActive(alwaysVisible || (isVisible && GetRootObjectsVisible()));
}

bool CollectibleLayerWidgetGroup::GetRootObjectsVisible() const {
    if (rootObjects.Items().isEmpty()) {
        return true;
    }
    // Null entries count as inactive, so a list that holds nothing but nulls hides the widget,
    // unlike an empty list.
    return std::ranges::any_of(rootObjects,
                               [](const Ref<SceneObject>& root) { return root && root->IsActive(); });
}

void DisplayableItemLayer::Init(const Ref<OrderedAttachPanel>& panel) {
    restrictLayer = false;
    for (const Ref<CollectibleLayerWidgetGroup>& group : widgetGroups) {
        if (group && group->widget && panel) {
            panel->Attach(group->widget.Get());
        }
    }
    // Set before the refresh, which reads it through ShouldBeVisible. Inside a batch the refresh
    // waits for the batch's end, but ChangeEnableComplete still runs at once.
    layerIsEnabled = true;
    RefreshWidgetVisibility();
    ChangeEnableComplete(true);
}

void DisplayableItemLayer::EnableLayer(bool isVisible) {
    layerIsEnabled = isVisible;
    RefreshWidgetVisibility();
    ChangeEnableComplete(layerIsEnabled);
}

// Restriction is a second switch beside EnableLayer, and a layer shows only when it is enabled and
// not restricted. Lifting it leaves a disabled layer hidden, and ChangeEnableComplete is not told.
void DisplayableItemLayer::RestrictLayer(bool isRestricted) {
    restrictLayer = isRestricted;
    RefreshWidgetVisibility();
}

void DisplayableItemLayer::SetConfiguration(LayerConfiguration value) {
    configuration = value;
    RefreshWidgetVisibility();
}

DisplayableItemLayer::RefreshBatch::~RefreshBatch() noexcept(false) {
    // Closed first, so that the refreshes below are carried out. In a nested batch they find the
    // outer one open instead and are noted there.
    open = outer;
    // Every layer is let off first: one still owing after a refresh failed would never be noted again.
    const QList<Ref<DisplayableItemLayer>> due = std::exchange(owed, {});
    for (const Ref<DisplayableItemLayer>& layer : due) {
        if (layer) {
            layer->refreshOwed = false;
        }
    }
    // Comparing with the count at construction tells a failure inside this batch from one already
    // unwinding when it was made: 1 against 1 is a normal end, 1 against 0 a failed build.
    const bool unwinding = std::uncaught_exceptions() > failuresBefore;
    for (const Ref<DisplayableItemLayer>& layer : due) {
        if (!layer) {
            continue;
        }
        if (!unwinding) {
            layer->RefreshWidgetVisibility();
            continue;
        }
        // A build that fails leaves its layers as far as it set them up; a second failure here would end the
        // program.
        try {
            layer->RefreshWidgetVisibility();
        } catch (const std::exception& error) {
            EngineLog::Error(Format("A layer could not show its widgets after its item's build failed: {0}",
                                    QString::fromUtf8(error.what())));
        }
    }
}

void DisplayableItemLayer::RefreshWidgetVisibility() {
    if (RefreshBatch* const batch = RefreshBatch::open) {
        // The flag belongs to the layer, not the batch: three requests make one entry, and a layer
        // already owed to an outer batch is not added to an inner one.
        if (!std::exchange(refreshOwed, true)) {
            batch->owed.append(Ref<DisplayableItemLayer>(this));
        }
        return;
    }
    const bool visible = ShouldBeVisible();
    for (const Ref<CollectibleLayerWidgetGroup>& group : widgetGroups) {
        if (group) {
            group->SetGroupVisible(configuration, visible);
        }
    }
    ChangeVisibilityComplete(visible);
}

void DisplayableItemLayer::CleanupInPlace() {
    // The flag makes the virtual Cleanup, overrides included, do everything but move the widgets.
    // The rollback restores it even if Cleanup throws.
    const QScopedValueRollback inPlace(cleaningInPlace, true);
    Cleanup();
}

// Acts on the widgets alone and leaves the layer's switches as they are, so a later refresh can
// show them again. Always visible widgets are hidden too.
void DisplayableItemLayer::HideInPlace() {
    for (const Ref<CollectibleLayerWidgetGroup>& group : widgetGroups) {
        if (group && group->widget) {
            group->widget->SetActive(false);
        }
    }
}

void DisplayableItemLayer::WaitAsSpare() {
    HideInPlace();
    for (const Ref<CollectibleLayerWidgetGroup>& group : widgetGroups) {
        if (group && group->widget) {
            // The result is not needed: the call is made so that the rectangle exists before the
            // widget is attached.
            RectTransform::Of(group->widget.As<QObject>());
        }
    }
}

void DisplayableItemLayer::Cleanup() {
    // The next item must find the layer switched on. The change is reported like any other, so an
    // override that wants no report drops its callback before calling this.
    if (!layerIsEnabled) {
        layerIsEnabled = true;
        RefreshWidgetVisibility();
        ChangeEnableComplete(true);
    }
    if (cleaningInPlace) {
        return;
    }
    // The widgets stand in the item's panel, not under the layer. Without this they would stay
    // behind in the item when the layer goes back to the pool.
    for (const Ref<CollectibleLayerWidgetGroup>& group : widgetGroups) {
        if (group && group->widget) {
            group->widget->Object()->SetParent(Object());
        }
    }
}

void DisplayableItemCountLayer::Init(const Ref<OrderedAttachPanel>& panel, int count, bool showingMyCount) {
    countBackground->SetColor(Color(showingMyCount ? myCountBackgroundColor : otherUserCountBackgroundColor));
    SetText(countText, CountText(count));
    DisplayableItemLayer::Init(panel);
}

void DisplayableItemTypeLayer::Init(const Ref<OrderedAttachPanel>& panel, const LayerTemplateTypes& types) {
    int kind = 0;
    // A mark's place in the list is its kind, so an empty entry still advances the number: the
    // fourth mark answers to kind 3 even if the third is missing.
    for (const Ref<SceneObject>& mark : marks) {
        if (mark) {
            mark->SetActive(types.contains(static_cast<LayerTemplateType>(kind)));
        }
        ++kind;
    }
    DisplayableItemLayer::Init(panel);
}

void DisplayableItemStatusLayer::Init(const Ref<OrderedAttachPanel>& panel, const QString& status) {
    statusView->Init(status);
    DisplayableItemLayer::Init(panel);
}

void DisplayableItemBoostLayer::Init(const Ref<OrderedAttachPanel>& panel, const QString& boost,
                                     const QString& heatIndexId) {
    // Without a lookup function, or for an unknown tier, there is no colour: the badge is hidden
    // and the images keep the colour they had.
    const std::optional<Color> tier = HeatTierColor ? HeatTierColor(heatIndexId) : std::nullopt;
    SetText(boostText, boost + "x");
    Show(heatRooster, tier.has_value());
    if (tier) {
        for (const Ref<Graphic>& image : heatColorImages) {
            if (image) {
                image->SetColor(*tier);
            }
        }
    }
    DisplayableItemLayer::Init(panel);
}

void DisplayableItemBoostLayer::Init(const Ref<OrderedAttachPanel>& panel, double boost,
                                     const QString& heatIndexId) {
    // QString::number writes up to six significant digits without trailing zeros, so 2.0 reads
    // "2x" and 1.5 reads "1.5x".
    Init(panel, QString::number(boost), heatIndexId);
}

void DisplayableItemSelectionLayer::Awake() {
    DisplayableItemLayer::Awake();
    // The buttons are wired once for the layer's whole life, so Cleanup leaves these handlers in
    // place and clears only the layer's own event.
    const auto wire = [this](const AuthoredRef<Button>& button,
                             void (DisplayableItemSelectionLayer::*handler)()) {
        if (button) {
            button->Clicked.Add(this, handler);
        }
    };
    wire(addButton, &DisplayableItemSelectionLayer::Add);
    wire(removeButton, &DisplayableItemSelectionLayer::Remove);
    wire(incrementButton, &DisplayableItemSelectionLayer::OnIncrement);
    wire(decrementButton, &DisplayableItemSelectionLayer::OnDecrement);
}

void DisplayableItemSelectionLayer::Init(const Ref<OrderedAttachPanel>& panel, int newMaxCount,
                                         DisplayableItems::SelectionMode mode) {
    DisplayableItemLayer::Init(panel);
    maxCount = newMaxCount;
    selectionMode = mode;
    UpdateAll();
}

// The visibility refresh comes last, because a widget group may name as its roots the objects that
// the steps before it switch on or off.
void DisplayableItemSelectionLayer::UpdateAll() {
    UpdateCount();
    UpdateBlocked();
    UpdateButtons();
    RefreshWidgetVisibility();
}

void DisplayableItemSelectionLayer::UpdateCount() {
    const bool shown = selectionMode != SelectionMode::Single && currentCount >= 1 && !isBlocked;
    Show(selectionIndicator, shown);
    Show(selectionControls, shown);
    SetText(countText, QString::number(currentCount));
}

void DisplayableItemSelectionLayer::UpdateBlocked() {
    Show(blockedRoot, isBlocked);
}

void DisplayableItemSelectionLayer::UpdateButtons() {
    // With a limit of 3, a count of 2 leaves plus and minus usable, and a count of 3 only minus.
    // With a limit of 0 the add button shows but cannot be pressed.
    const bool mayRaise = !lockIncrement && currentCount < maxCount;
    addButton->SetActive(currentCount == 0 && !isBlocked);
    addButton->SetInteractable(mayRaise);
    removeButton->SetActive(currentCount >= 1 && !isBlocked);
    incrementButton->SetInteractable(mayRaise && !isBlocked);
    decrementButton->SetInteractable(currentCount >= 1 && !isBlocked);
}

// The amount is not limited here, so callers keep the count in range. The controls are updated
// before the event, so its handlers find the layer in its new state.
void DisplayableItemSelectionLayer::ChangeCount(int amount) {
    currentCount += amount;
    UpdateAll();
    OnSelectionChanged.RaiseGuarded(amount, currentCount);
}

void DisplayableItemSelectionLayer::Add() {
    // Brings the count to exactly one: from 0, handlers receive a change of 1 and a count of 1.
    ChangeCount(1 - currentCount);
}

void DisplayableItemSelectionLayer::Remove() {
    // Outside single mode all copies go at once: from 3, handlers receive -3 and 0.
    ChangeCount(selectionMode == SelectionMode::Single ? -1 : -currentCount);
}

void DisplayableItemSelectionLayer::OnIncrement() {
    // Tested again here, since this can be called without the button, whose disabled state would
    // otherwise keep the limit.
    if (!lockIncrement && currentCount < maxCount) {
        ChangeCount(1);
    }
}

void DisplayableItemSelectionLayer::OnDecrement() {
    if (currentCount > 0) {
        ChangeCount(-1);
    }
}

// The count is taken as given, even above the limit: 5 with a limit of 3 reads "5" and merely
// disables plus.
void DisplayableItemSelectionLayer::ForceUpdate(int count, bool lock) {
    currentCount = count;
    lockIncrement = lock;
    UpdateAll();
}

void DisplayableItemSelectionLayer::ForceLockIncrement(bool lock) {
    lockIncrement = lock;
    UpdateAll();
}

void DisplayableItemSelectionLayer::ForceSetBlocked(bool blocked) {
    isBlocked = blocked;
    UpdateAll();
}

// The limit, the mode and a block stay as they are; Cleanup resets those as well.
void DisplayableItemSelectionLayer::ForceReset() {
    currentCount = 0;
    lockIncrement = false;
    UpdateAll();
}

// Init sets neither count, lock nor block, so the values left here are those the next item starts
// with. The controls are not redrawn until Init calls UpdateAll.
void DisplayableItemSelectionLayer::Cleanup() {
    DisplayableItemLayer::Cleanup();
    OnSelectionChanged.Clear();
    lockIncrement = false;
    selectionMode = SelectionMode::Default;
    currentCount = 0;
    maxCount = 0;
    isBlocked = false;
}

void DisplayableItemRemoveLayer::Awake() {
    DisplayableItemLayer::Awake();
    for (const AuthoredRef<Button>* button : {&removeButtonThumb, &removeButtonNormal}) {
        if (*button) {
            (*button)->Clicked.Add(this, &DisplayableItemRemoveLayer::HandleRemove);
        }
    }
}

void DisplayableItemRemoveLayer::Init(const Ref<OrderedAttachPanel>& panel, Templates::TemplateSize size) {
    // Every size other than Normal gets the small button.
    removeButtonNormal->SetActive(size == Templates::TemplateSize::Normal);
    removeButtonThumb->SetActive(size != Templates::TemplateSize::Normal);
    DisplayableItemLayer::Init(panel);
}

void DisplayableItemRemoveLayer::Cleanup() {
    DisplayableItemLayer::Cleanup();
    // The controller adds its handler at each build, so a reused layer would otherwise still hold
    // the one from the build before.
    OnRemove.Clear();
}

void DisplayableItemRestrictedLayer::Init(const Ref<OrderedAttachPanel>& panel, int count) {
    SetText(countText, QString::number(count));
    DisplayableItemLayer::Init(panel);
}

void DisplayableItemParallelLayer::Init(const Ref<OrderedAttachPanel>& panel,
                                        const std::shared_ptr<const Collectibles::ParallelModel>& parallel) {
    // Set before the base Init, whose refresh reads it through ShouldBeVisible.
    hasParallel = parallel != nullptr;
    DisplayableItemLayer::Init(panel);
    // A pooled layer would otherwise show the parallel of the item it last served.
    for (const Ref<TextItem>& label : nameText) {
        if (label) {
            label->SetText(parallel ? parallel->Name() : QString());
        }
    }
    for (const Ref<TextItem>& label : abbreviatedText) {
        if (label) {
            label->SetText(parallel ? parallel->Abbreviation() : QString());
        }
    }
    if (parallel) {
        for (const Ref<Graphic>& graphic : graphics) {
            if (graphic) {
                graphic->SetColor(parallel->GetColor());
            }
        }
    }
}

void DisplayableItemUpgradeLayer::Init(const Ref<OrderedAttachPanel>& panel,
                                       const std::shared_ptr<const Collectibles::CollectibleModel>& card,
                                       Callback enableChanged, Callback visibilityChanged) {
    // A null card, which the controller passes for an item that is not a collectible, counts as
    // not upgradable. This and both callbacks must be set before the base Init, which reports the
    // layer's switch and visibility through them.
    isUpgradable = card && card->IsUpgradable();
    badgePanel->Init(card);
    onChangeEnable = std::move(enableChanged);
    onChangeVisibility = std::move(visibilityChanged);
    DisplayableItemLayer::Init(panel);
}

void DisplayableItemUpgradeLayer::ChangeEnableComplete(bool isEnabled) {
    if (onChangeEnable) {
        onChangeEnable(isEnabled);
    }
}

void DisplayableItemUpgradeLayer::ChangeVisibilityComplete(bool isVisible) {
    if (onChangeVisibility) {
        onChangeVisibility(isVisible);
    }
}

void DisplayableItemUpgradeLayer::Cleanup() {
    // Dropped before the base Cleanup, which may switch the layer back on: the controller would be
    // told, and would give the item being cleaned the slab look.
    onChangeEnable = {};
    DisplayableItemLayer::Cleanup();
}

} // namespace Vexlin::DisplayableItems
