#version 440
#extension GL_GOOGLE_include_directive : require

#include "Flat.glsl"

// The theme's glow, worked out where a picture would be read: white, and as strong as
// smoothstep(0, 1, 1 - r) to the power 1.6, r the distance from the middle of the picture's square over half
// its side, which this polynomial in 1 - r follows within a third of a level of the picture's 255. Mixed over
// the colour beneath, where one is carried, as FlatOver.frag mixes a picture.
void main() {
    float t = 1.0 - min(length(2.0 * uv - 1.0), 1.0);
    float light = t * (0.054004 + t * (-0.642384 + t * (6.535140 + t * (-6.314516 + t * 1.367907))));
    vec4 over = max(light - 0.001187, 0.0) * color;
    fragmentColor = qt_Opacity >= 0.999 ? over + (1.0 - over.a) * borderColor : over;
}
