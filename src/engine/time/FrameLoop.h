#pragma once

#include "engine/events/Event.h"
#include "engine/time/Seconds.h"

#include <atomic>
#include <functional>

namespace Vexlin {

/// Runs the frames. Its events are the phases of one, in the order given here; components have `Update` and
/// `LateUpdate` instead. Qt draws between frames, and only if something changed. Frames come no faster than
/// the screen shows them (`QScreen::refreshRate`), at the target rate if that is lower. While nothing happens
/// the frames slow down (`FramePacer`); every event that Qt delivers on the main thread, but for the loop's
/// own ticks and an object's notes of its children, and all work handed over with `PostToMainThread`, brings
/// the target rate back, its first frame at the screen's next refresh.
class FrameLoop {
public:
    static constexpr int DefaultFrameRate = 60;
    static constexpr Seconds DefaultFrame{1.0 / DefaultFrameRate};

    /// The clock has moved and worker jobs have delivered. Scenes finish loading and input is read.
    static inline Event<> Started;
    /// Components update. Then the waits that are due resume.
    static inline Event<> Updating;
    static inline Event<> Animating;
    /// Components update late. Then `EndOfFrame` resumes.
    static inline Event<> LateUpdating;
    /// Destroyed objects go and layouts settle.
    static inline Event<> Ending;
    /// The frame is over and its changes are whole: what it changed may go to be drawn. Raised only by the
    /// loop that runs on the system's clock; a stepped frame leaves its drawing to whoever steps it.
    static inline Event<> Ended;

    /// Runs frames from Qt's event loop until `Stop`.
    static void Start();
    static void Stop();

    /// Moves the clock by hand, and runs one frame.
    static void Step(Seconds duration = DefaultFrame);

    /// Moves the clock by hand, and runs one frame as the loop runs it after idling that long.
    static void StepAfterIdlePause(Seconds duration);

    /// Something happened that the next frames must answer: the loop leaves its idle pace, its next frame
    /// coming at the screen's next refresh. Any thread may call this.
    static void Wake();

    /// Work has been handed over with `PostToMainThread`. While the loop runs on the system's clock, the main
    /// thread takes it as soon as it is free, between two frames, rather than at the start of the next one:
    /// a chain of answers then costs no frame a link. A stepped clock takes it as each frame starts. Any
    /// thread may call this.
    static void TakeHandedOverWork();

    /// Something that frames watch for is due at `realTime`, on the scale of `Clock::RealTime`: the loop on
    /// the system's clock starts its next frame then, if its own pace would start it later, so that the frame
    /// that finds it comes as soon as it can. An animation that reaches a state that something waits for asks
    /// this, on the main thread, during a frame: the loop reads it as it schedules the next, once the frame
    /// and its `Ended` are over. Asked between two frames, on the main thread, it moves the frame already
    /// scheduled. It holds for the next frame alone, the earliest of the times asked for counting; a stepped
    /// clock has no use for it.
    static void RequestFrameBy(double realTime);

    /// For long work between two frames that can stop part way, such as a making's slice: a flag that is up
    /// until work is handed over with `PostToMainThread`, which takes it down from any thread, so that an
    /// answer waits for the main thread no longer than the piece in hand. Raised anew at each call, and down
    /// at once if work waits already. Under a stepped clock, which takes such work only as a frame starts,
    /// it stays up.
    static std::atomic<bool>* UntilWorkIsHandedOver();

    /// Whether the frame now running follows an idle pause, so that its length tells how long the loop chose
    /// to wait rather than how fast frames can come.
    static bool FollowsIdlePause();

    /// Whether a frame is running now, as opposed to Qt's drawing or other work between two frames.
    static bool RunsFrame();

    /// Whether the loop runs frames on the system's clock, from `Start` to `Stop`.
    static bool RunsOnSystemClock();

    /// Whether the loop on the system's clock waits at its idle pace, so that only something happening
    /// brings its next frame soon. Between two frames of the target rate the next is never more than a
    /// frame away.
    static bool Idles();

    /// Asked as each frame on the system's clock falls due: whether the frames have run ahead of what is
    /// drawn, so that this one would be drawn only after the next. It is then held back until
    /// `DrawingCaughtUp`, or looked at again a frame later: a frame that is never drawn is work lost, and
    /// the smoothed frame time would count frames that the screen never showed.
    static void SetDrawingBehind(std::function<bool()> behind);
    /// A frame held back by the drawing goes on now, or at its time if that is still to come.
    static void DrawingCaughtUp();

    /// How long the last frame took from its start to its end: its work, without the wait before the next.
    static Seconds LastFrameWork();

    static int TargetFrameRate();

    /// A rate that is not positive means the default.
    static void SetTargetFrameRate(int framesPerSecond);

private:
    /// Whether the frame ran: a nested event loop inside one runs none.
    static bool RunFrame(bool afterIdlePause);
};

} // namespace Vexlin
