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

/// The largest difference of one channel between two pictures of one size.
inline int LargestDifference(const QImage& first, const QImage& second) {
    int largest = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QColor a = first.pixelColor(x, y);
            const QColor b = second.pixelColor(x, y);
            largest = std::max({largest, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                std::abs(a.blue() - b.blue())});
        }
    }
    return largest;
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
