/*
 * Holds a graphic's colour, tint and material, and calls `OnAppearanceChanged` when one of them
 * really changes. A cross-fade stores its end points and registers `AdvanceFade` with the frame
 * loop, which moves the tint until the time is up and then unregisters. Culling is watched through
 * the frame loop too, but only once the event has been asked for.
 */
#include "engine/controls/Graphic.h"

#include "engine/geometry/ScreenSpace.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"

namespace Vexlin {

Graphic::Graphic(QQuickItem* parent) : UiElement(parent) {}

void Graphic::SetColor(Color value) {
    if (std::exchange(color, value) != value) {
        OnAppearanceChanged();
        Q_EMIT colorChanged();
    }
}

void Graphic::CrossFadeColor(Color target, float seconds, FadeClock clock) {
    // Comes first so that an older fade cannot overwrite the new tint and the handler is not
    // registered twice.
    StopFade();
    // A graphic that is not active in the tree takes the target at once instead of fading unseen.
    if (seconds <= 0 || target == tint || !IsActiveInTree()) {
        SetTint(target);
        return;
    }
    fade = Fade{.from = tint, .to = target, .seconds = seconds, .clock = clock};
    FrameLoop::Animating.Add(this, &Graphic::AdvanceFade);
}

void Graphic::CrossFadeAlpha(float alpha, float seconds, FadeClock clock) {
    CrossFadeColor(tint.WithAlpha(alpha), seconds, clock);
}

void Graphic::SetMaterial(const Ref<Material>& value) {
    if (std::exchange(material, value) != value) {
        OnAppearanceChanged();
        Q_EMIT materialChanged();
    }
}

bool Graphic::IsCulled() const {
    return ScreenSpace::IsClippedAway(this);
}

Event<bool>& Graphic::CullStateChanged() {
    // Only the few graphics that someone listens to are checked.
    if (!cullStateChanged) {
        cullStateChanged.emplace();
        FrameLoop::Ending.Add(this, &Graphic::CheckCulling);
    }
    return *cullStateChanged;
}

void Graphic::OnEnable() {
    OnAppearanceChanged();
}

void Graphic::OnDisable() {
    OnAppearanceChanged();
}

void Graphic::SetTint(Color value) {
    if (std::exchange(tint, value) != value) {
        OnAppearanceChanged();
    }
}

void Graphic::AdvanceFade() {
    if (!fade) {
        return;
    }
    fade->elapsed += fade->clock == FadeClock::Game ? Clock::DeltaTime() : Clock::UnscaledDeltaTime();
    if (fade->elapsed < fade->seconds) {
        SetTint(Color::Lerp(fade->from, fade->to, fade->elapsed / fade->seconds));
        return;
    }
    // The last step may run past the end, so the target is set exactly rather than blended.
    SetTint(fade->to);
    StopFade();
}

void Graphic::StopFade() {
    // `fade` holds a value just while `AdvanceFade` is registered, so emptying it tells whether
    // there is anything to remove.
    if (std::exchange(fade, std::nullopt)) {
        FrameLoop::Animating.Remove(this, &Graphic::AdvanceFade);
    }
}

void Graphic::CheckCulling() {
    // While the graphic is inactive or disabled the last reported state stands; a difference is
    // raised at the first check afterwards.
    if (IsActiveAndEnabled() && IsCulled() != wasCulled) {
        wasCulled = !wasCulled;
        cullStateChanged->Raise(wasCulled);
    }
}

} // namespace Vexlin
