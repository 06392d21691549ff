/*
 * Prints the slider's value once on waking and again after each Set, with a fixed number of
 * decimals.
 */
#pragma once

#include "engine/controls/Slider.h"
#include "engine/typography/TextItem.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin {

/// A slider that prints its value.
class ComplexSlider : public Slider {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override {
        Slider::Awake();
        ShowValue();
    }

    void Set(float input, bool sendCallback) override {
        Slider::Set(input, sendCallback);
        // Printed after the base class has taken the input, so the text shows the value it holds.
        ShowValue();
    }

private:
    void ShowValue() { valueText.SetText(UIUtility::FormatNumber(GetValue(), valueDecimalCount)); }

    AUTHORED_REF(TextItem, valueText);
    AUTHORED(int, valueDecimalCount, 1);
};

} // namespace Vexlin
