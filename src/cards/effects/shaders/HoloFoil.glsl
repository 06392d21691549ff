// Holographic foil: fine rainbow bands that slide across the card as it tilts, brightest where they cross.
#define EFFECT_PROPERTIES float _BandScale; float _Speed;
#include "CardEffect.glsl"

vec4 Effect(vec2 place, vec2 tilt) {
    float scale = _BandScale > 0.0 ? _BandScale : 3.0;
    float along = (place.x + place.y) * scale + tilt.x * 2.5 - tilt.y * 1.5 + _Time * _Speed * 0.1;
    float ripple = 0.5 + 0.5 * sin((place.x - place.y) * 40.0 + tilt.y * 12.0);
    float shine = 0.45 + 0.55 * pow(0.5 + 0.5 * sin(along * 6.2831), 2.0);
    return vec4(Spectrum(fract(along)), shine * (0.75 + 0.25 * ripple));
}
