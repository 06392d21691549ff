#pragma once

#include "engine/events/Event.h"
#include "engine/time/Seconds.h"

class QQuickWindow;

namespace Vexlin::RendererRenewal {

/// How long a window's renderer lives at least. Qt's renderer keeps the batches of earlier frames to reuse
/// them, each with vertex and index buffers as large as the largest that it ever drew, until the renderer
/// ends: as screens come and go, the buffers only grow. A new renderer batches the scene afresh, at the cost
/// of one slower frame.
constexpr Seconds Lifetime = 60s;

/// Has the next frame of `window` draw with a new renderer, unless its renderer is younger than `Lifetime`.
/// True when it did. Call it when much has gone from the scene.
bool Renew(QQuickWindow* window);

/// Raised once the first frame of a new renderer has been drawn, by which time the old one's buffers have
/// gone back to the allocator.
inline Event<> Renewed;

} // namespace Vexlin::RendererRenewal
