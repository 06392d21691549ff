#include "engine/tasks/Workers.h"

#include "engine/events/Guard.h"
#include "engine/tasks/NextWork.h"
#include "engine/tasks/PendingWork.h"
#include "engine/tasks/Release.h"
#include "engine/time/FrameLoop.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

namespace Vexlin {
namespace {

WorkerPriority workerPriority = WorkerPriority::Normal;
std::mutex postedMutex;
std::vector<std::function<void()>> posted;
/// Handed over for the next frame's start: taken with what is posted, but never the reason to take it.
std::vector<std::function<void()>> forNextFrame;

/// Jobs that wait for a worker that is awake for other work, or for the next frame's start.
struct Alongside {
    std::mutex mutex;
    std::vector<std::function<void()>> jobs;
    std::atomic<bool> waiting = false;
};

/// Never destroyed, like the releaser's: a worker may look at it while the program ends.
Alongside& JobsAlongside() {
    static Alongside* const alongside = new Alongside;
    return *alongside;
}

/// On a worker, as its own job ends: what waits for an awake worker runs here, without a wake of its own.
void RunJobsAlongside() {
    Alongside& alongside = JobsAlongside();
    if (!alongside.waiting.load(std::memory_order_acquire)) {
        return;
    }
    std::vector<std::function<void()>> jobs;
    {
        const std::scoped_lock lock(alongside.mutex);
        jobs = std::exchange(alongside.jobs, {});
        alongside.waiting = false;
    }
    for (const auto& job : jobs) {
        Guarded(job);
    }
}

std::vector<std::function<void()>> TakePosted() {
    const std::scoped_lock lock(postedMutex);
    std::vector<std::function<void()>> taken = std::exchange(posted, {});
    std::ranges::move(forNextFrame, std::back_inserter(taken));
    forNextFrame.clear();
    return taken;
}

class Job : public QRunnable {
public:
    Job(std::shared_ptr<Detail::TaskState> state, std::function<void()> work)
        : state(std::move(state)), work(std::move(work)) {}

    // The state and the job's captures travel back, so that they are released on the main thread.
    void run() override {
        std::exception_ptr error;
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
        PostToMainThread([state = std::move(state), work = std::move(work), error] {
            if (error) {
                state->Fail(error);
            } else {
                state->Succeed();
            }
        });
        RunJobsAlongside();
    }

private:
    PendingWork pending{"worker job"};
    std::shared_ptr<Detail::TaskState> state;
    std::function<void()> work;
};

/// What waits for a worker to end it, whether a worker has been asked to, and whether the program is ending.
struct Release {
    std::mutex mutex;
    std::vector<std::function<void()>> held;
    bool asked = false;
    bool ending = false;
};

/// Never destroyed, since a holder may end while the program ends: from then on, where it is handed over.
Release& Releaser() {
    static Release* const release = new Release;
    return *release;
}

// Not Qt's global pool, which its image functions wait on from inside a job.
QThreadPool& Pool() {
    static QThreadPool pool;
    // Hand-overs stop before the pool ends, whenever the first of them comes: one that an object made before
    // the pool hands over as it ends would otherwise start a job on the pool that has gone.
    [[maybe_unused]] static const int handOversStop = std::atexit([] {
        const std::scoped_lock lock(Releaser().mutex);
        Releaser().ending = true;
    });
    return pool;
}

QThread::Priority ThreadPriorityOf(WorkerPriority priority) {
    switch (priority) {
    case WorkerPriority::Low:
        return QThread::LowestPriority;
    case WorkerPriority::BelowNormal:
        return QThread::LowPriority;
    case WorkerPriority::High:
        return QThread::HighPriority;
    default:
        return QThread::NormalPriority;
    }
}

} // namespace

WorkerPriority GetWorkerPriority() {
    return workerPriority;
}

void SetWorkerPriority(WorkerPriority priority) {
    workerPriority = priority;
    Pool().setThreadPriority(ThreadPriorityOf(priority));
}

void PostToMainThread(std::function<void()> action) {
    {
        const std::scoped_lock lock(postedMutex);
        posted.push_back(std::move(action));
    }
    FrameLoop::Wake();
    FrameLoop::TakeHandedOverWork();
}

void PostToNextFrame(std::function<void()> action) {
    {
        const std::scoped_lock lock(postedMutex);
        forNextFrame.push_back(std::move(action));
    }
}

void StartOnWorker(std::function<void()> job) {
    // Held until the job has run, so that a stepped clock waits for what the job hands over.
    Pool().start([job = std::move(job), pending = std::make_shared<PendingWork>("worker job")] {
        Guarded(job);
        RunJobsAlongside();
    });
}

void StartOnWorkerAlongside(std::function<void()> job) {
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread() ||
        !FrameLoop::RunsOnSystemClock()) {
        StartOnWorker(std::move(job));
        return;
    }
    // Waking a worker costs the thread that wakes it, as much as a fifth of what the main thread does for a
    // downloaded picture. While pictures come, a worker ends a decoding every frame or two, and the network
    // thread wakes for the next picture's transfer just after: either takes the job. The next frame's start
    // wakes a worker for whatever neither has taken by then.
    [[maybe_unused]] static const bool listens = [] {
        FrameLoop::Started.Add(Lifetime::Forever(), [] {
            if (JobsAlongside().waiting.load(std::memory_order_acquire)) {
                StartOnWorker([] {});
            }
        });
        return true;
    }();
    Alongside& alongside = JobsAlongside();
    const std::scoped_lock lock(alongside.mutex);
    alongside.jobs.emplace_back(
        [job = std::move(job), pending = std::make_shared<PendingWork>("worker job")] { job(); });
    alongside.waiting = true;
}

