#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

/// Keeps its object's width divided by its height at `aspectRatio`.
class AspectRatioFitter : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Mode {
        None,
        WidthControlsHeight,
        HeightControlsWidth,
        /// The largest size that stays inside the parent.
        FitInParent,
        /// The smallest size that covers the parent.
        EnvelopeParent,
    };
    Q_ENUM(Mode)

    explicit AspectRatioFitter(QObject* parent = nullptr);

    OBSERVABLE(Mode, mode, AspectMode, Mode::WidthControlsHeight);
    OBSERVABLE(float, aspectRatio, AspectRatio, 1);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Fit();
    void FitToParent();

    bool fitting = false;
};

} // namespace Vexlin
