/*
 * Mixes one colour from three channel sliders, which alone hold it. A change in any of them reads
 * all three again, repaints the swatch and then raises ColorChanged.
 */
#include "ui/debug/DebugOption_RGBColor.h"

#include "engine/controls/Graphic.h"
#include "ui/debug/DebugOption_Slider.h"

namespace Vexlin {

void DebugOption_RGBColor::Awake() {
    for (const Ref<DebugOption_Slider>& channel : {red.GetRef(), green.GetRef(), blue.GetRef()}) {
        channel->ValueChanged.Add(this, [this] { OnChannelChanged(); });
    }
    swatch->SetColor(GetColor());
}

Color DebugOption_RGBColor::GetColor() const {
    return {red->Value(), green->Value(), blue->Value()};
}

void DebugOption_RGBColor::SetColor(Color color) {
    // The channels are set in turn, so a ColorChanged raised in between carries the new red with
    // the old blue.
    red->SetValue(color.r);
    green->SetValue(color.g);
    blue->SetValue(color.b);
}

void DebugOption_RGBColor::OnChannelChanged() {
    const Color color = GetColor();
    swatch->SetColor(color);
    ColorChanged.Raise(color);
}

} // namespace Vexlin
