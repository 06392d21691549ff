#pragma once

#include "engine/objects/Component.h"
#include "engine/timeline/TimelineGraph.h"
#include "engine/timeline/TimelineMarker.h"

namespace Vexlin {

/// Plays the tracks declared inside it, in game time, after the frame's updates. Disabling it stops it.
class TimelineDirector : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "tracks")

    AUTHORED_LIST(TimelineTrack, tracks);
    AUTHORED_LIST(TimelineMarker, markers);
    /// For a timeline that lasts longer than its clips and markers.
    AUTHORED(double, minimumDuration, 0);

public:
    /// What happens at the end: it stops there, goes on showing the last frame, or starts over.
    enum class WrapMode { None, Hold, Loop };
    Q_ENUM(WrapMode)

    OBSERVABLE(WrapMode, wrapMode, Wrap, WrapMode::None);
    /// Plays whenever it is enabled.
    OBSERVABLE(bool, playOnAwake, PlayOnAwake, false);

    /// With the marker's key.
    Event<QString> MarkerReached;
    /// By `Stop`, or at the end.
    Event<> Stopped;

    using Component::Component;

    const QList<Ref<TimelineTrack>>& Tracks() const { return tracks; }
    /// Binds the object to every track of that name.
    void SetBinding(const QString& trackName, const Ref<QObject>& object);

    /// In seconds, like the time.
    double Duration() const;
    /// After a play has run out, this stays at the duration.
    double Time() const { return time; }
    /// Shows at the next evaluation.
    void SetTime(double seconds);
    bool IsPlaying() const { return isPlaying; }

    /// Plays on from the present time, or from the start if the last play ran out.
    Q_INVOKABLE void Play();
    void Pause();
    /// Lets the mixers put back what they changed, and rewinds.
    Q_INVOKABLE void Stop();
    /// Applies the present time to the bound objects, once.
    void Evaluate() { Evaluate(0); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Stop(); }

private:
    /// The caller's copy keeps the graph alive if a behaviour stops it.
    std::shared_ptr<TimelineGraph> Graph();
    void Evaluate(float deltaTime);
    void Advance();
    void AnnounceMarkers(double from, double to);
    void EndGraph();

    std::shared_ptr<TimelineGraph> graph;
    double time = 0;
    bool isPlaying = false;
    bool hasRunOut = false;
    /// Counts the calls that overrule a frame under way.
    int interruptions = 0;
};

} // namespace Vexlin
