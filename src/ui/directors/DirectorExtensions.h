#pragma once

#include "engine/objects/Ref.h"

#include <QString>

namespace Vexlin {

class TimelineDirector;

/// Binds scene objects to the tracks of a timeline.
namespace DirectorExtensions {

/// False, binding nothing, for an index outside the tracks.
bool SetBinding(const Ref<TimelineDirector>& director, int index, const Ref<QObject>& object);
/// Binds every track of exactly that name.
void SetBinding(const Ref<TimelineDirector>& director, const QString& trackName, const Ref<QObject>& object);

} // namespace DirectorExtensions
} // namespace Vexlin
