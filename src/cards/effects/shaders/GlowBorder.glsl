// A glowing border: soft light along the card's edge that breathes slowly and runs round it.
#define EFFECT_PROPERTIES float _Thickness; float _Pulse;
#include "CardEffect.glsl"

vec4 Effect(vec2 place, vec2 tilt) {
    float thickness = _Thickness > 0.0 ? _Thickness : 0.06;
    vec2 fromEdge = min(place, 1.0 - place);
    // A card is 1.39 times as high as it is wide: the edge is measured in widths both ways.
    float edge = min(fromEdge.x, fromEdge.y * 1.39);
    float glow = exp(-edge / thickness);
    float around = atan(place.y - 0.5, place.x - 0.5) / 6.2831;
    float run = 0.65 + 0.35 * sin((around - _Time * 0.15) * 6.2831 * 2.0);
    float breath = 0.8 + 0.2 * sin(_Time * (_Pulse > 0.0 ? _Pulse : 2.0));
    // The side tilted towards the viewer catches more of the light.
    float lean = 1.0 + 2.0 * dot(normalize(place - 0.5 + 0.0001), tilt);
    return vec4(vec3(1.0), clamp(glow * run * breath * lean * 1.6, 0.0, 1.0));
}
