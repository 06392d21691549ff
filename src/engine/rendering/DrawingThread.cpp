#include "engine/rendering/DrawingThread.h"

#include "engine/tasks/Workers.h"
#include "engine/time/FrameLoop.h"

#include <QCoreApplication>
#include <QMutex>
#include <QQuickWindow>
#include <QThread>

#include <atomic>
#include <unordered_map>
#include <vector>

namespace Vexlin::DrawingThread {
namespace {

std::atomic<bool> separate = false;
/// Counted as each frame syncs, while the main thread waits.
std::atomic<int> syncedFrames = 0;
/// The thread that draws the watched window under the threaded loop, once it has begun: the main thread's
/// workers are not it.
std::atomic<QThread*> drawingThread = nullptr;

struct Disposed {
    QMutex lock;
    std::vector<std::unique_ptr<QSGTexture>> textures;
    std::vector<std::shared_ptr<const void>> kept;
    /// Where the owners that live keep their copies on the device, and how each gives its copy up.
    std::unordered_map<const void*, CopyTaker> held;
    /// Once the graphics device has gone there is nothing left to wait for.
    bool deviceGone = false;
};

/// Never destroyed, since textures made before it may end after it would.
Disposed& Pending() {
    static auto* const pending = new Disposed;
    return *pending;
}

void DeletePending(bool deviceGoes) {
    std::vector<std::unique_ptr<QSGTexture>> textures;
    std::vector<std::shared_ptr<const void>> kept;
    {
        const QMutexLocker locked(&Pending().lock);
        textures.swap(Pending().textures);
        kept.swap(Pending().kept);
        Pending().deviceGone = deviceGoes;
        if (deviceGoes) {
            // The device may go while the main thread runs (a loss found as a frame ends): an owner that ends
            // meanwhile gives its copy up under this lock, and so finds it here or already gone.
            for (const auto& [place, take] : Pending().held) {
                textures.push_back(take());
            }
        }
    }
    // Let go outside the lock: a texture may dispose of another as it goes.
}

bool OnMain() {
    const QCoreApplication* const application = QCoreApplication::instance();
    return application == nullptr || QThread::currentThread() == application->thread();
}

} // namespace

bool IsSeparate() {
    return separate;
}

void SetSeparate(bool isSeparate) {
    separate = isSeparate;
}

bool IsDrawing() {
    return separate ? QThread::currentThread() == drawingThread : OnMain();
}

int SyncedFrames() {
    return syncedFrames;
}

void HoldCopy(const void* place, CopyTaker take) {
    const QMutexLocker locked(&Pending().lock);
    Pending().held.insert_or_assign(place, std::move(take));
}

void ReleaseCopy(const void* place) {
    std::unique_ptr<QSGTexture> copy;
    {
        const QMutexLocker locked(&Pending().lock);
        const auto found = Pending().held.find(place);
        if (found == Pending().held.end()) {
            return;
        }
        copy = found->second();
        Pending().held.erase(found);
        if (copy && !IsDrawing() && !Pending().deviceGone) {
            Pending().textures.push_back(std::move(copy));
        }
    }
    // What is left goes here: on the drawing thread, or once no device holds anything of it.
}

void KeepUntilSync(std::shared_ptr<const void> held) {
    if (held && separate && !OnMain()) {
        const QMutexLocker locked(&Pending().lock);
        Pending().kept.push_back(std::move(held));
    }
}

void OnMainThread(QObject* context, std::function<void()> call) {
    if (OnMain()) {
        call();
        return;
    }
    QMetaObject::invokeMethod(context, std::move(call), Qt::QueuedConnection);
}

void ForNextFrame(std::function<void()> call) {
    if (OnMain()) {
        call();
        return;
    }
    PostToNextFrame(std::move(call));
    FrameLoop::Wake();
}

void Watch(QQuickWindow* window) {
    // What a worker disposed of waits for the next sync under either loop.
    QObject::connect(
        window, &QQuickWindow::beforeSynchronizing, window,
        [] {
            ++syncedFrames;
            if (separate) {
                drawingThread = QThread::currentThread();
            }
            DeletePending(false);
        },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::sceneGraphInitialized, window,
        [] {
            if (separate) {
                drawingThread = QThread::currentThread();
            }
            const QMutexLocker locked(&Pending().lock);
            Pending().deviceGone = false;
        },
        Qt::DirectConnection);
    // A thread that drew may end with its device, and another may come to have its address.
    QObject::connect(
        window, &QQuickWindow::sceneGraphInvalidated, window,
        [] {
            DeletePending(true);
            drawingThread = nullptr;
        },
        Qt::DirectConnection);
}

} // namespace Vexlin::DrawingThread
