#include "engine/objects/Application.h"

#include <QCoreApplication>

#include <utility>

namespace Vexlin {

void Application::Quit(int exitCode) {
    quitting = true;
    // Queued, so that it also works before the event loop has started.
    QMetaObject::invokeMethod(qApp, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}

void Application::SetFocused(bool hasFocus) {
    if (std::exchange(focused, hasFocus) != hasFocus) {
        FocusChanged.RaiseGuarded(hasFocus);
    }
}

void Application::SetPaused(bool isPaused) {
    if (std::exchange(paused, isPaused) != isPaused) {
        PauseChanged.RaiseGuarded(isPaused);
    }
}

} // namespace Vexlin
