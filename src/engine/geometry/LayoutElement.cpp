/*
 * Carries an item's size wishes to whatever lays it out. Layout code can ask through WishesOf,
 * which falls back on Qt's attached layout properties when the item has no enabled element. In the
 * other direction, Publish pushes the element's wishes to a parent Qt layout and into the item's
 * implicit size, then marks a parent LayoutGroup dirty. Each change of a field, and switching the
 * element on or off, publishes again.
 */
#include "engine/geometry/LayoutElement.h"

#include "engine/geometry/ItemAxes.h"
#include "engine/geometry/LayoutGroup.h"

#include <QtQml/qqml.h>
#include <private/qquicklayout_p.h>

namespace Vexlin {
namespace {

// Any negative wish counts as none. Zero is a real wish: a flexible size of 0 asks not to be
// stretched.
constexpr float Unset = -1;

struct QtNames {
    const char* min;
    const char* preferred;
    const char* fill;
};

QtNames NamesFor(Axis axis) {
    return axis == Axis::Horizontal ? QtNames{"minimumWidth", "preferredWidth", "fillWidth"}
                                    : QtNames{"minimumHeight", "preferredHeight", "fillHeight"};
}

/// Qt's layouts live in a plug-in, so their base class is found by its name.
const QMetaObject* QtLayoutClassOf(const QQuickItem* item) {
    const QMetaObject* type = item ? item->metaObject() : nullptr;
    // The walk goes from the item's own class up to the base and ends in null when the item is no
    // Qt layout.
    while (type && qstrcmp(type->className(), "QQuickLayout") != 0) {
        type = type->superClass();
    }
    return type;
}

} // namespace

LayoutElement::LayoutElement(QObject* parent) : Component(parent) {
    for (const auto signal : {&LayoutElement::minWidthChanged, &LayoutElement::minHeightChanged,
                              &LayoutElement::preferredWidthChanged, &LayoutElement::preferredHeightChanged,
                              &LayoutElement::flexibleWidthChanged, &LayoutElement::flexibleHeightChanged,
                              &LayoutElement::ignoreLayoutChanged}) {
        connect(this, signal, this, &LayoutElement::Publish);
    }
}

LayoutElement* LayoutElement::On(const QQuickItem* item) {
    // Asked at every arrangement and attach, and most of an item's children are items, which an element
    // never is: those are passed over without a look at their class.
    for (QObject* child : item->children()) {
        if (child->isQuickItemType()) {
            continue;
        }
        if (auto* element = qobject_cast<LayoutElement*>(child)) {
            // A disabled element ends the search, so the item is treated as having none.
            return element->IsEnabled() ? element : nullptr;
        }
    }
    return nullptr;
}

LayoutSizes LayoutElement::WishesOf(const QQuickItem* item, Axis axis) {
    // An enabled element replaces Qt's wishes as a whole: a field it leaves unset is not filled in
    // from them.
    if (const LayoutElement* element = On(item)) {
        return element->Wishes(axis);
    }
    const QQuickLayoutAttached* attached = QtWishesOf(item);
    if (!attached) {
        return {Unset, Unset, Unset};
    }
    const bool horizontal = axis == Axis::Horizontal;
    const auto min = static_cast<float>(horizontal ? attached->minimumWidth() : attached->minimumHeight());
    const auto preferred =
        static_cast<float>(horizontal ? attached->preferredWidth() : attached->preferredHeight());
    const bool fills = horizontal ? attached->fillWidth() : attached->fillHeight();
    // Qt reports a minimum of 0 and a fill of false when nothing was set, so both are read as no
    // wish. Its preferred size is already negative when unset.
    return {min > 0 ? min : Unset, preferred, fills ? 1 : Unset};
}

QQuickLayoutAttached* LayoutElement::QtWishesOf(const QQuickItem* item) {
    // Asked several times for each child at every pass: the item's children that are items, most of them,
    // are passed over without a look at their class.
    for (QObject* child : item->children()) {
        if (child->isQuickItemType()) {
            continue;
        }
        if (auto* wishes = qobject_cast<QQuickLayoutAttached*>(child)) {
            return wishes;
        }
    }
    return nullptr;
}

void LayoutElement::OnEnable() {
    Publish();
}

void LayoutElement::OnDisable() {
    // While the element itself is still enabled its wishes stand, so there is nothing to withdraw.
    if (!IsEnabled()) {
        Publish();
    }
}

LayoutSizes LayoutElement::Wishes(Axis axis) const {
    return axis == Axis::Horizontal ? LayoutSizes{MinWidth(), PreferredWidth(), FlexibleWidth()}
                                    : LayoutSizes{MinHeight(), PreferredHeight(), FlexibleHeight()};
}

void LayoutElement::Publish() {
    for (const Axis axis : BothAxes) {
        const LayoutSizes wishes = IsEnabled() ? Wishes(axis) : LayoutSizes{Unset, Unset, Unset};
        PublishToQtLayout(axis, wishes);
        PublishAsImplicitSize(axis, wishes);
    }
    // The group is told even when no size changed, as `ignoreLayout` is not among the wishes
    // published above.
    if (auto* group = qobject_cast<LayoutGroup*>(Item()->parentItem())) {
        group->SetDirty();
    }
}

void LayoutElement::PublishToQtLayout(Axis axis, const LayoutSizes& wishes) {
    const QMetaObject* layoutClass = QtLayoutClassOf(Item()->parentItem());
    if (!layoutClass) {
        return;
    }
    // This creates the attached object if the item has none yet.
    QObject* attached =
        qmlAttachedPropertiesObject(Item(), qmlAttachedPropertiesFunction(nullptr, layoutClass));
    const QtNames names = NamesFor(axis);
    // An unset wish leaves the attached property as it is, including a value that QML gave it
    // directly.
    if (wishes.min >= 0) {
        attached->setProperty(names.min, wishes.min);
    }
    if (wishes.preferred >= 0) {
        attached->setProperty(names.preferred, wishes.preferred);
    }
    if (wishes.flexible >= 0) {
        // Qt's fill is only on or off, so a flexible size of 2 becomes true just as 1 does, and 0
        // writes false.
        attached->setProperty(names.fill, wishes.flexible > 0);
    }
}

void LayoutElement::PublishAsImplicitSize(Axis axis, const LayoutSizes& wishes) {
    // The implicit size is replaced only while it still equals the one last given here. If 100 was
    // given and the item's content has since made it 73, the content's value is kept.
    if (static_cast<float>(ItemImplicitSize(Item(), axis)) == givenImplicitSize[axis]) {
        // The larger of minimum and preferred wins, so 40 and 100 give 100, and two unset wishes
        // give 0. It is remembered before it is set because the setter signals at once, and a
        // handler that leads back here must find the two equal.
        givenImplicitSize[axis] = std::max({wishes.min, wishes.preferred, 0.0F});
        SetItemImplicitSize(Item(), axis, givenImplicitSize[axis]);
    }
}

} // namespace Vexlin
