#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Routine.h"

#include <QVariantList>

namespace Vexlin {

/// Fades the graphic of its object through a list of tints, over and over.
class FadeAnimation : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { blinking.Stop(); }

private:
    static QVariantList DefaultTints();
    Routine Blink();

    AUTHORED(QVariantList, tints, DefaultTints());
    /// Seconds for each tint.
    AUTHORED(float, duration, 1);
    Routine blinking;
};

} // namespace Vexlin
