#pragma once

#include "core/startup/MonoBehaviourSingleton.h"
#include "engine/media/AudioSource.h"

namespace Vexlin {

/// Plays short sound effects, if the user has them switched on.
class SoundManager : public MonoBehaviourSingleton<SoundManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Over whatever else is sounding. Silent before the manager has woken.
    static void Play(const AudioClipPtr& clip);
    static void Play(const Ref<AudioSource>& source);

    static bool IsSoundOn();
    static void SetSoundOn(bool isOn);

protected:
    void Awake() override;

private:
    /// That of the same object, unless it is set.
    AUTHORED_REF(AudioSource, audioSource);
};

} // namespace Vexlin
