#version 440
#extension GL_GOOGLE_include_directive : require

// A card highlight that, with USE_PAINT_HIGHLIGHT, glows where the finger painted: _PaintMask says where and
// _PaintImage what shows there. Without the keyword it is the plain highlight colour.
#define PROPERTIES float USE_PAINT_HIGHLIGHT;
#include "../../../../engine/rendering/shaders/Surface.glsl"
layout(binding = 3) uniform sampler2D _PaintMask;
layout(binding = 4) uniform sampler2D _PaintImage;

vec4 Shade() {
    vec4 base = MainColor();
    if (USE_PAINT_HIGHLIGHT < 0.5) {
        return base;
    }
    float painted = Sample(_PaintMask, uv).r;
    vec3 image = Sample(_PaintImage, uv).rgb;
    return vec4(mix(base.rgb, image, painted), max(base.a, painted));
}
