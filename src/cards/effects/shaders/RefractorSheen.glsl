// A refractor sheen: thin prismatic streaks fanning out from a point that follows the tilt.
#define EFFECT_PROPERTIES float _Streaks;
#include "CardEffect.glsl"

vec4 Effect(vec2 place, vec2 tilt) {
    vec2 centre = vec2(0.5, 0.5) + tilt * 1.5;
    vec2 away = place - centre;
    float angle = atan(away.y, away.x);
    float streaks = _Streaks > 0.0 ? _Streaks : 24.0;
    float ray = pow(0.5 + 0.5 * cos(angle * streaks), 8.0);
    float fade = clamp(1.2 - length(away) * 1.4, 0.0, 1.0);
    float hue = fract(angle / 6.2831 * 2.0 + length(away));
    return vec4(mix(vec3(1.0), Spectrum(hue), 0.7), ray * fade);
}
