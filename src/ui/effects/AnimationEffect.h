/*
 * Declares effects that each drive one engine player through the common effect interface. Callers
 * use the inherited Play, which reaches the protected PlayEffect, while Stop goes directly to the
 * player.
 */
#pragma once

#include "ui/effects/Effect.h"

namespace Vexlin {

// Forward declarations are enough here, since the players are used only in the source file.
class Animator;
class ParticleSystem;
class TimelineDirector;

/// Plays the first clip of an animator.
class AnimationEffect : public Effect {
    Q_OBJECT
    QML_ELEMENT

public:
    using Effect::Effect;

    std::optional<float> Duration() const override;
    void Stop() override;

protected:
    void CheckSettings() override;
    std::optional<float> PlayEffect() override;

private:
    // May be unset: the methods test it, and then play nothing and report an unknown duration.
    AUTHORED_EXPECTED(Animator, animationToPlay);
};

/// Plays a particle system.
class ParticleEffect : public Effect {
    Q_OBJECT
    QML_ELEMENT

public:
    using Effect::Effect;

    std::optional<float> Duration() const override;
    void Stop() override;

protected:
    void CheckSettings() override;
    std::optional<float> PlayEffect() override;

private:
    // Must be set, because the methods use it without a test.
    AUTHORED_REQUIRED(ParticleSystem, emitter);
};

/// Plays a timeline.
class DirectorEffect : public Effect {
    Q_OBJECT
    QML_ELEMENT

public:
    using Effect::Effect;

    std::optional<float> Duration() const override;
    void Stop() override;

protected:
    void CheckSettings() override;
    std::optional<float> PlayEffect() override;

private:
    AUTHORED_REQUIRED(TimelineDirector, director);
};

} // namespace Vexlin
