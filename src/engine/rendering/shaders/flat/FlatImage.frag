#version 440

layout(location = 0) in vec2 uv;
layout(location = 1) in vec4 color;
// For a rounded box: xy the place from its middle, zw how far from it the corners' centres lie.
layout(location = 2) in vec4 boxPlace;
// The radius, the softness of the edge (0 for a mesh that is not cut here; -1 for a letter drawn from the
// distances from its outline and -2 for a white picture, each in one channel of the page) and the width of a
// border inside the outline.
layout(location = 3) in vec3 boxEdge;
layout(location = 4) in vec4 uvBounds;
layout(location = 5) in vec4 borderColor;

layout(location = 0) out vec4 fragmentColor;

layout(std140, binding = 0) uniform Placement {
    mat4 qt_Matrix;
    float qt_Opacity;
};

layout(binding = 1) uniform sampler2D picture;

// The share of a letter's pixel that it covers, from the distance from its outline read there, in the channel
// that `uvBounds` picks: a half on the outline, more inside. The edge is smoothed over about a pixel of the screen, and small letters, a texel of
// whose distances covers less than a third of a pixel, are drawn a little bolder so that they stay legible.
float LetterCoverage() {
    float distance = dot(textureLod(picture, uv, 0.0), uvBounds);
    vec2 texels = uv * vec2(textureSize(picture, 0));
    float texelsPerPixel = 0.5 * (length(dFdx(texels)) + length(dFdy(texels)));
    float scale = 1.0 / max(texelsPerPixel, 1e-4);
    float edge = 0.5 - 0.065 * (1.0 - clamp((scale - 0.15) / 0.15, 0.0, 1.0));
    float spread = 0.06 / scale;
    return smoothstep(max(edge - spread, 0.0), min(edge + spread, 1.0), distance);
}

void main() {
    // The software rasteriser runs every branch below for every pixel, so each reading of the picture costs
    // all that this shader draws: pictures, white pictures and boxes share one. Letters read theirs at full size.
    vec4 texel = texture(picture, boxEdge.y > 0.0 ? clamp(uv, uvBounds.xy, uvBounds.zw) : uv);
    if (boxEdge.y < -1.5) {
        // A white picture, in the channel that `uvBounds` picks.
        fragmentColor = color * dot(texel, uvBounds);
        return;
    }
    if (boxEdge.y < 0.0) {
        fragmentColor = color * LetterCoverage();
        return;
    }
    if (boxEdge.y == 0.0) {
        fragmentColor = texel * color;
        return;
    }
    // How far outside the rounded outline this pixel lies, negative inside.
    vec2 pastCorners = abs(boxPlace.xy) - boxPlace.zw;
    float outside = length(max(pastCorners, 0.0)) + min(max(pastCorners.x, pastCorners.y), 0.0) - boxEdge.x;
    float coverage = clamp(0.5 - outside / boxEdge.y, 0.0, 1.0);
    // Inside the border the box is the same shape, its corners smaller by the border's width.
    float inner = boxEdge.z > 0.0 ? clamp(0.5 - (outside + boxEdge.z) / boxEdge.y, 0.0, 1.0) : coverage;
    fragmentColor = texel * color * inner + borderColor * (coverage - inner);
}
