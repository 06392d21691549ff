/*
 * Keeps a group's children sized and placed, with one pass for however many changes came before
 * it. Changes to the group, its children or their `Layout` wishes end in `SetDirty`, which asks Qt
 * for a polish; `updatePolish` then collects the children and has the subclass measure and arrange
 * the widths before the heights. What a pass gives a child is noted in `overrides`, so that the
 * next one can tell the child's own size from the group's. `inPass` keeps a pass from answering
 * the resize signals that it causes itself.
 */
#include "engine/geometry/LayoutGroup.h"

#include "engine/geometry/ItemAxes.h"
#include "engine/geometry/LayoutRebuilder.h"
#include "engine/geometry/QtAnchors.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <private/qquickitem_p.h>
#include <private/qquicklayout_p.h>

namespace Vexlin {
namespace {

// Tells a size that was assigned from one that merely follows the implicit size.
bool HasExplicitSize(const QQuickItem* item, Axis axis) {
    const QQuickItemPrivate* state = QQuickItemPrivate::get(item);
    return axis == Axis::Horizontal ? state->widthValid() : state->heightValid();
}

// The share of the free room that goes before the content. `AlignRight | AlignVCenter` gives 1
// across the width and 0.5 down the height. An alignment that says nothing about the axis gives no
// value, which callers must be able to tell from 0, the start.
std::optional<float> ShareFor(Qt::Alignment alignment, Axis axis) {
    const bool horizontal = axis == Axis::Horizontal;
    if (alignment.testFlag(horizontal ? Qt::AlignRight : Qt::AlignBottom)) {
        return 1;
    }
    if (alignment.testFlag(horizontal ? Qt::AlignHCenter : Qt::AlignVCenter)) {
        return 0.5F;
    }
    return alignment.testFlag(horizontal ? Qt::AlignLeft : Qt::AlignTop) ? std::optional(0.0F) : std::nullopt;
}

} // namespace

/// Hears of the changes to a child for which Qt has no signal.
class LayoutGroup::ChildListener final : public QQuickItemChangeListener {
public:
    // Qt finds a listener to remove by its mask as well as its address, so `Watch` and `Forget`
    // must both pass this one.
    static constexpr auto Changes = QQuickItemPrivate::SiblingOrder | QQuickItemPrivate::Visibility;

    explicit ChildListener(LayoutGroup& group) : group(group) {}

