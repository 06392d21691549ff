#version 440

layout(location = 0) in vec4 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;

layout(location = 0) out vec2 uv;
layout(location = 1) out vec4 color;

layout(std140, binding = 0) uniform Placement {
    mat4 qt_Matrix;
    float qt_Opacity;
};

out gl_PerVertex { vec4 gl_Position; };

void main() {
    uv = vertexUv;
    color = vertexColor * qt_Opacity;
    gl_Position = qt_Matrix * vertexPosition;
}
