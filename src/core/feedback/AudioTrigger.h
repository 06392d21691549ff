#pragma once

#include "engine/animation/Ease.h"
#include "engine/events/Event.h"
#include "engine/media/AudioClip.h"
#include "engine/objects/Component.h"

#include <QUrl>

namespace Vexlin {

class AudioSource;

/// Plays a sound as its object appears, if the user has sound effects on. A sound that must fade out when
/// the object goes plays on an object of its own.
class AudioTrigger : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class AutoPlay { None, OnAwake, OnEnable };
    Q_ENUM(AutoPlay)

    /// Raised as the trigger is disabled, when its sounds fade.
    Event<> TriggerDisabled;

    using Component::Component;

    AudioClipPtr Clip() const;
    float Duration() const { return fadeDuration; }
    Ease::Type Easing() const { return easing; }

    /// On the shared sound player.
    Q_INVOKABLE void Play();
    /// On an object of its own, which fades out when this is disabled.
    Q_INVOKABLE void PlayWithSource();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AutoPlayed(AutoPlay moment);

    Q_PROPERTY(QUrl audioClip READ ClipSource WRITE SetClipSource)
    QUrl ClipSource() const { return audioClip ? audioClip->Source() : QUrl(); }
    void SetClipSource(const QUrl& url) { audioClip = AudioClip::Load(url); }

    AudioClipPtr audioClip;
    AUTHORED(AutoPlay, autoPlay, AutoPlay::None);
    AUTHORED(bool, fadeOutOnDisable, false);
    /// In seconds.
    AUTHORED(float, fadeDuration, 0.5F);
    AUTHORED(Vexlin::Ease::Type, easing, Ease::Type::Linear);
};

/// The object of its own on which a trigger's sound plays out or fades, and then goes.
class AudioTriggerTempAudioSource : public Component {
    Q_OBJECT

public:
    using Component::Component;

    static void CreateTempAudioSource(const Ref<AudioTrigger>& trigger);
    void Init(const Ref<AudioTrigger>& trigger);
    void Fade();

private:
    Routine PlayRoutine();
    Routine FadeRoutine();
    void Finish();

    Ref<AudioSource> source;
    // Copied, since the sound may outlive its trigger.
    AudioClipPtr clip;
    float fadeDuration = 0;
    Ease::Type easing = Ease::Type::Linear;
    Routine playRoutine;
    Routine fadeRoutine;
    bool isDone = false;
};

} // namespace Vexlin
