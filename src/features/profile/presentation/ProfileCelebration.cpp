/*
 * Optionally sets a text, fires the animator's trigger, and passes the end of the animation on to
 * the owner's callback, if one is set.
 */
#include "features/profile/presentation/ProfileCelebration.h"

#include "engine/animation/Animator.h"
#include "engine/typography/TextItem.h"

namespace Vexlin::Profile {

void ProfileCelebration::Play(const QString& text) {
    if (!text.isEmpty()) {
        textField.SetText(text);
    }
    animator->SetTrigger(ANIM_TRIGGER);
}

void ProfileCelebration::AnimationComplete() {
    Guarded([&] {
        if (OnAnimationComplete) {
            OnAnimationComplete();
        }
    });
}

} // namespace Vexlin::Profile
