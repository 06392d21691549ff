/*
 * Passes an object to one track by index, or to the director by track name. With three tracks the
 * valid indexes are 0 to 2; a null director or an empty name binds nothing.
 */
#include "ui/directors/DirectorExtensions.h"

#include "engine/timeline/TimelineDirector.h"

namespace Vexlin::DirectorExtensions {

bool SetBinding(const Ref<TimelineDirector>& director, int index, const Ref<QObject>& object) {
    if (!director || index < 0 || index >= director->Tracks().size()) {
        return false;
    }
    director->Tracks()[index]->SetBinding(object);
    return true;
}

void SetBinding(const Ref<TimelineDirector>& director, const QString& trackName, const Ref<QObject>& object) {
    if (!director || trackName.isEmpty()) {
        return;
    }
    director->SetBinding(trackName, object);
}

} // namespace Vexlin::DirectorExtensions
