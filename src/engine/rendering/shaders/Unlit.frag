#version 440
#extension GL_GOOGLE_include_directive : require

#include "Surface.glsl"

vec4 Shade() {
    return MainColor();
}
