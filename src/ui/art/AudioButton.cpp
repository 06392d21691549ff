/*
 * Hooks the button found in `Awake` to the sound while the component is enabled; `OnDisable` takes
 * the same handler off again, and without a button both do nothing.
 */
#include "ui/art/AudioButton.h"

#include "core/feedback/SoundManager.h"
#include "core/utility/Check.h"
#include "engine/controls/Button.h"

namespace Vexlin {

void AudioButton::Awake() {
    button = GetComponent<Button>();
    Check(this, button, "button");
}

void AudioButton::OnEnable() {
    if (button) {
        button->Clicked.Add(this, &AudioButton::PlaySound);
    }
}

void AudioButton::OnDisable() {
    if (button) {
        button->Clicked.Remove(this, &AudioButton::PlaySound);
    }
}

void AudioButton::PlaySound() {
    SoundManager::Play(audioClip);
}

} // namespace Vexlin
