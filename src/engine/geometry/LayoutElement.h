#pragma once

#include "engine/geometry/Vector2.h"
#include "engine/objects/Component.h"

class QQuickLayoutAttached;

namespace Vexlin {

/// What an item asks of a layout along one axis.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    /// Its share of the room that is left over; 0 takes none.
    float flexible = 0;
};

/// Layout wishes that code can change. They hold in the toolkit's layout groups and in Qt's layouts, and
/// elsewhere they become the implicit size of an object that has none. A negative value leaves that wish
/// unset.
class LayoutElement : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    OBSERVABLE(float, minWidth, MinWidth, -1);
    OBSERVABLE(float, minHeight, MinHeight, -1);
    OBSERVABLE(float, preferredWidth, PreferredWidth, -1);
    OBSERVABLE(float, preferredHeight, PreferredHeight, -1);
    OBSERVABLE(float, flexibleWidth, FlexibleWidth, -1);
    OBSERVABLE(float, flexibleHeight, FlexibleHeight, -1);
    /// Keeps the object out of the layout group that holds it: a background, say.
    OBSERVABLE(bool, ignoreLayout, IgnoreLayout, false);

    explicit LayoutElement(QObject* parent = nullptr);

    /// The enabled element on `item`; null when it has none.
    static LayoutElement* On(const QQuickItem* item);

    /// The wishes of `item`, from its element or else from Qt's attached `Layout`. Unset ones are negative.
    static LayoutSizes WishesOf(const QQuickItem* item, Axis axis);

    /// The object that holds the `Layout.*` properties of `item`; null when none was ever set. A pass reads
    /// each child's at every measurement, so its wishes are read through Qt's own accessors, not by name.
    static QQuickLayoutAttached* QtWishesOf(const QQuickItem* item);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LayoutSizes Wishes(Axis axis) const;
    void Publish();
    void PublishToQtLayout(Axis axis, const LayoutSizes& wishes);
    void PublishAsImplicitSize(Axis axis, const LayoutSizes& wishes);

    Vector2 givenImplicitSize;
};

} // namespace Vexlin
