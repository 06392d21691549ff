#pragma once

#include "engine/text/Color.h"

#include <QList>
#include <QVariant>

namespace Vexlin {

/// Colours spread evenly from 0 to 1. QML writes one colour, or a list of them.
struct ColorGradient {
    QList<Color> colors;

    ColorGradient(Color color = Color::White()) : colors{color} {}
    ColorGradient(std::initializer_list<Color> colors) : colors(colors) {}

    static ColorGradient FromVariant(const QVariant& authored);
    QVariant ToVariant() const;

    /// White when there are no colours.
    Color Evaluate(float place) const;
};

} // namespace Vexlin
