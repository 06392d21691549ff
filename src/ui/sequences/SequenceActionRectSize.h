#pragma once

#include "engine/animation/Ease.h"
#include "ui/sequences/SequenceAction.h"

namespace Vexlin {

/// Resizes a rectangle along an easing curve, on either axis or both, keeping its anchors.
class SequenceActionRectSize : public SequenceAction {
    Q_OBJECT
    QML_ELEMENT

public:
    struct Size {
        float Start = 0;
        float Target = 0;
    };

    using SequenceAction::SequenceAction;

    void SetSize(float startX, float targetX, float startY, float targetY);
    void SetSizeX(float start, float target) { sizeX = Size{start, target}; }
    void SetSizeY(float start, float target) { sizeY = Size{start, target}; }

    bool Iterate() override;
    void Cleanup() override;

protected:
    Task<bool> ExecuteInternal() override;
    void CancelInternal() override { Resize(1); }

private:
    void Resize(float progress);

    AUTHORED_REF(QObject, rect);
    /// In seconds.
    AUTHORED(float, time, 1);
    AUTHORED(Vexlin::Ease::Type, ease, Ease::Type::QuadraticOut);

    /// An axis without a size is left alone.
    std::optional<Size> sizeX;
    std::optional<Size> sizeY;
};

} // namespace Vexlin
