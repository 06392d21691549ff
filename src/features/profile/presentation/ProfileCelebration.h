#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"

namespace Vexlin {
class Animator;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Profile {

/// The small flourish that a header plays when one of its values grows.
class ProfileCelebration : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ANIM_TRIGGER = "play";

    using Component::Component;

    /// An empty text keeps the last one.
    void Play(const QString& text = {});
    /// The animation calls it when it ends.
    Q_INVOKABLE void AnimationComplete();

    OwnedCallback<> OnAnimationComplete;

private:
    AUTHORED_REQUIRED(Animator, animator);
    AUTHORED_REF(TextItem, textField);
};

} // namespace Vexlin::Profile
