/*
 * Declares the twinkling graphic and a controller for a group of them. The authored fields give
 * the limits, with x as one end of a range and y as the other; the plain fields below them hold
 * what was drawn for the current lap and how far its state has come.
 */
#pragma once

#include "engine/animation/Ease.h"
#include "engine/geometry/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/text/Color.h"

namespace Vexlin {

class Graphic;

/// A decoration that keeps turning up at a random place, size and colour: it waits, fades in, stays, fades
/// out and waits again. Several of them twinkle out of step.
class RandomizedFloatingGraphic : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class ColorRandomizationType { None, Swap };
    Q_ENUM(ColorRandomizationType)
    enum class State { Spawn, Show, Hold, Hide };
    Q_ENUM(State)

    void Randomize();
    /// Freezes where it is and shows `startAlpha`.
    void StopRandomize();
    // Keeps the colour.
    void SetAlpha(float alpha);
    /// Keeps the alpha.
    void SetColor(Color color);

    State CurrentState() const { return currentState; }
    bool IsRandomizing() const { return isRandomizing; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Enter(State state);
    void Advance();
    // Draws the times, scale, position and colour of one lap.
    void DrawAppearance();
    float Duration(State state) const;
    static float RandomBetween(Vector2 range);
    static int RandomIndex(qsizetype count);

    AUTHORED_REQUIRED(Graphic, graphic);
    AUTHORED(bool, randomizeOnAwake, true);
    AUTHORED(float, startDelayTime, 0);
    AUTHORED(float, startAlpha, 1);
    AUTHORED(QColor, startColor, QColor(Qt::white));
    // Above 0, Randomize first fades from `startAlpha` to 0 over this many seconds; otherwise the
    // cycle begins at once.
    AUTHORED(float, startFadeTime, 0);
    AUTHORED(Vexlin::Ease::Type, startFadeOutEase, Ease::Type::QuadraticIn);
    AUTHORED(Vexlin::Vector2, spawnTimeMinMax, Vector2(1, 1));
    // Covers both fades together, so each takes half: a draw of 1 gives 0.5 seconds in and 0.5
    // out.
    AUTHORED(Vexlin::Vector2, blinkTimeMinMax, Vector2(1, 1));
    AUTHORED(Vexlin::Vector2, holdTimeMinMax, Vector2(0, 0));
    // One of these replaces `alphaMax` on each lap. While the list is empty, `alphaMax` stays as
    // authored.
    AUTHORED(QList<float>, alphaMaxes);
    AUTHORED(float, alphaMax, 1);
    AUTHORED(float, alphaMin, 0);
    AUTHORED(Vexlin::Ease::Type, fadeInEase, Ease::Type::QuadraticOut);
    AUTHORED(Vexlin::Ease::Type, fadeOutEase, Ease::Type::QuadraticIn);
    AUTHORED(bool, randomizePosition, true);
    // Without it the position is never randomized.
    AUTHORED_REF(SceneObject, viewport);
    AUTHORED(bool, randomizeScale, true);
    AUTHORED(Vexlin::Vector2, scaleMinMax, Vector2(1, 1));
    AUTHORED(Vexlin::RandomizedFloatingGraphic::ColorRandomizationType, randomizeColor,
             ColorRandomizationType::None);
    AUTHORED(QList<QColor>, colors);

    bool isRandomizing = false;
    // Set once the first lap is drawn, after which the start delay no longer applies.
    bool firstLoopStarted = false;
    float timer = 0;
    State currentState = State::Spawn;
    // Seconds that the current state lasts, measured against `timer`.
    float stateTime = 0;
    float fadeStart = 0;
    float fadeTarget = 0;
    Ease::Type fadeEase = Ease::Type::Linear;
    Color fadeColor;
    float spawnTime = 0;
    float fadeHalfTime = 0;
    float holdTime = 0;
};

/// Starts and stops a set of floating graphics together.
class RandomizedFloatingGraphicGroupController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Randomize();
    void StopRandomize();

private:
    // Empty entries are skipped.
    AUTHORED_LIST(RandomizedFloatingGraphic, randomizedGraphics);
};

} // namespace Vexlin
