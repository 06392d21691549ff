#include "engine/geometry/LayoutElement.h"

#include "engine/geometry/ItemAxes.h"
#include "engine/geometry/LayoutGroup.h"

#include <QMetaProperty>
#include <QtQml/qqml.h>

#include <array>

namespace Vexlin {
namespace {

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
            return element->IsEnabled() ? element : nullptr;
        }
    }
    return nullptr;
}

LayoutSizes LayoutElement::WishesOf(const QQuickItem* item, Axis axis) {
    if (const LayoutElement* element = On(item)) {
        return element->Wishes(axis);
    }
    const QObject* attached = QtWishesOf(item);
    if (!attached) {
        return {Unset, Unset, Unset};
    }
    const QtNames names = NamesFor(axis);
    const float min = ReadQtWish(attached, names.min).toFloat();
    return {min > 0 ? min : Unset, ReadQtWish(attached, names.preferred).toFloat(),
            ReadQtWish(attached, names.fill).toBool() ? 1 : Unset};
}

QObject* LayoutElement::QtWishesOf(const QQuickItem* item) {
    // Asked several times for each child at every pass: the item's children that are items, most of them,
    // are passed over without a climb of their class's ancestry by name, since the wishes never are one.
    const auto found = std::ranges::find_if(item->children(), [](const QObject* child) {
        return !child->isQuickItemType() && child->inherits("QQuickLayoutAttached");
    });
    return found == item->children().end() ? nullptr : *found;
}

QVariant LayoutElement::ReadQtWish(const QObject* wishes, const char* name) {
    struct Known {
        const QMetaObject* kind = nullptr;
        const char* name = nullptr;
        int index = -1;
    };
    // Room for each name that the groups read: three wishes on each axis, and the alignment.
    static thread_local std::array<Known, 8> known;
    const QMetaObject* kind = wishes->metaObject();
    for (Known& entry : known) {
        if (entry.name == name || !entry.name) {
            if (entry.kind != kind) {
                entry = {kind, name, kind->indexOfProperty(name)};
            }
            return entry.index < 0 ? wishes->property(name) : kind->property(entry.index).read(wishes);
        }
    }
    return wishes->property(name);
}

void LayoutElement::OnEnable() {
    Publish();
}

void LayoutElement::OnDisable() {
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
    if (auto* group = qobject_cast<LayoutGroup*>(Item()->parentItem())) {
        group->SetDirty();
    }
}

void LayoutElement::PublishToQtLayout(Axis axis, const LayoutSizes& wishes) {
    const QMetaObject* layoutClass = QtLayoutClassOf(Item()->parentItem());
    if (!layoutClass) {
        return;
    }
    QObject* attached =
        qmlAttachedPropertiesObject(Item(), qmlAttachedPropertiesFunction(nullptr, layoutClass));
    const QtNames names = NamesFor(axis);
    if (wishes.min >= 0) {
        attached->setProperty(names.min, wishes.min);
    }
    if (wishes.preferred >= 0) {
        attached->setProperty(names.preferred, wishes.preferred);
    }
    if (wishes.flexible >= 0) {
        attached->setProperty(names.fill, wishes.flexible > 0);
    }
}

void LayoutElement::PublishAsImplicitSize(Axis axis, const LayoutSizes& wishes) {
    if (static_cast<float>(ItemImplicitSize(Item(), axis)) == givenImplicitSize[axis]) {
        givenImplicitSize[axis] = std::max({wishes.min, wishes.preferred, 0.0F});
        SetItemImplicitSize(Item(), axis, givenImplicitSize[axis]);
    }
}

} // namespace Vexlin
