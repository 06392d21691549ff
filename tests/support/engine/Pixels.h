#pragma once

#include "engine/objects/Engine.h"
#include "engine/text/Color.h"

#include <QImage>
#include <QQuickItem>
#include <gmock/gmock.h>

namespace Vexlin::Testing {

/// The colour in a picture of the window, at a point of the stage (canvas units from the top left).
inline QColor ColorAt(const QImage& picture, QPointF onStage) {
    return picture.pixelColor(Engine::Stage()->mapToScene(onStage).toPoint());
}

/// Matches a colour that is close to the named one, such as "red" or "#808000".
MATCHER_P(LooksLike, name, "") {
    constexpr int Tolerance = 12;
    const QColor actual = arg;
    const QColor expected(name);
    *result_listener << "which is " << actual.name().toStdString();
    return std::max({std::abs(actual.red() - expected.red()), std::abs(actual.green() - expected.green()),
                     std::abs(actual.blue() - expected.blue())}) <= Tolerance;
}

} // namespace Vexlin::Testing
