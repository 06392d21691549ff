#pragma once

#include "engine/geometry/Rect.h"

class QQuickItem;

/// Judges an item as a user would. A reason reads on from the item's name ("is off screen"), and is empty
/// when there is none.
namespace Vexlin::Testing::Sight {

/// What the screen's edges and the clipping items leave of it, in screen space. For a text, of its words.
Rect VisibleRect(QQuickItem* item);

/// Something that only dims the item, such as a popup's backdrop, does not hide it.
QString WhyNotSeen(QQuickItem* item);

/// Why a press in the middle of it would land elsewhere.
QString WhyNotReached(QQuickItem* item);

/// The same, or that its control is disabled.
QString WhyNotTappable(QQuickItem* item);

/// Whether it is, or lies inside, something that takes taps.
bool IsControl(QQuickItem* item);

} // namespace Vexlin::Testing::Sight
