#version 440
#extension GL_GOOGLE_include_directive : require

// A round spot that fades towards its rim: a spark or a brush that needs no texture.
#include "Surface.glsl"

vec4 Shade() {
    vec4 color = MainColor();
    return vec4(color.rgb, color.a * (1.0 - smoothstep(0.0, 0.5, distance(uv, vec2(0.5)))));
}
