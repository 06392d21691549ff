#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class Slider;
class TextItem;

/// A row of the debug menu that picks a number, and shows it.
class DebugOption_Slider : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    float Value() const;
    void SetValue(float value);

    Event<float> ValueChanged;

protected:
    void Awake() override;

private:
    void OnSliderChanged(float value);

    AUTHORED_REF(Slider, slider);
    AUTHORED_REF(TextItem, valueText);
    /// How the value is shown, as a composite format.
    AUTHORED(QString, valueFormat, "{0:0.00}");
};

} // namespace Vexlin
