#version 440
#extension GL_GOOGLE_include_directive : require

// Stands in for a shader that does not exist, in a colour that nobody overlooks.
#include "Surface.glsl"

vec4 Shade() {
    return vec4(1.0, 0.0, 1.0, 1.0);
}
