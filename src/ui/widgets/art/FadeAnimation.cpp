/*
 * Runs one endless routine while the component is enabled: OnEnable starts Blink, which asks the
 * graphic for one cross-fade after another, and OnDisable stops it.
 */
#include "ui/widgets/art/FadeAnimation.h"

#include "core/logging/VELog.h"
#include "engine/controls/Graphic.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin {

void FadeAnimation::Awake() {
    if (tints.isEmpty()) {
        VELog::LogError("The blink animation must have at least one tint!");
        Destroy(this);
    }
}

void FadeAnimation::OnEnable() {
    blinking = Blink();
}

QVariantList FadeAnimation::DefaultTints() {
    return {Color::White().WithAlpha(0.5F).ToQColor(), QColor(Qt::white)};
}

Routine FadeAnimation::Blink() {
    const Ref<Graphic> graphic = GetComponent<Graphic>();
    // The remainder wraps round the list: two tints give 0, 1, 0, 1. An empty list ends the loop
    // before that division.
    for (qsizetype step = 0; !tints.isEmpty(); ++step) {
        graphic->CrossFadeColor(tints.at(step % tints.size()).value<QColor>(), duration,
                                Graphic::FadeClock::Game);
        // The fade takes one duration, and the tint then holds for another.
        co_await DelayScaled(Seconds(2 * duration));
    }
}

} // namespace Vexlin
