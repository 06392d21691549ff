#version 440
#extension GL_GOOGLE_include_directive : require

#include "Flat.glsl"

// A plain picture that lies wholly over an opaque colour, as a backdrop's glow lies over the backdrop: the texel
// times the colour, over the colour beneath (carried where a box's border colour goes), which is the arithmetic
// that blending it would do. So it is drawn opaque and hides what it covers. Faded, Qt Quick blends it as any
// other picture over what is drawn beneath it, so it gives the picture alone. Qt Quick weighs the opacity
// before it is rounded to the shader's float, which can round it down onto the limit itself: there the node
// is drawn opaque, so the limit mixes too (blended at the limit, the mixed colour is off by a thousandth).
void main() {
    vec4 over = texture(picture, uv) * color;
    fragmentColor = qt_Opacity >= 0.999 ? over + (1.0 - over.a) * borderColor : over;
}
