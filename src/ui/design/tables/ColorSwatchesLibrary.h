#pragma once

#include "engine/text/Color.h"

#include <QList>

namespace Vexlin {

/// A named colour. Its name alone is its identity.
struct ColorSwatch {
    QString name;
    Color color = Color::White();
    QString guid;

    bool operator==(const ColorSwatch& other) const { return name == other.name; }
};

/// Named colours that designers keep beside the tables.
struct ColorSwatchesLibrary {
    QList<ColorSwatch> swatches;
};

} // namespace Vexlin
