// What every surface shader shares. A shader defines PROPERTIES (its own floats and vectors), includes this file,
// declares its own textures from binding 3 on, and writes `vec4 Shade()`, which returns a colour that is not
// premultiplied. Blending, fading and masking happen here.

#ifndef PROPERTIES
#define PROPERTIES
#endif

// The software rasteriser runs every branch for every pixel, whatever decides it, so each shader is also baked
// for each shape of outline alone (SURFACE_OUTLINE: 0 none, 1 a face, 2 a rim around one), with no stencil's
// test, for the surfaces that need no more (`Shader::Variant`).
#ifdef SURFACE_OUTLINE
#define OUTLINE_KIND SURFACE_OUTLINE
#else
#define OUTLINE_KIND int(outline.w)
#endif

const int MaxLights = 4;

layout(location = 0) in vec2 uv;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec3 worldPosition;
layout(location = 3) in vec3 worldNormal;
layout(location = 4) in vec3 stencilPosition;
layout(location = 0) out vec4 fragmentColor;

layout(std140, binding = 0) uniform Properties {
    mat4 toClipSpace;
    mat4 toWorld;
    mat4 normalToWorld;
    mat4 toStencilShape;
    vec4 tint;
    // See Surface.vert.
    vec4 outline;
    vec4 outlineReach;
    vec4 lightPositions[MaxLights];
    vec4 lightColors[MaxLights];
    vec4 cameraPosition;
    vec4 _Color;
    vec4 _MainTex_ST;
    float opacity;
    float blendMode;
    float stencilTest;
    PROPERTIES
};

layout(binding = 1) uniform sampler2D _MainTex;
layout(binding = 2) uniform sampler2D stencilShape;

// A texture's colour at a place counted from its bottom left.
vec4 Sample(sampler2D picture, vec2 place) {
    vec4 premultiplied = texture(picture, vec2(place.x, 1.0 - place.y));
    return vec4(premultiplied.rgb / max(premultiplied.a, 0.0001), premultiplied.a);
}

// The texture coordinates, brought back inside the outline where the mesh has been widened beyond it (see
// Surface.vert), so that a pixel on the rim shows what lies just inside it.
vec2 WithinOutline() {
    int kind = OUTLINE_KIND;
    if (kind == 1) {
        vec2 halfSize = abs(outline.xy);
        vec2 place = (uv - 0.5) * 2.0 * halfSize;
        vec2 inner = clamp(place, outline.z - halfSize, halfSize - outline.z);
        vec2 beyond = place - inner;
        float reach = length(beyond);
        place = reach > outline.z ? inner + beyond * (outline.z / reach) : place;
        return clamp(place / (2.0 * halfSize) + 0.5, 0.0, 1.0);
    }
    return kind == 2 ? vec2(uv.x, clamp(uv.y, 0.0, 1.0)) : uv;
}

vec4 MainTexture() {
    return Sample(_MainTex, WithinOutline() * _MainTex_ST.xy + _MainTex_ST.zw);
}

// The main texture, tinted by the material and by the image or particle that shows it.
vec4 MainColor() {
    return MainTexture() * _Color * vertexColor;
}

vec3 Normal() {
    return normalize(worldNormal);
}

// Towards the viewer. Outside a camera the viewer looks straight on.
vec3 ViewDirection() {
    return cameraPosition.w > 0.0 ? normalize(cameraPosition.xyz - worldPosition) : vec3(0.0, 0.0, -1.0);
}

// The light that falls on this place, and the part of it that is mirrored towards the viewer.
void GatherLight(float shininess, out vec3 diffuse, out vec3 specular) {
    diffuse = vec3(0.0);
    specular = vec3(0.0);
    for (int index = 0; index < MaxLights; ++index) {
        vec4 light = lightPositions[index];
        vec3 towardsLight = light.xyz - worldPosition * light.w;
        float span = max(length(towardsLight), 0.0001);
        float reach = clamp(1.0 - light.w * span / max(lightColors[index].w, 0.0001), 0.0, 1.0);
        vec3 color = lightColors[index].rgb * reach * reach;
        vec3 direction = towardsLight / span;
        float facing = max(dot(Normal(), direction), 0.0);
        float mirrored = max(dot(reflect(-direction, Normal()), ViewDirection()), 0.0001);
        diffuse += color * facing;
        specular += color * sign(facing) * pow(mirrored, shininess);
    }
}

