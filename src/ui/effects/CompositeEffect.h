#pragma once

#include "core/config/ConfigSection.h"
#include "ui/effects/Effect.h"

namespace Vexlin {

/// Plays all its children together; it lasts as long as the longest.
class CompositeEffect : public Effect {
    Q_OBJECT
    QML_ELEMENT

public:
    using Effect::Effect;

    std::optional<float> Duration() const override;
    void Stop() override;

protected:
    std::optional<float> PlayEffect() override;

private:
    AUTHORED_EXPECTED_LIST(Effect, effects);
};

/// Plays its child after a delay.
class DelayedEffect : public Effect {
    Q_OBJECT
    QML_ELEMENT

public:
    using Effect::Effect;

    std::optional<float> Duration() const override;
    void Stop() override;

protected:
    std::optional<float> PlayEffect() override;

private:
    Routine PlayLater();

    /// In seconds.
    AUTHORED(float, delay, 0);
    AUTHORED_REQUIRED(Effect, effect);

    Routine pending;
};

/// Plays its child again and again, with a pause between, until it is stopped.
class LoopedEffect : public Effect {
    Q_OBJECT
    QML_ELEMENT

public:
    using Effect::Effect;

    bool IsPlaying() const override { return isLooping; }
    void Stop() override;

protected:
    void CheckSettings() override;
    void BeginPlay() override;

private:
    Routine Loop();

    AUTHORED_REQUIRED(Effect, effect);
    /// In seconds, not negative.
    AUTHORED(float, loopDelay, 0);

    Routine loop;
    bool isLooping = false;
    int loopCount = 0;
};

/// Plays one of its children at random, if asked without repeating one until all have played.
class RandomEffect : public Effect {
    Q_OBJECT
    QML_ELEMENT

public:
    using Effect::Effect;

    std::optional<float> Duration() const override;
    void Stop() override;
    /// Drawn on first use, and again after each play.
    Ref<Effect> NextEffect() const;
    Ref<Effect> GetNextRandomEffect() const;

protected:
    std::optional<float> PlayEffect() override;

private:
    AUTHORED_EXPECTED_LIST(Effect, effects);
    AUTHORED(bool, nonrepeatable, false);

    mutable Ref<Effect> nextEffect;
    /// What the last play played: that is what a stop stops.
    Ref<Effect> playedEffect;
    mutable QList<int> played;
};

/// Plays its child only while a switch of the configuration is on.
class EffectInterrupter : public Effect {
    Q_OBJECT
    QML_ELEMENT

public:
    using Effect::Effect;

    std::optional<float> Duration() const override;
    void Stop() override;
    bool IsInterrupted() const;

protected:
    void CheckSettings() override;
    std::optional<float> PlayEffect() override;

private:
    AUTHORED_REQUIRED(Effect, effect);
    AUTHORED(Vexlin::ConfigSection, primaryKey, ConfigSection::None);
    AUTHORED(QString, secondaryKey);
    AUTHORED(bool, defaultValue, false);
};

namespace RandomDraw {

/// An index below `count`. Without repeats, it avoids those in `played` until all have been drawn.
std::optional<int> Next(int count, bool nonrepeatable, QList<int>& played);

} // namespace RandomDraw
} // namespace Vexlin
