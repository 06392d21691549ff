// A gold sweep: a warm band of light that crosses the card every few seconds, and follows the tilt a little.
#define EFFECT_PROPERTIES float _Period; float _Width;
#include "CardEffect.glsl"

vec4 Effect(vec2 place, vec2 tilt) {
    float period = _Period > 0.0 ? _Period : 3.0;
    float width = _Width > 0.0 ? _Width : 0.12;
    float front = fract(_Time / period) * 2.0 - 0.5 + tilt.x * 0.6;
    float across = place.x * 0.8 + place.y * 0.6 - front;
    float band = exp(-across * across / (width * width));
    vec3 gold = mix(vec3(1.0, 0.72, 0.25), vec3(1.0, 0.95, 0.75), band);
    return vec4(gold, band * 0.9 + 0.08);
}
