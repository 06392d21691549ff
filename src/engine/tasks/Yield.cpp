/*
 * Hands out a task that a queued Qt event completes, or one already complete when no application
 * exists to deliver the event.
 */
#include "engine/tasks/Yield.h"

#include "engine/tasks/TaskState.h"

#include <QCoreApplication>

namespace Vexlin {

Task<> Yield() {
    auto state = std::make_shared<Detail::TaskState>();
    if (QCoreApplication* const application = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(application, [state] { state->Succeed(); }, Qt::QueuedConnection);
    } else {
        state->Succeed();
    }
    return Task<>(state);
}

} // namespace Vexlin
