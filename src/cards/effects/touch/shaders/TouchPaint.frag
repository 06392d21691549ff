#version 440
#extension GL_GOOGLE_include_directive : require

// Finger paint on a card: a rainbow sheen shows where the paint mask is bright, sliding as the card tilts.
// _Mask is the painted mask (black where nothing was painted), _Intensity the effect's strength and
// _NormalOffset.xy the tilt. With USE_PAINT_HIGHLIGHT the stroke shows _PaintImage instead of the sheen. The blend
// mode setter picks one of the four fade keywords, with blend factors to match: the stroke over the card by its
// alpha (NONE), as added light (ADD, the default), or as a tint that multiplies the card once or twice.
#define PROPERTIES float _Intensity; vec4 _NormalOffset; float USE_PAINT_HIGHLIGHT; \
    float _FADEBLEND_NONE; float _FADEBLEND_ADD; float _FADEBLEND_MULTIPLY; float _FADEBLEND_2XMULTIPLY;
#include "../../../../engine/rendering/shaders/Surface.glsl"
layout(binding = 3) uniform sampler2D _Mask;
layout(binding = 4) uniform sampler2D _PaintImage;

vec3 Spectrum(float along) {
    return clamp(abs(mod(along * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
}

vec4 Shade() {
    float painted = Sample(_Mask, uv).r;
    float strength = clamp(painted * (_Intensity > 0.0 ? _Intensity : 1.0), 0.0, 1.0);
    float along = (uv.x + uv.y) * 2.0 + _NormalOffset.x * 3.0 - _NormalOffset.y * 2.0;
    vec3 sheen = mix(Spectrum(fract(along)), vec3(1.0), 0.25);
    vec3 color = USE_PAINT_HIGHLIGHT > 0.5 ? Sample(_PaintImage, uv).rgb : sheen;
    vec4 tint = MainColor();
    vec3 stroke = color * tint.rgb;
    if (_FADEBLEND_MULTIPLY > 0.5) {
        return vec4(mix(vec3(1.0), stroke, strength), 1.0);
    }
    if (_FADEBLEND_2XMULTIPLY > 0.5) {
        return vec4(mix(vec3(0.5), stroke, strength), 1.0);
    }
    if (_FADEBLEND_NONE > 0.5) {
        return vec4(stroke, tint.a * strength);
    }
    return vec4(stroke * strength, tint.a * strength);
}
