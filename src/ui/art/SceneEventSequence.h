#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

/// One moment of a scene event sequence; designers handle `fired`.
class SequenceKey : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /// In seconds after the sequence is played.
    AUTHORED(float, time, 0);

signals:
    void fired();
};

/// Fires its keys at their times after it is played. Time counts only while its object is active.
class SceneEventSequence : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "keys")

public:
    using Component::Component;

    Q_INVOKABLE void Play();
    bool IsPlaying() const { return isPlaying; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void CheckEvents();

    AUTHORED_LIST(SequenceKey, keys);

    QList<Ref<SequenceKey>> orderedKeys;
    bool isPlaying = false;
    float timeSinceStart = 0;
};

/// Fires its designer-wired handler when called.
class SceneEventTrigger : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Q_INVOKABLE void Invoke() { emit sceneEvent(); }

signals:
    void sceneEvent();
};

} // namespace Vexlin
