/*
 * Derives an item's rotation from the game time since it was enabled, so uneven frames add no
 * drift.
 */
#include "engine/animation/Spin.h"

#include "engine/time/Clock.h"

#include <QQuickItem>

#include <cmath>

namespace Vexlin {
namespace {

constexpr double FullTurn = 360;

} // namespace

void Spin::OnEnable() {
    shownAt = Clock::Time();
    Item()->setRotation(0);
}

void Spin::Update() {
    if (secondsPerTurn <= 0) {
        return;
    }
    const double turns = (Clock::Time() - shownAt) / secondsPerTurn;
    // Drops the whole turns: 2.25 turns give 90 degrees.
    Item()->setRotation(FullTurn * (turns - std::floor(turns)));
}

} // namespace Vexlin