void TakeJobsAlongside() {
    if (JobsAlongside().waiting.load(std::memory_order_acquire)) {
        StartOnWorker([] {});
    }
}

void Detail::StartJob(std::shared_ptr<TaskState> state, std::function<void()> job) {
    Pool().start(new Job(std::move(state), std::move(job)));
}

namespace {

void StartReleaser() {
    Release& release = Releaser();
    Pool().start([&release] {
        std::vector<std::function<void()>> ending;
        const std::scoped_lock lock(release.mutex);
        ending = std::exchange(release.held, {});
        release.asked = false;
        // What they held ends as the lock is let go, so that a holder handed over meanwhile waits for no
        // freeing.
    });
}

/// Whether the worker is to be woken as the next frame starts.
bool releaserDue = false;

} // namespace

void Detail::HandToReleaser(std::function<void()> holder) {
    Release& release = Releaser();
    {
        const std::scoped_lock lock(release.mutex);
        if (release.ending) {
            return;
        }
        release.held.push_back(std::move(holder));
        if (std::exchange(release.asked, true)) {
            return;
        }
    }
    // Waking a worker costs the thread that wakes it. What a frame of the main thread hands over, such as the
    // pictures that a row of cards rebuilt in it let go, waits for the next frame's start instead, so that
    // the frame that builds them does not pay for it.
    const QCoreApplication* application = QCoreApplication::instance();
    if (application && QThread::currentThread() == application->thread() && FrameLoop::RunsFrame()) {
        [[maybe_unused]] static const bool listens = [] {
            FrameLoop::Started.Add(Lifetime::Forever(), [] {
                if (std::exchange(releaserDue, false)) {
                    StartReleaser();
                }
            });
            return true;
        }();
        releaserDue = true;
        return;
    }
    StartReleaser();
}

void Detail::RunPostedActions() {
    for (const auto& action : TakePosted()) {
        Guarded(action);
    }
}

bool Detail::HasPostedActions() {
    const std::scoped_lock lock(postedMutex);
    return !posted.empty();
}

void Detail::StopWorkers() {
    // No frame follows the last one: what it handed over, and all handed over since, ends before the workers.
    if (std::exchange(releaserDue, false)) {
        StartReleaser();
    }
    // Likewise what waits for an awake worker.
    if (JobsAlongside().waiting) {
        StartOnWorker([] {});
    }
    Pool().waitForDone();
    TakePosted();
}

} // namespace Vexlin
