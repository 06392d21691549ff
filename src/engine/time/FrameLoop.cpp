#include "engine/time/FrameLoop.h"

#include "engine/tasks/Waits.h"
#include "engine/tasks/Workers.h"
#include "engine/time/Clock.h"

#include <QScopedValueRollback>
#include <QTimer>

namespace Vexlin {
namespace {

std::unique_ptr<QTimer> timer;
int targetFrameRate = FrameLoop::DefaultFrameRate;
bool insideFrame = false;

std::chrono::milliseconds FrameInterval() {
    return 1000ms / targetFrameRate;
}

} // namespace

void FrameLoop::Start() {
    timer = std::make_unique<QTimer>();
    timer->setTimerType(Qt::PreciseTimer);
    timer->callOnTimeout(&FrameLoop::RunFrame);
    timer->start(FrameInterval());
}

void FrameLoop::Stop() {
    timer.reset();
}

void FrameLoop::Step(Seconds duration) {
    Clock::Advance(duration);
    RunFrame();
}

int FrameLoop::TargetFrameRate() {
    return targetFrameRate;
}

void FrameLoop::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond > 0 ? framesPerSecond : DefaultFrameRate;
    if (timer) {
        timer->setInterval(FrameInterval());
    }
}

void FrameLoop::RunFrame() {
    // A nested event loop must not start a frame, and delete objects, under the code that opened it.
    if (insideFrame) {
        return;
    }
    const QScopedValueRollback inside(insideFrame, true);
    Clock::BeginFrame();
    Detail::RunPostedActions();
    Started.RaiseGuarded();
    Updating.RaiseGuarded();
    Detail::ResumeDueWaits();
    Animating.RaiseGuarded();
    LateUpdating.RaiseGuarded();
    Detail::ResumeEndOfFrameWaits();
    Ending.RaiseGuarded();
}

} // namespace Vexlin
