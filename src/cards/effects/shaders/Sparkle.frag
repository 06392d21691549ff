#version 440
#extension GL_GOOGLE_include_directive : require

// One sparkle: a bright core with four thin rays, for particles.
#define PROPERTIES float _Intensity;
#include "../../../engine/rendering/shaders/Surface.glsl"

vec4 Shade() {
    vec2 away = uv - 0.5;
    float core = exp(-dot(away, away) * 30.0);
    float rays = exp(-abs(away.x) * 40.0) * exp(-abs(away.y) * 6.0) + exp(-abs(away.y) * 40.0) * exp(-abs(away.x) * 6.0);
    float strength = clamp(core + rays * 0.6, 0.0, 1.0) * (_Intensity > 0.0 ? _Intensity : 1.0);
    vec4 color = MainColor();
    return vec4(color.rgb, color.a * strength);
}
