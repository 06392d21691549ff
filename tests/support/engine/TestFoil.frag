#version 440
#extension GL_GOOGLE_include_directive : require

// A band of _Sheen that crosses the surface once a second. The keyword _SOLID spreads it over everything.
#define PROPERTIES vec4 _Sheen; float _Intensity; float _SOLID; float _Time;
#include "../../../src/engine/rendering/shaders/Surface.glsl"

vec4 Shade() {
    float band = max(_SOLID, step(abs(uv.x - fract(_Time)), 0.15));
    return vec4(_Sheen.rgb, band * _Intensity);
}
