#version 440
#extension GL_GOOGLE_include_directive : require

#include "Flat.glsl"

// The share of a letter's pixel that it covers, from the distance from its outline read there, in the channel
// that `uvBounds` picks: a half on the outline, more inside. The edge is smoothed over about a pixel of the screen, and small letters, a texel of
// whose distances covers less than a third of a pixel, are drawn a little bolder so that they stay legible.
float LetterCoverage(vec4 texel) {
    float distance = dot(texel, uvBounds);
    vec2 texels = uv * vec2(textureSize(picture, 0));
    float texelsPerPixel = 0.5 * (length(dFdx(texels)) + length(dFdy(texels)));
    float scale = 1.0 / max(texelsPerPixel, 1e-4);
    float edge = 0.5 - 0.065 * (1.0 - clamp((scale - 0.15) / 0.15, 0.0, 1.0));
    float spread = 0.06 / scale;
    return smoothstep(max(edge - spread, 0.0), min(edge + spread, 1.0), distance);
}

void main() {
    // The software rasteriser runs every branch below for every pixel, so each reading of the picture costs
    // all that this shader draws: every kind shares one. Pictures and boxes read at the size they are drawn,
    // from the rates at which their places change across the screen; letters, with none, at full size.
    bool letter = boxEdge.y < 0.0 && boxEdge.y >= -1.5;
    vec2 at = boxEdge.y > 0.0 ? clamp(uv, uvBounds.xy, uvBounds.zw) : uv;
    vec2 across = letter ? vec2(0.0) : FinerLevel * dFdx(at);
    vec2 down = letter ? vec2(0.0) : FinerLevel * dFdy(at);
    vec4 texel = textureGrad(picture, at, across, down);
    if (boxEdge.y < -1.5) {
        // A white picture, in the channel that `uvBounds` picks.
        fragmentColor = color * dot(texel, uvBounds);
        return;
    }
    if (boxEdge.y < 0.0) {
        fragmentColor = color * LetterCoverage(texel);
        return;
    }
    fragmentColor = PictureOrBox(texel);
}
