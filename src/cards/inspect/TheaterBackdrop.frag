#version 440
#extension GL_GOOGLE_include_directive : require
#define PROPERTIES float _Alpha;
#include "../../engine/rendering/shaders/Surface.glsl"

// The darkening behind a card shown in the theater view: its colour at the strength of `_Alpha`, which the
// views fade between 0 and their theater darkness.
vec4 Shade() {
    vec4 color = MainColor();
    return vec4(color.rgb, color.a * clamp(_Alpha, 0.0, 1.0));
}
