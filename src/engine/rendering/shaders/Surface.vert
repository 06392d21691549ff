#version 440

layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec3 inNormal;
layout(location = 3) in vec4 inColor;

layout(location = 0) out vec2 uv;
layout(location = 1) out vec4 vertexColor;
layout(location = 2) out vec3 worldPosition;
layout(location = 3) out vec3 worldNormal;
layout(location = 4) out vec3 stencilPosition;

// The head of the block in Surface.glsl.
layout(std140, binding = 0) uniform Placement {
    mat4 toClipSpace;
    mat4 toWorld;
    mat4 normalToWorld;
    mat4 toStencilShape;
    vec4 tint;
} placement;

void main() {
    vec4 position = vec4(inPosition, 1.0);
    uv = inUv;
    vertexColor = inColor * placement.tint;
    worldPosition = (placement.toWorld * position).xyz;
    worldNormal = (placement.normalToWorld * vec4(inNormal, 0.0)).xyz;
    stencilPosition = (placement.toStencilShape * position).xyw;
    gl_Position = placement.toClipSpace * position;
}
