#pragma once

#include <QElapsedTimer>
#include <QQuickWindow>

#include <atomic>
#include <chrono>

namespace Vexlin {

/// The app's window. It opens phone-shaped and scales the stage to fit: always 1125 units wide and as high as
/// the window's shape allows, with bars at the sides when the window is too wide for a phone.
class PhoneWindow : public QQuickWindow {
public:
    static constexpr int StageWidth = 1125;
    static constexpr int MinimumStageHeight = 2000;
    static constexpr QSize DefaultSize{450, 974};

    PhoneWindow();

    /// The parent item of every scene's roots.
    QQuickItem* Stage() const { return stage; }

    /// Resizes the window and the stage at once, without waiting for the window system.
    void SetSize(QSize size);

    /// Shows the window, smaller than it is if the screen is too low.
    void Open();

    /// Lets Qt's layouts and positioners catch up, which they otherwise do only before drawing.
    void SettleLayouts();

    /// With this off, a picture is drawn only for `grabWindow`.
    void SetDrawsChanges(bool draws);
    /// Whether a change waits to be drawn, so that a frame will be drawn for it: work that shows nothing can
    /// ride on that frame rather than bring one of its own.
    bool HasChangesToDraw() const;

    /// The least time from the end of one drawn frame to the start of the next. A change that comes sooner is
    /// drawn once it has passed, so that the main thread keeps the time between for other work. Under the
    /// threaded loop a frame ends when the drawing thread has swapped it, not at its sync, so the main thread
    /// does not wait in a sync for a frame that is still being drawn. Zero draws every change at once.
    void SetFrameSpacing(std::chrono::milliseconds spacing);
    std::chrono::milliseconds FrameSpacing() const { return frameSpacing; }

    /// Without a spacing, a change that comes while the drawing thread still draws the last frame is drawn as
    /// soon as that frame ends, rather than at once: under the threaded loop, syncing it now would hold the
    /// main thread until then, and a software renderer's first frames of a screen take far longer than a
    /// frame lasts. Off, every change is drawn at once.
    void SetWaitsForDrawnFrame(bool waits);

    /// Sends the changes made so far to be drawn at once, rather than after the few milliseconds by which Qt
    /// puts off the window's update after a change, to gather those that follow it. The frame loop calls this
    /// as each of its frames ends: under the threaded loop the frame is then drawn while the main thread goes
    /// on, and swapped before the next frame runs, where the delay had its swap fall after the next frame's
    /// start often enough, and that frame's work was shown with the one before it. While the last frame is
    /// still being drawn, which the sync would wait for, they are sent as it ends: Qt's delay, should it come
    /// first, has its update held. Nothing changes while start-up spaces its frames or holds them for the one
    /// being drawn, nor where the main thread draws itself: a change then waits for Qt's delay.
    ///
    /// Past start-up, under the loop on the system's clock, a change made between two frames (input, an
    /// answer, a surface that asks to be drawn again as it is drawn) waits for the next frame's end too, so
    /// that the window draws no more often than the frames come, and those no faster than the screen shows
    /// them: drawn at once, a stream of pointer moves or an animated shader drew as fast as the rasteriser
    /// could.
    void DrawPendingChanges();

    /// Whether the changes of a frame wait for the frame being drawn: a frame run now would be drawn only
    /// after them. The frame loop holds its next frame back meanwhile, and the window lets it go on once
    /// they have been sent.
    bool DrawingBehind() const;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitStage(QSizeF size);
    /// Whether a change may be drawn now; if not, it asks to draw once the spacing has passed.
    bool MayDrawNow();
    /// How long a change must wait to be drawn, in milliseconds; none if zero or less.
    qint64 WaitBeforeDrawing() const;
    /// Whether a frame has begun drawing and not ended, as the thread that draws last told.
    bool FrameBeingDrawn(qint64 now) const;
    /// Asks again to draw a change that waited.
    void DrawDeferred();
    /// Whether a change made between two frames waits for the next frame's end.
    bool DrawsAtFrameEnds() const;
    /// As the main thread goes to sleep between two frames: a change made since, which Qt's delay would wake
    /// it for only to be held, is held for the next frame's end now.
    void HoldChangesForFrameEnd();

    static constexpr qint64 NeverSwapped = -1;
    /// A frame still not ended this long after it began drawing is taken to have ended, in milliseconds: one
    /// that the window system or a lost device cut short must not hold every later change back.
    static constexpr qint64 LongestFrame = 1000;

    QQuickItem* stage;
    bool drawsChanges = true;
    std::chrono::milliseconds frameSpacing{0};
    bool waitsForDrawnFrame = false;
    /// Read on both threads: it is started once and only runs on.
    QElapsedTimer clock;
    /// When the last frame was swapped and when the sync of the last one ended, on `clock`, and whether a
    /// frame is being drawn, from the end of its sync to its end, swapped or not: the thread that draws tells
    /// all three, and whether the frame it draws has begun.
    std::atomic<qint64> swappedAt = NeverSwapped;
    std::atomic<qint64> drawnSince = NeverSwapped;
    std::atomic<bool> beingDrawn = false;
    bool frameBegun = false;
    bool drawDeferred = false;
    /// A change made between two frames waits for the next frame's end.
    bool heldForFrameEnd = false;
    /// Set while a frame's end sends its changes, which are not held again.
    bool sendingFrameEnd = false;
    /// Set while a change waits for the frame being drawn: the thread that draws asks again as it ends.
    std::atomic<bool> drawAtFrameEnd = false;
    /// Set while a frame's changes wait for the frame being drawn: the thread that draws sends them as it
    /// ends.
    std::atomic<bool> sendPendingAtFrameEnd = false;
};

} // namespace Vexlin
