#pragma once

#include "features/arcade/presentation/ArcadeControllerBase.h"

namespace Vexlin::Arcade {

class PrizeWheelView;
class SpinnerComponent;

/// The arcade as a prize wheel: a won play spins the wheel to the prize, which then leaves its slot and is
/// delivered.
class PrizeWheelController : public ArcadeControllerBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using ArcadeControllerBase::ArcadeControllerBase;

    void SpinComplete(int prizeIndex);

protected:
    IArcadeView& View() const override;
    void OnStartAction(const ArcadeService::ArcadePlayResponse& data) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    AUTHORED_REQUIRED(PrizeWheelView, view);
    AUTHORED_REQUIRED(SpinnerComponent, spinnerComponent);
};

} // namespace Vexlin::Arcade
