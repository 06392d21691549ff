#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    float radius;
    vec2 size;
    float useShape;
};
layout(binding = 1) uniform sampler2D source;
layout(binding = 2) uniform sampler2D shape;

// How much of a pixel lies inside a box with rounded corners. `place` runs from 0 to 1 across the box.
float roundedBoxCoverage(vec2 place, vec2 size, float radius) {
    vec2 beyondCentre = max(abs(place - 0.5) * size - (0.5 * size - radius), 0.0);
    float pixel = length(fwidth(place * size)) * 0.7 + 1e-4;
    float coverage = clamp(0.5 + (radius - length(beyondCentre)) / pixel, 0.0, 1.0);
    return radius > 0.0 ? coverage : 1.0;
}

void main() {
    float coverage = roundedBoxCoverage(qt_TexCoord0, size, radius);
    coverage *= mix(1.0, texture(shape, qt_TexCoord0).a, useShape);
    fragColor = texture(source, qt_TexCoord0) * coverage * qt_Opacity;
}