    void itemSiblingOrderChanged(QQuickItem*) override { group.SetDirty(); }
    void itemVisibilityChanged(QQuickItem*) override { group.SetDirty(); }

private:
    LayoutGroup& group;
};

/// Hears objects come to the children of groups, on the way to a child's first `Layout` wishes, which a
/// script makes without a word to the group. Such an object is not whole as it comes, so what it is waits
/// for `HearLateWishes`.
class LayoutGroup::LateWishesWatch final : public QObject {
public:
    static void Install() {
        // A single filter serves all groups. It belongs to the application object, which must
        // exist before the first group does; the pointer turns null when that object deletes it.
        static QPointer<LateWishesWatch> instance;
        if (!instance) {
            instance = new LateWishesWatch(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(instance);
        }
    }

    static std::vector<QPointer<LayoutGroup>>& Noted() {
        // Weak pointers, since a group may be destroyed between being noted and being looked at.
        static std::vector<QPointer<LayoutGroup>> groups;
        return groups;
    }

private:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        // An attached object is a plain QObject child of its item, so new child items are passed
        // over here, as are children of objects that are not items.
        if (event->type() != QEvent::ChildAdded || !watched->isQuickItemType() ||
            static_cast<QChildEvent*>(event)->child()->isQuickItemType()) {
            return false;
        }
        auto* const group = qobject_cast<LayoutGroup*>(static_cast<QQuickItem*>(watched)->parentItem());
        // The flag lets a group into the list once, until `HearLateWishes` clears it.
        if (group && !std::exchange(group->mayHaveLateWishes, true)) {
            Noted().emplace_back(group);
        }
        // The event is merely observed; returning true would keep it from the object it was sent
        // to.
        return false;
    }
};

LayoutGroup::LayoutGroup(QQuickItem* parent)
    : UiElement(parent), childListener(std::make_unique<ChildListener>(*this)) {
    LateWishesWatch::Install();
    for (const auto signal : {&LayoutGroup::paddingChanged, &LayoutGroup::childAlignmentChanged}) {
        connect(this, signal, this, &LayoutGroup::SetDirty);
    }
}

LayoutGroup::~LayoutGroup() {
    // Qt detaches the children after this class is gone, and they report it.
    for (QQuickItem* child : childItems()) {
        // The child holds a bare pointer to `childListener`, which is freed with this class's
        // members, so it must be taken back first.
        Forget(child);
    }
}

void LayoutGroup::SetSide(std::optional<float>& side, float value) {
    // An unset side differs from every value, so setting a side to 0 counts as a change even when
    // nothing was set before: with a padding of 8, the left side then becomes 0 and the others
    // stay at 8.
    if (std::exchange(side, value) != value) {
        Q_EMIT paddingChanged();
    }
}

void LayoutGroup::SetDirty() {
    polish();
}

LayoutSizes LayoutGroup::SizesOf(const QQuickItem* item, Axis axis) {
    return SizesOf(item, axis, LayoutElement::WishesOf(item, axis));
}

LayoutSizes LayoutGroup::SizesOf(const QQuickItem* item, Axis axis, const LayoutSizes& wishes) {
    // A nested group's flexibility comes from its last pass, so it has to settle before its parent
    // measures it.
    const auto* group = qobject_cast<const LayoutGroup*>(item);
    const LayoutSizes inner = group ? group->Sizes(axis) : LayoutSizes{};

    LayoutSizes result;
    result.min = std::max(wishes.min, 0.0F);
    result.flexible = wishes.flexible >= 0 ? wishes.flexible : inner.flexible;
    // The preferred size never falls below the minimum: a minimum of 80 with a preferred wish of
    // 50 gives 80.
    result.preferred =
        std::max(result.min, wishes.preferred >= 0 ? wishes.preferred : NaturalSize(item, axis));
    // Without a minimum wish, an inflexible item may not be squeezed: a natural size of 100 gives
    // a minimum of 100. A flexible one keeps a minimum of 0 and can shrink.
    if (wishes.min < 0 && result.flexible == 0) {
        result.min = result.preferred;
    }
    return result;
}

float LayoutGroup::NaturalSize(const QQuickItem* item, Axis axis) {
    const auto size = static_cast<float>(ItemSize(item, axis));
    const auto* group = qobject_cast<const LayoutGroup*>(item->parentItem());
    if (!group) {
        return size;
    }
    const auto& sized = group->overrides[std::size_t(axis)];
    const auto found = sized.find(item);
    // A size that differs from the one given was set by something else since, so it is the child's
    // own choice. Were the given size taken as natural, a child of 40 stretched to 100 would ask
    // for 100 from then on and never shrink back.
    if (found == sized.end() || found->given != size) {
        return size;
    }
    // A child that had no size of its own answers with its present implicit size, so that new
    // content counts at the next pass.
    return found->own.value_or(static_cast<float>(ItemImplicitSize(item, axis)));
}

bool LayoutGroup::IsArranged(QQuickItem* item) {
    const QQuickItem* parent = item->parentItem();
    if (const auto* group = qobject_cast<const LayoutGroup*>(parent)) {
        const LayoutElement* element = LayoutElement::On(item);
        // A disabled group runs no passes, so its children count as placed by nobody.
        return group->IsEnabled() && !(element && element->IgnoreLayout()) && !QtAnchors::HoldsBothAxes(item);
    }
    return parent && (parent->inherits("QQuickLayout") || parent->inherits("QQuickBasePositioner"));
}

void LayoutGroup::HearLateWishes() {
    // The list is emptied before the loop, so groups noted while it runs wait for the next call.
    for (const QPointer<LayoutGroup>& group : std::exchange(LateWishesWatch::Noted(), {})) {
        if (!group) {
            continue;
        }
        // Cleared whatever the outcome, or the filter would never note this group again.
        group->mayHaveLateWishes = false;
        // A group that waits for its pass hears its children's wishes there.
        if (!QQuickItemPrivate::get(group)->polishScheduled && group->HasUnheardWishes()) {
            group->SetDirty();
        }
    }
}

void LayoutGroup::SetChildAlongAxis(QQuickItem* child, Axis axis, float position, float size) {
    const auto current = static_cast<float>(ItemSize(child, axis));
    if (size != current) {
        auto& sized = overrides[std::size_t(axis)];
        // The child's own size is noted anew only when it no longer has the size last given. Given
        // 100 after choosing 40, it keeps 40 on record through later passes; if a script then sets
        // 60, 60 replaces it.
        if (!sized.contains(child) || sized[child].given != current) {
            // Must be read before `SetItemSize`, which makes the size explicit.
            sized[child].own = HasExplicitSize(child, axis) ? std::optional(current) : std::nullopt;
        }
        sized[child].given = size;
        SetItemSize(child, axis, size);
    }
    SetItemPosition(child, axis, position);
}

float LayoutGroup::Length(Axis axis) const {
    return static_cast<float>(ItemSize(this, axis));
}

float LayoutGroup::StartPadding(Axis axis) const {
    return axis == Axis::Horizontal ? LeftPadding() : TopPadding();
}

float LayoutGroup::TotalPadding(Axis axis) const {
    return StartPadding(axis) + (axis == Axis::Horizontal ? RightPadding() : BottomPadding());
}

float LayoutGroup::AlignmentOn(Axis axis) const {
    // A child alignment with no flag for this axis means the start.
    return ShareFor(ChildAlignment(), axis).value_or(0);
}

std::optional<float> LayoutGroup::OwnAlignment(const QQuickItem* child, Axis axis) {
    // No value when the child has no `Layout` wishes or they name no alignment on this axis; the
    // caller then falls back on the group's.
    const QQuickLayoutAttached* wishes = LayoutElement::QtWishesOf(child);
    return wishes ? ShareFor(wishes->alignment(), axis) : std::nullopt;
}

float LayoutGroup::StartOffset(Axis axis, float contentLength) const {
    // In a length of 200 with 10 of padding at each end, centred content of 100 starts at 10 + 80
    // * 0.5 = 50. Content longer than the room makes the difference negative, so centred content
    // then sticks out equally at both ends.
    return StartPadding(axis) + (Length(axis) - TotalPadding(axis) - contentLength) * AlignmentOn(axis);
}

void LayoutGroup::OnEnable() {
    SetDirty();
}

void LayoutGroup::OnDimensionsChange() {
    // Not `SetDirty`, because a pass can resize the group through its implicit size and must not
    // ask for another pass by that.
    OnChildChanged();
}

void LayoutGroup::componentComplete() {
    UiElement::componentComplete();
    // `updatePolish` drops requests that come before completion, so one is made here.
    SetDirty();
}

void LayoutGroup::itemChange(ItemChange change, const ItemChangeData& data) {
    UiElement::itemChange(change, data);
    if (change == ItemChildAddedChange) {
        Watch(data.item);
        SetDirty();
    } else if (change == ItemChildRemovedChange) {
        Forget(data.item);
        SetDirty();
    }
}

void LayoutGroup::updatePolish() {
    // Nothing is remembered of a request dropped here; `OnEnable` and `componentComplete` ask
    // again when their condition is met.
    if (!IsEnabled() || !isComponentComplete() || inPass) {
        return;
    }
    const QScopedValueRollback guard(inPass, true);
    Guarded([this] {
        CollectChildren();
        RunPass();
        // Now and then a width follows from a height, as that of a square in a row does.
        if (Measure(Axis::Horizontal).preferred != Sizes(Axis::Horizontal).preferred) {
            // Done once at most, so sizes that keep chasing each other cannot hold the pass in a
            // loop.
            RunPass();
        }
    });
}

bool LayoutGroup::TakesPart(QQuickItem* child) {
    const QQuickItemPrivate* state = QQuickItemPrivate::get(child);
    // The child's own visible flag counts, not whether it shows on screen, so a group inside a
    // hidden parent can still be measured.
    return state->explicitVisible && !state->isTransparentForPositioner() && IsArranged(child);
}

void LayoutGroup::Watch(QQuickItem* child) {
    // Every connection made here has this group as receiver, which is how `Forget` can drop them
    // with one call.
    for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged,
                              &QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged}) {
        connect(child, signal, this, &LayoutGroup::OnChildChanged);
    }
    QQuickItemPrivate::get(child)->addItemChangeListener(childListener.get(), ChildListener::Changes);
}

