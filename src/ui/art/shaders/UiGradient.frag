#version 440
#extension GL_GOOGLE_include_directive : require

// Maps the brightness of the chosen channels of the picture onto a ramp of two to five colours.
#define PROPERTIES \
    vec4 _Color1; vec4 _Color2; vec4 _Color3; vec4 _Color4; vec4 _Color5; vec4 _ColorChannelMask; \
    float _Colorcount; float _Add; float _Multiply; float _ClipValue;
#include "../../../engine/rendering/shaders/Surface.glsl"

vec4 Ramp(float level) {
    float stops = _Colorcount + 1.0;
    float place = clamp(level, 0.0, 1.0) * stops;
    int index = int(min(floor(place), stops - 1.0));
    float along = place - float(index);
    vec4 colors[5] = vec4[5](_Color1, _Color2, _Color3, _Color4, _Color5);
    return mix(colors[index], colors[min(index + 1, 4)], along);
}

vec4 Shade() {
    vec4 picture = MainTexture();
    float weight = max(dot(_ColorChannelMask.rgb, vec3(1.0)), 1.0);
    float level = dot(picture.rgb, _ColorChannelMask.rgb) / weight * _Multiply + _Add;
    if (picture.a < _ClipValue) {
        discard;
    }
    vec4 color = Ramp(level);
    return vec4(color.rgb, color.a * picture.a) * _Color * vertexColor;
}
