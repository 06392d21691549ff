#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 topLeft;
    vec4 topRight;
    vec4 bottomLeft;
    vec4 bottomRight;
};
layout(binding = 1) uniform sampler2D source;

void main() {
    // The texture's coordinates run down from the top left.
    vec4 top = mix(topLeft, topRight, qt_TexCoord0.x);
    vec4 bottom = mix(bottomLeft, bottomRight, qt_TexCoord0.x);
    vec4 tint = mix(top, bottom, qt_TexCoord0.y);
    // The picture is premultiplied, so the tint's colour is too.
    fragColor = texture(source, qt_TexCoord0) * vec4(tint.rgb * tint.a, tint.a) * qt_Opacity;
}