void LayoutGroup::Forget(QQuickItem* child) {
    child->disconnect(this);
    QQuickItemPrivate::get(child)->removeItemChangeListener(childListener.get(), ChildListener::Changes);
    for (auto& sized : overrides) {
        // The keys are bare pointers: an entry left behind could be taken for that of a new item
        // at the same address.
        sized.remove(child);
    }
}

void LayoutGroup::CollectChildren() {
    // Rebuilt for each pass, in the order of the child items, which is the order they are laid out
    // in.
    laidOut.clear();
    std::ranges::copy_if(childItems(), std::back_inserter(laidOut), TakesPart);
    for (const QQuickItem* child : laidOut) {
        if (QQuickLayoutAttached* wishes = LayoutElement::QtWishesOf(child)) {
            HearWishes(wishes);
        }
    }
}

void LayoutGroup::HearWishes(QQuickLayoutAttached* wishes) {
    // Every pass asks again; a connection that is already made stays until the wishes or the group end.
    if (std::ranges::find(heardWishes, wishes, &QPointer<QQuickLayoutAttached>::data) != heardWishes.end()) {
        return;
    }
    // Wishes that have been destroyed are cleared out as new ones come, so the list does not grow
    // with every child that passes through.
    std::erase_if(heardWishes, [](const QPointer<QQuickLayoutAttached>& heard) { return heard.isNull(); });
    heardWishes.emplace_back(wishes);
    // Every wish that a pass reads, the child's own alignment among them, so that a change of any of them
    // lays the group out again.
    for (const auto changed :
         {&QQuickLayoutAttached::minimumWidthChanged, &QQuickLayoutAttached::preferredWidthChanged,
          &QQuickLayoutAttached::fillWidthChanged, &QQuickLayoutAttached::minimumHeightChanged,
          &QQuickLayoutAttached::preferredHeightChanged, &QQuickLayoutAttached::fillHeightChanged,
          &QQuickLayoutAttached::alignmentChanged}) {
        connect(wishes, changed, this, &LayoutGroup::OnChildChanged, Qt::UniqueConnection);
    }
}

