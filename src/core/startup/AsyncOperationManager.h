#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Yield.h"

namespace Vexlin {

/// Runs a function on a worker thread and hands its result to a callback. Code that can await uses
/// `RunOnWorker` instead.
class AsyncOperationManager : public StartupSingleton<AsyncOperationManager>, public IStartupSystemAsync {
public:
    Task<bool> StartupAsync() override {
        co_await Yield();
        co_return true;
    }

    /// The callback, if any, runs on the main thread: with a default value when the function threw.
    template <class TResponse>
    Task<> AsyncRun(std::function<TResponse()> function, std::function<void(TResponse)> callback) {
        const Task<TResponse> work = RunOnWorker([function] {
            try {
                return function();
            } catch (...) {
                return TResponse{};
            }
        });
        TResponse payload = co_await work;
        if (callback) {
            callback(std::move(payload));
        }
    }
};

} // namespace Vexlin
