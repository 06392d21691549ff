/*
 * Moves the time of a playing timeline forward and applies it through a graph, which is made on
 * first use and dropped at a stop. `Advance` evaluates first, then announces the markers passed,
 * and last ends the graph if the time has run out. Behaviours and marker handlers may call back in
 * meanwhile, so `SetTime` counts interruptions, and a changed count cancels the announcements
 * still to come.
 */
#include "engine/timeline/TimelineDirector.h"

#include "engine/records/StableSort.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"

namespace Vexlin {

void TimelineDirector::SetBinding(const QString& trackName, const Ref<QObject>& object) {
    for (const Ref<TimelineTrack>& track : tracks) {
        if (track->Name() == trackName) {
            track->SetBinding(object);
        }
    }
}

double TimelineDirector::Duration() const {
    double end = minimumDuration;
    for (const Ref<TimelineTrack>& track : tracks) {
        end = std::max(end, track->End());
    }
    for (const Ref<TimelineMarker>& marker : markers) {
        end = std::max(end, marker->Time());
    }
    return end;
}

void TimelineDirector::SetTime(double seconds) {
    time = std::max(seconds, 0.0);
    hasRunOut = false;
    ++interruptions;
}

void TimelineDirector::Play() {
    if (hasRunOut) {
        SetTime(0);
    }
    isPlaying = true;
    Graph()->SetPlaying(true);
}

void TimelineDirector::Pause() {
    // Without this check, `Graph` would make a graph only to pause it.
    if (std::exchange(isPlaying, false)) {
        Graph()->SetPlaying(false);
    }
}

void TimelineDirector::Stop() {
    SetTime(0);
    EndGraph();
}

void TimelineDirector::OnEnable() {
    FrameLoop::Animating.Add(this, &TimelineDirector::Advance);
    if (PlayOnAwake()) {
        Play();
    }
}

void TimelineDirector::OnDisable() {
    FrameLoop::Animating.RemoveAll(this);
    Stop();
}

std::shared_ptr<TimelineGraph> TimelineDirector::Graph() {
    if (!graph) {
        graph = std::make_shared<TimelineGraph>(Tracks());
    }
    return graph;
}

void TimelineDirector::Evaluate(float deltaTime) {
    const double duration = Duration();
    // `SetTime` sets no upper limit, so the time is capped here.
    Graph()->Evaluate(std::min(time, duration), duration, deltaTime);
}

void TimelineDirector::Advance() {
    if (!isPlaying) {
        return;
    }
    const double duration = Duration();
    const double from = time;
    const double to = from + Clock::DeltaTime();
    const bool reachesEnd = to >= duration;
    // A loop needs a length, since `fmod` by 0 gives no number.
    const bool startsOver = reachesEnd && Wrap() == WrapMode::Loop && duration > 0;
    // A held timeline reaches its end again on each frame; this keeps the markers there from being
    // announced again.
    const bool wasHeld = std::exchange(hasRunOut, reachesEnd && !startsOver);
    const int interruptionsBefore = interruptions;

    // With a duration of 10 s, 9.9 plus 0.3 loops to 0.2: the markers from 9.9 on are announced,
    // then those from 0 up to 0.2.
    time = startsOver ? std::fmod(to, duration) : std::min(to, duration);
    Evaluate(Clock::DeltaTime());
    if (!wasHeld && interruptions == interruptionsBefore) {
        // The range leaves out its upper limit, so a marker exactly at the duration needs a limit
        // beyond it.
        AnnounceMarkers(from, reachesEnd ? std::numeric_limits<double>::infinity() : to);
    }
    if (startsOver && interruptions == interruptionsBefore) {
        AnnounceMarkers(0, time);
    }
    // A jump made during this frame has cleared `hasRunOut`, so the play goes on from there.
    if (hasRunOut && Wrap() != WrapMode::Hold) {
        EndGraph();
    }
}

void TimelineDirector::AnnounceMarkers(double from, double to) {
    QList<Ref<TimelineMarker>> passed = markers;
    passed.removeIf(
        [&](const Ref<TimelineMarker>& marker) { return marker->Time() < from || marker->Time() >= to; });
    StableSort(passed, {}, [](const Ref<TimelineMarker>& marker) { return marker->Time(); });
    const int interruptionsBefore = interruptions;
    for (const Ref<TimelineMarker>& marker : passed) {
        if (interruptions == interruptionsBefore) {
            emit marker->reached();
            MarkerReached.Raise(marker->Key());
        }
    }
}

void TimelineDirector::EndGraph() {
    isPlaying = false;
    // The member is emptied first, so a nested call finds no graph to end and `Stopped` is raised
    // once.
    if (const std::shared_ptr<TimelineGraph> ended = std::exchange(graph, nullptr)) {
        ended->Stop();
        Stopped.Raise();
    }
}

} // namespace Vexlin
