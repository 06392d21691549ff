#version 440
#extension GL_GOOGLE_include_directive : require

#include "Flat.glsl"

// A picture drawn from a texture of its own and not cut to a rounded box, as a backdrop's glow is: the texel
// times the colour, and nothing of the other kinds' work for the software rasteriser to compute.
// Read with the rates that the rasteriser finds itself, which cost it less than rates given outright.
void main() {
    fragmentColor = texture(picture, uv) * color;
}
