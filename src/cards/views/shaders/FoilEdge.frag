#version 440
#extension GL_GOOGLE_include_directive : require

// The foil edge of a card: a band along the border, in the graphic's colour, with a glint that runs round it.
// _Width is the band's share of the card's width; _Prism turns the glint into a band of colours.
#define PROPERTIES float _Width; float _Prism; float _Time;
#include "../../../engine/rendering/shaders/Surface.glsl"

vec3 Hue(float h) {
    return clamp(abs(mod(h * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
}

vec4 Shade() {
    vec2 fromEdge = min(uv, 1.0 - uv);
    float aspect = 0.71875;
    float edge = min(fromEdge.x, fromEdge.y * aspect);
    float band = 1.0 - smoothstep(_Width * 0.6, _Width, edge);
    float sweep = fract(_Time * 0.25);
    float along = fract((uv.x + uv.y) * 0.5);
    float glint = exp(-pow((along - sweep) * 9.0, 2.0));
    vec3 base = vertexColor.rgb;
    vec3 prism = Hue(along + _Time * 0.1);
    vec3 rgb = mix(base, prism, _Prism * 0.7) + vec3(glint * 0.8);
    return vec4(rgb, band * vertexColor.a * (0.55 + 0.45 * glint));
}
