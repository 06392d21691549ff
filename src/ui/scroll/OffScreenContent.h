#pragma once

#include "engine/events/Event.h"

class QQuickItem;

namespace Vexlin {

/// Lets a view leave what lies far off screen unbuilt until a scroll brings it near, as long as nothing looks
/// for an item by what it is rather than by where it shows: a guide pointing at its step's target, or a
/// screen reader going through the screen. Views that hold something back ask `MayWait` as they lay out, and
/// build it at once when `Needed` is raised.
struct OffScreenContent {
    /// Whether a view may still leave what lies off screen unbuilt.
    static bool MayWait();

    /// Whether `item` shows on its window, or lies near enough to that the first stretch of a scroll brings
    /// it in, where the layout that is due puts it: that layout runs now, so that a layout that moves it far
    /// (something above it shrinking or hiding) cannot leave it unbuilt for a frame. One on no window may
    /// show anywhere once it has one, and so may one that no layout has sized yet.
    static bool NearScreen(QQuickItem* item);

    /// Whether `item` lies below its window, beyond the reach that `NearScreen` gives. Something that grows
    /// there moves nothing in view, where growing above the window would push what shows down.
    static bool BelowReach(QQuickItem* item);

    /// Whoever is about to look for items wherever they lie calls it first: every view builds what it holds
    /// back, as if it were on screen.
    static void BuildAll() { Needed.Raise(); }

    /// Raised by `BuildAll`.
    static inline Event<> Needed;
};

} // namespace Vexlin
