#version 440
#extension GL_GOOGLE_include_directive : require

// A sky picture that turns about the middle of the view by `_Rotation` degrees.
#define PROPERTIES float _Rotation;
#include "../../../engine/rendering/shaders/Surface.glsl"

vec4 Shade() {
    float angle = radians(_Rotation);
    vec2 centred = uv - 0.5;
    vec2 turned = vec2(centred.x * cos(angle) - centred.y * sin(angle), centred.x * sin(angle) + centred.y * cos(angle));
    return Sample(_MainTex, turned + 0.5) * _Color * vertexColor;
}
