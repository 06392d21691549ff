/*
 * Runs each graphic through the cycle Spawn, Show, Hold, Hide. Update moves the timer and the
 * fade, Advance picks the next state when the time is up, and Enter prepares it. The random values
 * for a lap are drawn on entering Spawn, except the peak alpha, which Show picks. The group
 * controller only passes its calls on to its graphics.
 */
#include "ui/widgets/art/RandomizedFloatingGraphic.h"

#include "engine/controls/Graphic.h"
#include "engine/geometry/RectTransform.h"
#include "engine/time/Clock.h"

#include <QRandomGenerator>

namespace Vexlin {
namespace {

// Must equal the number of values in State, because Advance wraps round by it.
constexpr int StateCount = 4;

} // namespace

float RandomizedFloatingGraphic::RandomBetween(Vector2 range) {
    // The random factor runs from 0 up to but not including 1: a range of 2 to 4 with a factor of
    // 0.5 gives 3.
    return range.x + (range.y - range.x) * static_cast<float>(QRandomGenerator::global()->generateDouble());
}

int RandomizedFloatingGraphic::RandomIndex(qsizetype count) {
    // The count itself is excluded, so the result is a valid index. The count must be above 0,
    // which the callers check.
    return static_cast<int>(QRandomGenerator::global()->bounded(static_cast<qint64>(count)));
}

void RandomizedFloatingGraphic::Awake() {
    if (randomizeOnAwake) {
        Randomize();
    } else {
        StopRandomize();
    }
}

void RandomizedFloatingGraphic::Randomize() {
    isRandomizing = true;
    firstLoopStarted = false;
    if (startFadeTime <= 0) {
        Enter(State::Spawn);
        return;
    }
    // An opening fade borrows Hide with its own start, target and easing, so it bypasses Enter,
    // which would overwrite them. When it ends, Advance goes on to Spawn as usual.
    currentState = State::Hide;
    stateTime = startFadeTime;
    fadeStart = startAlpha;
    fadeTarget = 0;
    fadeEase = startFadeOutEase;
    timer = 0;
    SetAlpha(startAlpha);
    if (randomizeColor != ColorRandomizationType::None) {
        SetColor(startColor);
    }
}

void RandomizedFloatingGraphic::StopRandomize() {
    isRandomizing = false;
    SetAlpha(startAlpha);
}

void RandomizedFloatingGraphic::SetAlpha(float alpha) {
    fadeColor = graphic->GetColor().WithAlpha(alpha);
    graphic->SetColor(fadeColor);
}

void RandomizedFloatingGraphic::SetColor(Color color) {
    fadeColor = color.WithAlpha(graphic->GetColor().a);
    graphic->SetColor(fadeColor);
}

void RandomizedFloatingGraphic::Update() {
    if (!isRandomizing) {
        return;
    }
    timer += Clock::DeltaTime();
    // A state without duration counts as finished, which also avoids dividing by 0.
    const float progress = stateTime > 0 ? std::clamp(timer / stateTime, 0.0F, 1.0F) : 1.0F;
    if (currentState == State::Show || currentState == State::Hide) {
        const float eased = std::clamp(Ease::Get(progress, fadeEase), 0.0F, 1.0F);
        SetAlpha(fadeStart + (fadeTarget - fadeStart) * eased);
    }
    if (progress >= 1) {
        Advance();
    }
}

float RandomizedFloatingGraphic::Duration(State state) const {
    switch (state) {
    case State::Spawn:
        return spawnTime;
    case State::Show:
    case State::Hide:
        return fadeHalfTime;
    case State::Hold:
        return holdTime;
    }
    return 0;
}

void RandomizedFloatingGraphic::Advance() {
    // At most one lap a frame: settings whose every time is 0 would otherwise go round for ever.
    for (int step = 0; step < StateCount; ++step) {
        // Hide is 3, and (3 + 1) % 4 leads back to Spawn. With the default hold time of 0, Show
        // passes through Hold into Hide within one frame.
        Enter(static_cast<State>((static_cast<int>(currentState) + 1) % StateCount));
        if (stateTime > 0) {
            return;
        }
    }
}

void RandomizedFloatingGraphic::Enter(State state) {
    currentState = state;
    timer = 0;
    switch (state) {
    case State::Spawn:
        DrawAppearance();
        SetAlpha(alphaMin);
        break;
    case State::Show:
        if (!alphaMaxes.isEmpty()) {
            // Kept in the field because Hide later fades down from the same peak.
            alphaMax = alphaMaxes[RandomIndex(alphaMaxes.size())];
        }
        fadeStart = alphaMin;
        fadeTarget = alphaMax;
        fadeEase = fadeInEase;
        break;
    case State::Hold:
        break;
    case State::Hide:
        fadeStart = alphaMax;
        fadeTarget = alphaMin;
        fadeEase = fadeOutEase;
        break;
    }
    // Has to follow the switch: for Spawn, the duration has only just been drawn there.
    stateTime = Duration(state);
}

void RandomizedFloatingGraphic::DrawAppearance() {
    // The start delay counts once for each call of Randomize: a delay of 2 and a spawn time of 1
    // make the first wait 3 seconds and later ones 1.
    spawnTime = RandomBetween(spawnTimeMinMax) + (firstLoopStarted ? 0 : startDelayTime);
    fadeHalfTime = RandomBetween(blinkTimeMinMax) / 2;
    holdTime = RandomBetween(holdTimeMinMax);

    const Ref<RectTransform> root = RectTransform::Of(Object());
    if (randomizeScale) {
        const float scale = RandomBetween(scaleMinMax);
        root->SetLocalScale({scale, scale});
    }
    if (randomizePosition && viewport) {
        // Uses the scale set above, so the order matters. A graphic 100 wide at scale 1 in a
        // viewport 400 wide gets an x from -150 to 150, which keeps its half width of 50 inside
        // the edge.
        const Vector2 half = root->Size() * root->LocalScale() * 0.5F;
        const Vector2 room = RectTransform::Of(viewport.GetRef())->Size() * 0.5F;
        root->SetLocalPosition({RandomBetween({half.x - room.x, room.x - half.x}),
                                RandomBetween({half.y - room.y, room.y - half.y})});
    }
    if (randomizeColor == ColorRandomizationType::Swap && !colors.isEmpty()) {
        SetColor(colors[RandomIndex(colors.size())]);
    }
    firstLoopStarted = true;
}

void RandomizedFloatingGraphicGroupController::Randomize() {
    for (const Ref<RandomizedFloatingGraphic>& graphic : randomizedGraphics) {
        if (graphic) {
            graphic->Randomize();
        }
    }
}

void RandomizedFloatingGraphicGroupController::StopRandomize() {
    for (const Ref<RandomizedFloatingGraphic>& graphic : randomizedGraphics) {
        if (graphic) {
            graphic->StopRandomize();
        }
    }
}

} // namespace Vexlin
