#version 440
#extension GL_GOOGLE_include_directive : require

// The main colour under the scene's lights. _Ambient is the light that is everywhere; _Gloss, from 0 to 1, makes
// highlights brighter and tighter.
#define PROPERTIES vec3 _Ambient; float _Gloss;
#include "Surface.glsl"

vec4 Shade() {
    vec3 diffuse;
    vec3 specular;
    GatherLight(mix(4.0, 64.0, _Gloss), diffuse, specular);
    vec4 color = MainColor();
    return vec4(color.rgb * (_Ambient + diffuse) + specular * _Gloss, color.a);
}