bool LayoutGroup::HasUnheardWishes() const {
    return std::ranges::any_of(childItems(), [this](QQuickItem* child) {
        // Wishes of a child that takes no part are skipped; `CollectChildren` hears them in the
        // first pass that includes it.
        QQuickLayoutAttached* const wishes = TakesPart(child) ? LayoutElement::QtWishesOf(child) : nullptr;
        return wishes && std::ranges::find(heardWishes, wishes, &QPointer<QQuickLayoutAttached>::data) ==
                             heardWishes.end();
    });
}

void LayoutGroup::RunPass() {
    for (const Axis axis : BothAxes) {
        // Heights depend on widths (text wraps), so the children settle before each measurement.
        std::ranges::for_each(laidOut, LayoutRebuilder::Settle);
        sizes[std::size_t(axis)] = Measure(axis);
        // Has to come before `Arrange`: a group with no size of its own takes on this implicit
        // size, and `Arrange` reads the result through `Length`.
        SetItemImplicitSize(this, axis, Sizes(axis).preferred);
        Arrange(axis);
    }
    // Arranging the heights may have left the children with layout of their own to do.
    std::ranges::for_each(laidOut, LayoutRebuilder::Settle);
}

void LayoutGroup::OnChildChanged() {
    // The pass resizes children, and their signals arrive here; answering them would ask for a new
    // pass after each one.
    if (!inPass) {
        SetDirty();
    }
}

} // namespace Vexlin
