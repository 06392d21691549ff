#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Authored.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace Vexlin {

/// A keyed moment that designers place on a director set's timeline. Several may share a key.
class DirectorTimelineEvent : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// What a play keeps of an event while it is pending. Copies share the designer's handler.
    struct Pending {
        QString Key;
        float Time = 0;
        QPointer<DirectorTimelineEvent> Event;
    };

    using QObject::QObject;

    Pending Clone() { return {key, time, this}; }

    AUTHORED(QString, key);
    /// In seconds from the start of the timeline.
    AUTHORED(float, time, 0);

signals:
    /// The designer's handler.
    void fired();
};

/// What the caller of a play wants done at the first event of a key, once.
struct DirectorTimelineEventCallback {
    QString Key;
    OwnedCallback<> Callback;
};

} // namespace Vexlin
