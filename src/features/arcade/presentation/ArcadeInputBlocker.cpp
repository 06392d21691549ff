/*
 * Shows or hides a blocker object, keeps the back button in the opposite state, and dispatches an
 * event when blocking changes. Between calls the object's own active state serves as the memory
 * that Toggle compares against, and Release undoes a block that is still up.
 */
#include "features/arcade/presentation/ArcadeInputBlocker.h"

#include "core/events/GlobalEventDispatcher.h"
#include "engine/objects/SceneObject.h"
#include "engine/text/Format.h"
#include "features/arcade/presentation/ArcadeEvents.h"
#include "ui/navigation/BackButtonManager.h"

namespace Vexlin::Arcade {

void ArcadeInputBlocker::Toggle(const Ref<SceneObject>& blocker, bool toggle) {
    // Read before SetActive changes it; a null blocker counts as not shown.
    const bool shown = blocker && blocker->IsActive();
    if (initialized && toggle != shown) {
        GlobalEventDispatcher::Dispatcher().Dispatch(ArcadeToggleInputBlocker(toggle));
    }
    if (blocker) {
        blocker->SetActive(toggle);
    }
    BackButtonManager::SetEnabled(!toggle);
    initialized = true;
}

void ArcadeInputBlocker::Release(const Ref<SceneObject>& blocker) {
    if (!initialized || !blocker || !blocker->IsActive()) {
        return;
    }
    GlobalEventDispatcher::Dispatcher().Dispatch(ArcadeToggleInputBlocker(false));
    // The back key would stay dead for the rest of the app otherwise.
    BackButtonManager::SetEnabled(true);
}

QString ArcadeInputBlocker::TicketCountText(int current, int max, int earned, const QColor& earnedColor) {
    if (earned == 0) {
        return Format("{0}/{1}", current, max);
    }
    // Pure red comes from name() as "#ff0000"; mid(1) drops the # because the format below writes
    // its own, leaving FF0000.
    const QString colour = earnedColor.name(QColor::HexRgb).mid(1).toUpper();
    return Format("{0}<color=#{1}>+{2}</color>/{3}", current, colour, earned, max);
}

} // namespace Vexlin::Arcade