// The tests are: always, inside the shape, outside it, never. A shader baked with no stencil's test is only
// ever given the first or the last.
bool PassesStencil() {
    int test = int(stencilTest);
#ifndef SURFACE_OUTLINE
    if (test == 1 || test == 2) {
        vec2 place = stencilPosition.xy / stencilPosition.z;
        bool isInside = Sample(stencilShape, place).a > 0.5 && place == clamp(place, 0.0, 1.0);
        return isInside == (test == 1);
    }
#endif
    return test == 0;
}

// The modes are those of Material::BlendMode: transparency, add, multiply, multiply twice, opaque.
vec4 ForBlending(vec4 color, float coverage) {
    int mode = int(blendMode);
    float alpha = (mode == 4 ? 1.0 : clamp(color.a, 0.0, 1.0)) * coverage;
    if (mode == 2 || mode == 3) {
        float neutral = mode == 2 ? 1.0 : 0.5;
        return vec4(mix(vec3(neutral), color.rgb, alpha), neutral);
    }
    return vec4(color.rgb * alpha, mode == 1 ? 0.0 : alpha);
}

// How far a place lies inside an edge, in pixels of the picture, from a value that is 0 along the edge and
// grows inwards.
float PixelsInside(float inwards) {
    return inwards / max(length(vec2(dFdx(inwards), dFdy(inwards))), 0.000001);
}

// The share of a pixel that lies inside an edge, from how far inside its centre is.
float Covered(float pixelsInside) {
    return clamp(pixelsInside + 0.5, 0.0, 1.0);
}

// Whether a side of the mesh with this normal turns towards the viewer at this place.
bool FacesTheViewer(vec3 normalInMesh) {
    vec3 normal = (normalToWorld * vec4(normalInMesh, 0.0)).xyz;
    return dot(normal, cameraPosition.xyz - worldPosition) > 0.0;
}

// The outward normal of the rim's flat step `step`, counted clockwise from the top of the left side: each
// corner has its steps round its quarter circle and then a straight side.
vec2 RimStepNormal(float step) {
    float cornerSteps = outlineReach.x;
    float perCorner = cornerSteps + 1.0;
    step = mod(step, 4.0 * perCorner);
    float corner = floor(step / perCorner);
    float along = step - corner * perCorner;
    float turned = along < cornerSteps ? (along + 0.5) / cornerSteps : 1.0;
    float angle = 3.14159265 * (1.0 - (corner + turned) / 2.0);
    return vec2(cos(angle), sin(angle));
}

// The share of the pixel that the outline covers. The vertex stage has widened the mesh, so that every pixel
// that the outline touches is drawn. A face fades out along all its outline: where the rim meets it in view,
// the rim reaches on under it, and the face is drawn later. The rim fades where a face beyond it turns away,
// and where it turns away itself, between two of its flat steps: there it fades over its last pixel inwards.
float OutlineCoverage() {
    int kind = OUTLINE_KIND;
    if (kind == 1) {
        vec2 halfSize = abs(outline.xy);
        vec2 place = (uv - 0.5) * 2.0 * halfSize;
        vec2 beyondCorner = abs(place) - (halfSize - outline.z);
        float inwards = outline.z - length(max(beyondCorner, 0.0)) - min(max(beyondCorner.x, beyondCorner.y), 0.0);
        return Covered(PixelsInside(inwards));
    }
    if (kind == 2) {
        float fromFront = PixelsInside(uv.y);
        float fromBack = PixelsInside(1.0 - uv.y);
        float round = uv.x * 4.0 * (outlineReach.x + 1.0);
        float roundRate = max(length(vec2(dFdx(round), dFdy(round))), 0.000001);
        float step = floor(round);
        float intoStep = (round - step) / roundRate;
        float stepLeft = (step + 1.0 - round) / roundRate;
        float coverage = 1.0;
        coverage *= FacesTheViewer(vec3(0.0, 0.0, -1.0)) ? 1.0 : Covered(fromFront);
        coverage *= FacesTheViewer(vec3(0.0, 0.0, 1.0)) ? 1.0 : Covered(fromBack);
        coverage *= FacesTheViewer(vec3(RimStepNormal(step - 1.0), 0.0)) ? 1.0 : clamp(intoStep, 0.0, 1.0);
        coverage *= FacesTheViewer(vec3(RimStepNormal(step + 1.0), 0.0)) ? 1.0 : clamp(stepLeft, 0.0, 1.0);
        return coverage;
    }
    return 1.0;
}

vec4 Shade();

void main() {
    float coverage = OutlineCoverage();
    fragmentColor = ForBlending(Shade(), (PassesStencil() ? opacity : 0.0) * coverage);
}
