#version 440
#extension GL_GOOGLE_include_directive : require

#include "Flat.glsl"

// A picture drawn from a texture of its own and cut to a rounded box is never a letter or a white picture of the
// page: the software rasteriser, which computes every branch for every pixel, is spared those of the flat shader.
void main() {
    vec2 at = boxEdge.y > 0.0 ? clamp(uv, uvBounds.xy, uvBounds.zw) : uv;
    fragmentColor = PictureOrBox(textureGrad(picture, at, FinerLevel * dFdx(at), FinerLevel * dFdy(at)));
}
