#pragma once

#include <QString>

class QQuickWindow;

namespace Vexlin::Bench {

/// What the window's items paint over its pixels as they stand: the area of every item that draws, inside
/// the window and the items that clip it, as a multiple of the window's, how much of it an opaque item drawn
/// over it hides, and the kinds of item that paint the most, each with how many there are, whether all of
/// them paint opaque, and how many windows they fill and have hidden. An item that draws through a layer of
/// its own counts for the layer that it fills, and the layer's picture counts again where it is drawn.
QString DescribePainting(const QQuickWindow* window);

} // namespace Vexlin::Bench
