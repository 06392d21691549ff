#version 440

layout(location = 0) in vec4 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec4 vertexBoxPlace;
layout(location = 4) in vec3 vertexBoxEdge;
layout(location = 5) in vec4 vertexUvBounds;
layout(location = 6) in vec4 vertexBorderColor;

layout(location = 0) out vec2 uv;
layout(location = 1) out vec4 color;
layout(location = 2) out vec2 fromMiddle;
layout(location = 6) flat out vec2 corners;
layout(location = 3) flat out vec3 boxEdge;
layout(location = 4) flat out vec4 uvBounds;
layout(location = 5) flat out vec4 borderColor;

layout(std140, binding = 0) uniform Placement {
    mat4 qt_Matrix;
    float qt_Opacity;
};

out gl_PerVertex { vec4 gl_Position; };

void main() {
    uv = vertexUv;
    color = vertexColor * qt_Opacity;
    fromMiddle = vertexBoxPlace.xy;
    corners = vertexBoxPlace.zw;
    boxEdge = vertexBoxEdge;
    uvBounds = vertexUvBounds;
    borderColor = vertexBorderColor * qt_Opacity;
    gl_Position = qt_Matrix * vertexPosition;
}
