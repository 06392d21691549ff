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
    // Drawn straight onto the screen, the shape that the mesh fills: half its width (negative for a face turned
    // half round, whose texture runs against its x axis), half its height, its corners' radius, and 1 for a
    // face or 2 for the rim around one; 0 when nothing smooths the outline here.
    vec4 outline;
    // The steps of each corner's quarter circle, the rim's depth, and half the picture's size in pixels.
    vec4 outlineReach;
} placement;

// How far an outline is widened, in pixels, so that every pixel that it touches is drawn.
const float Widening = 1.5;

// The place moved outwards by `Widening` pixels, and no more than `most`, for a side seen edge on.
vec3 Widened(vec3 place, vec3 outwards, float most) {
    const float probe = 0.01;
    vec4 from = placement.toClipSpace * vec4(place, 1.0);
    vec4 to = placement.toClipSpace * vec4(place + outwards * probe, 1.0);
    if (from.w <= 0.0 || to.w <= 0.0) {
        return place;
    }
    float pixels = length((to.xy / to.w - from.xy / from.w) * placement.outlineReach.zw);
    return place + outwards * min(Widening * probe / max(pixels, 0.000001), most);
}

void main() {
    vec3 place = inPosition;
    uv = inUv;
    int kind = int(placement.outline.w);
    if (kind == 1) {
        vec2 beyondCorner = max(abs(place.xy) - (abs(placement.outline.xy) - placement.outline.z), 0.0);
        if (length(beyondCorner) > 0.0) {
            vec3 outwards = vec3(normalize(beyondCorner) * sign(place.xy), 0.0);
            vec3 widened = Widened(place, outwards, 0.1 * placement.outline.y);
            uv += (widened - place).xy * vec2(sign(placement.outline.x), 1.0) / (2.0 * abs(placement.outline.xy));
            place = widened;
        }
    } else if (kind == 2) {
        vec3 widened = Widened(place, vec3(0.0, 0.0, inUv.y < 0.5 ? -1.0 : 1.0), 2.0 * placement.outlineReach.y);
        uv.y += (widened - place).z / placement.outlineReach.y;
        place = widened;
    }
    vec4 position = vec4(place, 1.0);
    vertexColor = inColor * placement.tint;
    worldPosition = (placement.toWorld * position).xyz;
    worldNormal = (placement.normalToWorld * vec4(inNormal, 0.0)).xyz;
    stencilPosition = (placement.toStencilShape * position).xyw;
    gl_Position = placement.toClipSpace * position;
}
