#version 440
#extension GL_GOOGLE_include_directive : require

// Finger paint on a card: a rainbow sheen shows where the paint mask is bright, sliding as the card tilts.
// _Mask is the painted mask (black where nothing was painted), _Intensity the effect's strength and
// _NormalOffset.xy the tilt. With USE_PAINT_HIGHLIGHT the stroke shows _PaintImage instead of the sheen.
#define PROPERTIES float _Intensity; vec4 _NormalOffset; float USE_PAINT_HIGHLIGHT;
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
    return vec4(color * tint.rgb * strength, tint.a * strength);
}
