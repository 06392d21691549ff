#pragma once

#include <QSGTexture>

#include <functional>
#include <memory>

class QQuickWindow;

namespace Vexlin::DrawingThread {

/// Whether windows draw on a thread of their own (Qt Quick's threaded render loop), which syncs with the main
/// thread once a frame while the main thread waits, and then draws while the main thread goes on with the
/// next frame. Otherwise the main thread draws, between frames.
bool IsSeparate();
/// Chosen once, before the first window is made.
void SetSeparate(bool separate);

/// Whether the caller is the thread that draws the windows: the main thread under the basic loop, or else the
/// one that the watched window's frames sync on. A worker never is.
bool IsDrawing();

/// How many frames have synced. For the main thread, a change made now reaches the frames after these; for
/// the thread that draws, as it draws, the number of the frame under way, which its scene was synced for.
int SyncedFrames();

/// How an owner of a copy on the graphics device (a texture's, the sprite page's, a render texture's layer)
/// gives it up: under the owner's own lock, leaving it without one.
using CopyTaker = std::function<std::unique_ptr<QSGTexture>()>;

/// Has the copy kept at `place` taken with `take` when the graphics device goes, and deleted on the thread
/// that draws while the device still stands, until its owner ends (`ReleaseCopy`). Called before the owner's
/// lock is taken: `take` runs with the lock of the copies held, which no owner takes while holding its own.
void HoldCopy(const void* place, CopyTaker take);

/// For an owner that ends, on any thread: takes its copy under the lock that a loss of the device holds while
/// it takes them all, and deletes it on the thread that draws: now if that is this one, or else (from the
/// main thread or a worker) as the window's next frame syncs, while nothing draws from it. A copy that the
/// loss took is gone already.
void ReleaseCopy(const void* place);

/// Keeps `held` until the window's next frame syncs, while the main thread waits, when the thread that draws
/// lets it go: the end of a texture reaches objects of the main thread, such as the item of a render
/// texture. On the main thread, or when it draws, it goes now.
void KeepUntilSync(std::shared_ptr<const void> held);

/// Runs `call` on the main thread: now if that is this one, or else as soon as the main thread is free.
/// Nothing runs once `context` has gone.
void OnMainThread(QObject* context, std::function<void()> call);

/// Runs `call` on the main thread for the frame after the one being drawn, for what a drawing asks of the
/// next (a surface that is animated is drawn again, a layer that paints over itself): now if that is this
/// thread; from the thread that draws, as the main thread's next frame starts. A change made then is drawn
/// as that frame ends, as one made between the two frames would be, so the main thread is not woken between
/// them for it: only a loop that idles is woken, and its next frame comes at the screen's next refresh.
void ForNextFrame(std::function<void()> call);

/// Has `window` count its frames as they sync, and its drawing thread delete what was disposed of while it
/// drew: as each frame syncs, and before its graphics device goes. The engine's window is watched.
void Watch(QQuickWindow* window);

} // namespace Vexlin::DrawingThread
