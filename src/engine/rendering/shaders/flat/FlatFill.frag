#version 440
#extension GL_GOOGLE_include_directive : require

#include "Flat.glsl"

// The middle of a box of one opaque colour, or of one mixed over such: the colour alone, mixed over the colour
// beneath as FlatOver.frag mixes a picture, whose white it would read for nothing.
void main() {
    fragmentColor = qt_Opacity >= 0.999 ? color + (1.0 - color.a) * borderColor : color;
}
