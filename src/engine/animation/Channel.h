#pragma once

#include "engine/animation/Ease.h"

#include <QQmlProperty>
#include <QVariantList>

namespace Vexlin {

/// One property and the values that it passes through. Numbers, colours and vectors blend; anything else
/// jumps.
class Channel {
public:
    /// `keys` is a list of values, or a single one to move to from the present value. `times` places them
    /// between 0 and 1; they are spaced evenly unless there is a time for each.
    Channel(const QQmlProperty& property, const QVariant& keys, const QList<qreal>& times, Ease::Type ease);

    const QQmlProperty& Property() const { return property; }
    void Sample(float time) const;

    /// Writes a value and leaves the property's binding in place, as Qt's own animations do.
    static void Write(const QQmlProperty& property, const QVariant& value);

private:
    QQmlProperty property;
    QVariantList values;
    QList<qreal> times;
    Ease::Type ease;
};

} // namespace Vexlin
