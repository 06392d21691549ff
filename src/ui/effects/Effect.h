#pragma once

#include "engine/objects/Component.h"

#include <optional>

namespace Vexlin {

/// A playable piece of a scene: a sound, a burst, an animation, or a combination of other effects. `Play`
/// follows the effect's policy for a play that comes while one is running. A duration without a value is
/// unknown.
class Effect : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// What a second play does while the first runs.
    enum class PrevPlayChange { Interrupt, Continue, Repeat };
    Q_ENUM(PrevPlayChange)

    using Component::Component;

    virtual bool IsPlaying() const { return isPlaying; }
    Q_INVOKABLE void Play();
    Q_INVOKABLE void stop() {
        Guarded([&] { Stop(); });
    }
    virtual std::optional<float> Duration() const { return std::nullopt; }
    virtual void Stop() { EndPlays(); }

protected:
    void Awake() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

    /// Reports what the designer left out, when the component is made.
    virtual void CheckSettings() {}
    virtual void BeginPlay();
    /// Starts the effect's own output, and gives how long it lasts.
    virtual std::optional<float> PlayEffect() { return std::nullopt; }
    /// Ends every play under way.
    void EndPlays();
    /// For kinds that cannot keep a running play going.
    void RefuseContinue(const char* kind);

    static bool IsKnown(std::optional<float> duration) { return duration && *duration > 0; }

    AUTHORED(PrevPlayChange, prevPlayChange, PrevPlayChange::Interrupt);
    AUTHORED(bool, playOnAwake, false);

private:
    Routine PlayRoutine();

    bool isPlaying = false;
    int playCount = 0;
    /// Those of overlapping plays too, so that a stop ends them all.
    QList<Routine> plays;
};

} // namespace Vexlin
