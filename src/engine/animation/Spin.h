#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

/// Turns its item about its middle at an even pace, a whole turn every `secondsPerTurn` of game time, from
/// upright each time the item is shown; it rests while the item is hidden. A spinner is its main user: a grid
/// of cards may show one on every card whose picture is on its way, and a rotation animation in QML costs
/// each of them several times as much a frame.
class Spin : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void OnEnable() override;
    void Update() override;

private:
    AUTHORED(double, secondsPerTurn, 1.0);
    /// Game time when the item was last shown.
    double shownAt = 0;
};

} // namespace Vexlin
