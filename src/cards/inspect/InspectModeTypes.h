#pragma once

#include "core/events/IEvent.h"

#include <QString>

namespace Vexlin::InspectMode {

/// Whether the user handles the card as a whole, or touches what lies inside it.
enum class Mode { Inspect = 0, Interact = 1 };
/// What the camera aims at: the centre of the card's enclosing box, or the middle of its face nearest the
/// camera.
enum class CameraOffset { Center = 0, NearestFace = 1 };
/// Whether a pinch zooms about the screen's centre or about the point between the fingers.
enum class ZoomType { Screen = 0, Touch = 1 };

inline QString ModeName(Mode mode) {
    return mode == Mode::Interact ? QStringLiteral("Interact") : QStringLiteral("Inspect");
}

/// Published on the app's bus as inspect mode opens, and once it has closed.
struct InspectModeOpenedEvent : IEvent {};
struct InspectModeClosedEvent : IEvent {};

} // namespace Vexlin::InspectMode
