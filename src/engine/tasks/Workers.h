#pragma once

#include "engine/tasks/Task.h"

namespace Vexlin {

/// Runs `action` on the main thread as soon as it is free between two frames, or at the start of the next
/// frame (always so on a stepped clock). Any thread may call this.
void PostToMainThread(std::function<void()> action);

/// Runs `action` on the main thread as the next frame starts, which an idle loop's pace brings soon enough,
/// without waking the thread between two frames or leaving that pace: for the bookkeeping of work that
/// nothing waits for, such as a file's writing. Any thread may call this.
void PostToNextFrame(std::function<void()> action);

/// Runs `job` on a worker thread and hands nothing back: for work started off the main thread that hands its
/// own result over, such as a download's decoding. Any thread may call this; like any worker's job, it
/// touches no task, event or scene object.
void StartOnWorker(std::function<void()> job);

/// Like `StartOnWorker`, for a job that nothing waits for, such as a file's writing: from the main thread of
/// a running frame loop, it wakes no worker of its own. A worker that ends its own job takes it, or one that
/// another thread awake anyway starts (`TakeJobsAlongside`), or one woken as the next frame starts, whichever
/// comes first.
void StartOnWorkerAlongside(std::function<void()> job);

/// Starts a worker for the jobs that wait alongside, if any: for a thread other than the main one, as it
/// wakes for its own work, so that the main thread's next frame need not.
void TakeJobsAlongside();

/// How eagerly workers load, compared with the main thread.
enum class WorkerPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

WorkerPriority GetWorkerPriority();
/// Applies to the worker threads that start from now on, as far as the system lets it.
void SetWorkerPriority(WorkerPriority priority);

namespace Detail {

void StartJob(std::shared_ptr<TaskState> state, std::function<void()> job);
void RunPostedActions();

/// Waits for the jobs under way and drops what they would have delivered.
void StopWorkers();

} // namespace Detail

/// Runs `job` on a worker thread; its result or exception arrives on the main thread, as work handed over
/// with `PostToMainThread` does. The job captures by value, since its caller may be gone before it ends, and
/// touches no task, event or scene object.
template <class Job, class Result = std::invoke_result_t<Job&>>
Task<Result> RunOnWorker(Job job) {
    const auto state = std::make_shared<Detail::TaskStateOf<Result>>();
    if constexpr (std::is_void_v<Result>) {
        Detail::StartJob(state, std::move(job));
    } else {
        Detail::StartJob(state,
                         [job = std::move(job), &value = state->value]() mutable { value.emplace(job()); });
    }
    return Task<Result>(state);
}

} // namespace Vexlin
