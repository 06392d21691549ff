#pragma once

#include "engine/objects/Ref.h"

#include <QColor>
#include <QString>

namespace Vexlin {
class SceneObject;
}

namespace Vexlin::Arcade {

/// The full-screen blocker of an arcade view: it tells the app when it changes, but for its first setting,
/// and holds the back key while it blocks. A view that goes while it blocks lets everything go.
class ArcadeInputBlocker {
public:
    void Toggle(const Ref<SceneObject>& blocker, bool toggle);
    /// For the view's end: releases what a shown blocker holds.
    void Release(const Ref<SceneObject>& blocker);

    /// "3/5", or "3+1/5" with the earned part in the colour given.
    static QString TicketCountText(int current, int max, int earned, const QColor& earnedColor);

private:
    bool initialized = false;
};

} // namespace Vexlin::Arcade
