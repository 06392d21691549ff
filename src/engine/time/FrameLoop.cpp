#include "engine/time/FrameLoop.h"

#include "engine/tasks/NextWork.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/Workers.h"
#include "engine/time/Clock.h"
#include "engine/time/FramePacer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cmath>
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
/// When the last frame on the system's clock began, and when the pace's next one is due, in steady seconds.
double lastFrameStart = 0;
double nextFrameDue = 0;
/// How late the timer may fire, its whole milliseconds rounded up, without moving the pace.
constexpr Seconds TimerLateness{0.002};
std::function<bool()> drawingBehind;
/// A frame fell due while the drawing was behind, and waits for it.
bool heldForDrawing = false;

double SteadySeconds() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// How often the screen shows a new picture: no frame can be seen sooner than that after the one before.
Seconds RefreshInterval() {
    const QScreen* const screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
                                      ? QGuiApplication::primaryScreen()
                                      : nullptr;
    const double rate = screen != nullptr ? screen->refreshRate() : 0;
    return Seconds(1.0 / (rate >= 1 ? rate : FrameLoop::DefaultFrameRate));
}

/// The pace's frame: the target rate's, or the screen's refresh if that is slower.
Seconds FrameInterval() {
    return std::max(Seconds(1.0 / targetFrameRate), RefreshInterval());
}

/// Starts the next frame at `at`, in steady seconds, or at once if that has passed. The timer counts whole
/// milliseconds and is rounded up, so that no frame comes before its time.
void StartFrameAt(double at) {
    nextFrameDue = at;
    const Seconds left = std::max(Seconds(at - SteadySeconds()), Seconds::zero());
    timer->start(std::chrono::ceil<std::chrono::milliseconds>(left));
}

/// The first refresh from now on, counted from the start of the last frame: a frame sooner than one refresh
/// after it could not be shown.
double NextRefresh() {
    const double now = SteadySeconds();
    const double refresh = RefreshInterval().count();
    const double refreshesPassed = std::ceil((now - lastFrameStart) / refresh);
    return lastFrameStart + std::max(1.0, refreshesPassed) * refresh;
}

/// On the main thread.
void WakeHere() {
    if (pacer.Wake() && timer) {
        idling = false;
        const double refresh = NextRefresh();
        if (!timer->isActive() || refresh < nextFrameDue) {
            StartFrameAt(refresh);
        }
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

/// A frame asked for by `realTime`, on the clock's scale: in steady seconds, and no sooner than a refresh
/// after the last frame's start.
double AskedFrameStart(double realTime) {
    const double asked = SteadySeconds() + (realTime - Clock::RealTime());
    return std::max(asked, lastFrameStart + RefreshInterval().count());
}

/// After a frame run by the timer: when the next one starts.
void Schedule() {
    const double now = SteadySeconds();
    const Seconds frame = FrameInterval();
    const Seconds wait = pacer.EndFrame(now, frame, Detail::NextDelayEnd());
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
    // At the target rate the frames keep to their pace, however long each one worked: a timer that fires a
    // little late does not push the frames after it. A frame that started later than that starts the pace
    // anew, rather than have the next one follow it sooner than the screen could show both. An idle wait
    // counts from now.
    double next = now + wait.count();
    if (!pacer.IsIdling()) {
        next = std::max(nextFrameDue + frame.count(), lastFrameStart + frame.count() - TimerLateness.count());
    }
    // The pace's next frame may be nearer, the frame just run having taken part of it.
    if (due) {
        next = std::min(next, AskedFrameStart(*due));
    }
    StartFrameAt(next);
}

} // namespace

void FrameLoop::Start() {
    timer = std::make_unique<QTimer>();
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(true);
    timer->callOnTimeout([] {
        if (drawingBehind && drawingBehind()) {
            heldForDrawing = true;
            StartFrameAt(SteadySeconds() + FrameInterval().count());
            return;
        }
        heldForDrawing = false;
        const QScopedValueRollback tick(ticking, true);
        lastFrameStart = SteadySeconds();
        if (RunFrame(pacer.BeginFrame()) && running) {
            Ended.RaiseGuarded();
        }
        if (timer) {
            Schedule();
        }
    });
    lastFrameStart = SteadySeconds();
    StartFrameAt(lastFrameStart + FrameInterval().count());
    watch = std::make_unique<EventWatch>();
    QCoreApplication::instance()->installEventFilter(watch.get());
    // A call to take work that the last run posted, and never heard, must not hold back the next.
    handOverPosted = false;
    running = true;
}

void FrameLoop::Stop() {
    running = false;
    heldForDrawing = false;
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
        const double at = AskedFrameStart(*std::exchange(frameDueBy, std::nullopt));
        if (!timer->isActive() || at < nextFrameDue) {
            StartFrameAt(at);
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

bool FrameLoop::RunsOnSystemClock() {
    return running;
}

bool FrameLoop::Idles() {
    return !running || !timer || idling;
}

void FrameLoop::SetDrawingBehind(std::function<bool()> behind) {
    drawingBehind = std::move(behind);
}

void FrameLoop::DrawingCaughtUp() {
    if (timer && std::exchange(heldForDrawing, false)) {
        StartFrameAt(lastFrameStart + RefreshInterval().count());
    }
}

Seconds FrameLoop::LastFrameWork() {
    return lastFrameWork;
}

int FrameLoop::TargetFrameRate() {
    return targetFrameRate;
}

void FrameLoop::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond > 0 ? framesPerSecond : DefaultFrameRate;
    if (timer && !pacer.IsIdling() && !insideFrame && !ticking) {
        StartFrameAt(lastFrameStart + FrameInterval().count());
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
