#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "ui/directors/DirectorTimelineEvent.h"

#include <QHash>

namespace Vexlin {

class TimelineDirector;

/// Plays a timeline for the app's animated sequences: it fires the keyed events that designers placed on it
/// and the callbacks that the caller of a play attached to their keys, calls back once at the end, and can
/// loop, jump to its last frame and rewind.
class DirectorSet : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Ref<TimelineDirector> Director() const;
    bool IsComplete() const { return isComplete; }
    /// In seconds.
    double Duration() const;

    /// Events before `startTime` are left out; those at it fire inside the call.
    void Play(float startTime, OwnedCallback<> completedCallback = {},
              const QList<DirectorTimelineEventCallback>& eventCallbacks = {});
    Q_INVOKABLE void play() {
        Guarded([&] { Play(0); });
    }
    /// Marks it complete. Nothing fires.
    void Stop();
    Q_INVOKABLE void stop() {
        Guarded([&] { Stop(); });
    }
    /// Disarms everything and rewinds to the first frame.
    void Reset();
    /// Shows the last frame and marks it complete. Nothing fires.
    void JumpToEnd();
    /// The earliest pending event of that key in this play.
    std::optional<DirectorTimelineEvent::Pending> GetActiveEvent(const QString& key) const;

signals:
    /// At the end of every play, before the caller's own callback.
    void completed();
    /// At every `Stop`, played to its end or not, for designers who tidy up what the play left.
    void stopped();

protected:
    void Awake() override;
    void Update() override;

private:
    void ClearTriggers();
    void StopDirector();
    void SetActiveEvents(float startTime, OwnedCallback<> completedCallback,
                         const QList<DirectorTimelineEventCallback>& eventCallbacks);
    void PlayDirector(float startTime);
    void CheckEventTriggers();
    void EvaluateLastFrame();
    void Complete();

    AUTHORED_REF(TimelineDirector, director);
    /// Plays again from the start after every completion.
    AUTHORED(bool, loop, false);
    AUTHORED_LIST(DirectorTimelineEvent, timelineEvents);

    /// In time order.
    QList<DirectorTimelineEvent::Pending> activeEventTriggers;
    QHash<QString, QList<OwnedCallback<>>> oneTimeEventTriggers;
    bool completedTrigger = false;
    OwnedCallback<> oneTimeCompletedTrigger;
    bool isComplete = false;
    double previousTime = 0;
};

} // namespace Vexlin
