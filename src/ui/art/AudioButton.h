#pragma once

#include "engine/media/AudioClip.h"
#include "engine/objects/Component.h"

#include <QUrl>

namespace Vexlin {

class Button;

/// Plays a sound whenever the button of its object is clicked, if the user has sound effects on.
class AudioButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl audioClip READ ClipSource WRITE SetClipSource)

public:
    using Component::Component;

    void PlaySound();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    QUrl ClipSource() const { return audioClip ? audioClip->Source() : QUrl(); }
    void SetClipSource(const QUrl& url) { audioClip = AudioClip::Load(url); }

    AudioClipPtr audioClip;
    Ref<Button> button;
};

} // namespace Vexlin
