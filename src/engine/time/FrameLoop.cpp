#include "engine/time/FrameLoop.h"

#include "engine/tasks/NextWork.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/Workers.h"
#include "engine/time/Clock.h"
#include "engine/time/FramePacer.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <optional>

namespace Vexlin {
namespace {

std::unique_ptr<QTimer> timer;
int targetFrameRate = FrameLoop::DefaultFrameRate;
bool insideFrame = false;
/// From the timer's tick until the frame after it is scheduled, which reads what is asked for meanwhile.
bool ticking = false;
bool followsIdlePause = false;
Seconds lastFrameWork{0};
FramePacer pacer;
/// Read by other threads, which must post a wake to an idling loop.
std::atomic<bool> idling = false;
std::atomic<bool> wakePosted = false;
/// Whether the loop runs on the system's clock, which other threads read to hand work over between frames.
std::atomic<bool> running = false;
std::atomic<bool> handOverPosted = false;
/// The earliest time that a frame was asked for by, until the next frame is scheduled.
std::optional<double> frameDueBy;
/// Up until work is handed over to the main thread (`UntilWorkIsHandedOver`).
std::atomic<bool> nothingHandedOver = true;

std::chrono::milliseconds FrameInterval() {
    return 1000ms / targetFrameRate;
}

double SteadySeconds() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// On the main thread.
void WakeHere() {
    if (pacer.Wake() && timer) {
        idling = false;
        timer->start(0);
    }
}

/// Asks the main thread to take the work handed over, between frames.
QEvent::Type HandOverEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void TakeHandedOver() {
    handOverPosted = false;
    // A nested event loop inside a frame leaves it to the next frame's start.
    if (!insideFrame) {
        Detail::RunPostedActions();
    }
}

/// Whether an event that the main thread delivers is something happening. The loop's own ticks are not, nor
/// are the notes that an object sends its parent as code that is already running adds or removes a child.
/// Nor is the loop's own call to take handed-over work: the wake that came with it counts already, and a
/// second happening would earn a lone answer the whole half second.
bool IsHappening(const QObject* watched, const QEvent* event) {
    if (event->type() == HandOverEvent()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::Timer:
        return watched != timer.get();
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
    case QEvent::ChildRemoved:
        return false;
    default:
        return true;
    }
}

/// Hears every event that the main thread delivers.
class EventWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (IsHappening(watched, event)) {
            WakeHere();
        }
        if (event->type() == HandOverEvent()) {
            TakeHandedOver();
            return true;
        }
        return false;
    }
};

std::unique_ptr<EventWatch> watch;

/// After a frame run by the timer: when the next one starts.
void Schedule() {
    const Seconds wait = pacer.EndFrame(SteadySeconds(), FrameInterval(), Detail::NextDelayEnd());
    const std::optional<double> due = std::exchange(frameDueBy, std::nullopt);
    idling = pacer.IsIdling();
    // Work handed over during the frame waits for it to end, and may still wait here. What is handed over
    // after this look finds the flag up, and posts a wake.
    if (Detail::HasPostedActions()) {
        const bool wasIdling = pacer.IsIdling();
        WakeHere();
        if (wasIdling) {
            return;
        }
    }
    const auto interval = std::chrono::ceil<std::chrono::milliseconds>(wait);
    if (!timer->isActive() || timer->intervalAsDuration() != interval) {
        timer->start(interval);
    }
    // The pace's next frame may be nearer than its interval, the frame just run having taken part of it.
    if (due) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            std::max(Seconds(*due - Clock::RealTime()), Seconds::zero()));
        if (left < timer->remainingTimeAsDuration()) {
            timer->start(left);
        }
    }
}

} // namespace

void FrameLoop::Start() {
    timer = std::make_unique<QTimer>();
    timer->setTimerType(Qt::PreciseTimer);
    timer->callOnTimeout([] {
        const QScopedValueRollback tick(ticking, true);
        if (RunFrame(pacer.BeginFrame()) && running) {
            Ended.RaiseGuarded();
        }
        if (timer) {
            Schedule();
        }
    });
    timer->start(FrameInterval());
    watch = std::make_unique<EventWatch>();
    QCoreApplication::instance()->installEventFilter(watch.get());
    // A call to take work that the last run posted, and never heard, must not hold back the next.
    handOverPosted = false;
    running = true;
}

void FrameLoop::Stop() {
    running = false;
    watch.reset();
    timer.reset();
    pacer = {};
    idling = false;
    frameDueBy.reset();
}

void FrameLoop::Step(Seconds duration) {
    Clock::Advance(duration);
    RunFrame(false);
}

void FrameLoop::StepAfterIdlePause(Seconds duration) {
    Clock::Advance(duration);
    RunFrame(true);
}

void FrameLoop::Wake() {
    const QCoreApplication* const application = QCoreApplication::instance();
    if (application && QThread::currentThread() != application->thread()) {
        // The posted call is an event, which the watch hears.
        if (idling && !wakePosted.exchange(true)) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { wakePosted = false; }, Qt::QueuedConnection);
        }
        return;
    }
    WakeHere();
}

void FrameLoop::TakeHandedOverWork() {
    if (!running) {
        return;
    }
    nothingHandedOver = false;
    if (handOverPosted.exchange(true)) {
        return;
    }
    // What is handed over after the flag goes down posts again; what came before it is taken with the rest.
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(HandOverEvent()));
}

void FrameLoop::RequestFrameBy(double realTime) {
    frameDueBy = std::min(realTime, frameDueBy.value_or(realTime));
    // Between two frames the next one is scheduled already: it moves now, as a frame's end would move it.
    if (!insideFrame && !ticking && timer && running) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            std::max(Seconds(*std::exchange(frameDueBy, std::nullopt) - Clock::RealTime()), Seconds::zero()));
        if (!timer->isActive() || left < timer->remainingTimeAsDuration()) {
            timer->start(left);
        }
    }
}

std::atomic<bool>* FrameLoop::UntilWorkIsHandedOver() {
    // Work handed over after the flag goes up takes it down again; work that came before is found here.
    nothingHandedOver = true;
    if (running && Detail::HasPostedActions()) {
        nothingHandedOver = false;
    }
    return &nothingHandedOver;
}

bool FrameLoop::FollowsIdlePause() {
    return followsIdlePause;
}

bool FrameLoop::RunsFrame() {
    return insideFrame;
}

Seconds FrameLoop::LastFrameWork() {
    return lastFrameWork;
}

int FrameLoop::TargetFrameRate() {
    return targetFrameRate;
}

void FrameLoop::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond > 0 ? framesPerSecond : DefaultFrameRate;
    if (timer && !pacer.IsIdling()) {
        timer->setInterval(FrameInterval());
    }
}

bool FrameLoop::RunFrame(bool afterIdlePause) {
    // A nested event loop must not start a frame, and delete objects, under the code that opened it.
    if (insideFrame) {
        return false;
    }
    const QScopedValueRollback inside(insideFrame, true);
    followsIdlePause = afterIdlePause;
    Clock::BeginFrame();
    Detail::RunPostedActions();
    Started.RaiseGuarded();
    Updating.RaiseGuarded();
    Detail::ResumeDueWaits();
    Animating.RaiseGuarded();
    LateUpdating.RaiseGuarded();
    Detail::ResumeEndOfFrameWaits();
    Ending.RaiseGuarded();
    lastFrameWork = Seconds(Clock::RealTime() - Clock::UnscaledTime());
    return true;
}

} // namespace Vexlin
