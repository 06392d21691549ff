#version 440
#extension GL_GOOGLE_include_directive : require
#define PROPERTIES float _Time; float _Phase;
#include "../../engine/rendering/shaders/Surface.glsl"

// The face of a card on the splash screen: its colour, cut into facets, under a band of rainbow light.
vec4 Shade() {
    vec2 place = (uv - 0.5) * vec2(1.0, 1.4);
    vec3 base = vertexColor.rgb;
    vec3 color = mix(base * 0.16, base * 0.95, smoothstep(-0.8, 0.8, place.y - 0.45 * place.x));

    vec2 lattice = vec2(place.x * 1.6 + place.y, place.x * 1.6 - place.y) * 2.5;
    float facet = fract(sin(dot(floor(lattice), vec2(12.9898, 78.233))) * 437.585);
    color *= 1.0 + 0.16 * sin(6.283 * facet + _Time * 1.2);

    float along = place.x + 0.7 * place.y;
    float sweep = fract(_Time * 0.24 + _Phase) * 4.0 - 2.0;
    float band = exp(-12.0 * (along - sweep) * (along - sweep));
    vec3 rainbow = 0.6 + 0.4 * cos(6.283 * (along * 1.3 + facet * 0.15 + vec3(0.0, 0.33, 0.67)));
    color += rainbow * (0.07 + 0.42 * band) * (0.7 + 0.3 * facet);
    return vec4(color, vertexColor.a);
}
