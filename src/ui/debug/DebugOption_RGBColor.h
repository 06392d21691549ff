#pragma once

#include "engine/objects/Component.h"
#include "engine/text/Color.h"

namespace Vexlin {

class DebugOption_Slider;
class Graphic;

/// A row of the debug menu that mixes a colour from red, green and blue, with a swatch of the result.
class DebugOption_RGBColor : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Color GetColor() const;
    void SetColor(Color color);

    Event<Color> ColorChanged;

protected:
    void Awake() override;

private:
    void OnChannelChanged();

    AUTHORED_REF(DebugOption_Slider, red);
    AUTHORED_REF(DebugOption_Slider, green);
    AUTHORED_REF(DebugOption_Slider, blue);
    AUTHORED_REF(Graphic, swatch);
};

} // namespace Vexlin
