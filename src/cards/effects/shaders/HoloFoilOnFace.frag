#version 440
#extension GL_GOOGLE_include_directive : require

// The same light drawn in the pass of the card face under it: the face's picture with the light on top.
#define ON_THE_FACE
#include "HoloFoil.glsl"
