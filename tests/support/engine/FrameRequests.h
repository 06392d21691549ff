#pragma once

#include "engine/objects/Engine.h"

#include <QEvent>
#include <QQuickWindow>

namespace Vexlin::Testing {

/// Counts the frames that the window asks for, and not those that another window uncovering it causes: the
/// window system has it draw those at once, without a request.
class FrameRequests : public QObject {
public:
    FrameRequests() { Engine::Window()->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::UpdateRequest;
        return false;
    }

    int count = 0;
};

} // namespace Vexlin::Testing
