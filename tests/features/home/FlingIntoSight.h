#pragma once

#include "engine/controls/ScrollRect.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

namespace Vexlin::Testing {

/// Flings `list` down by more than a held-back view's reach a frame, so that `item` comes from beyond that
/// reach into sight within one frame, and calls `inSight` with the first frame that shows it. Whether it came
/// into sight within ten frames.
inline bool FlingIntoSight(ScrollRect& list, QQuickItem* item, const std::function<void()>& stepFrame,
                           const std::function<void(int frame)>& inSight) {
    list.SetVelocity({0, 60000});
    const QRectF window(0, 0, item->window()->width(), item->window()->height());
    for (int frame = 0; frame < 10; ++frame) {
        stepFrame();
        if (item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).intersects(window)) {
            inSight(frame);
            return true;
        }
    }
    return false;
}

} // namespace Vexlin::Testing
