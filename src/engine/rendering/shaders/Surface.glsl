// What every surface shader shares. A shader defines PROPERTIES (its own floats and vectors), includes this file,
// declares its own textures from binding 3 on, and writes `vec4 Shade()`, which returns a colour that is not
// premultiplied. Blending, fading and masking happen here.

#ifndef PROPERTIES
#define PROPERTIES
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

vec4 MainTexture() {
    return Sample(_MainTex, uv * _MainTex_ST.xy + _MainTex_ST.zw);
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

// The tests are: always, inside the shape, outside it, never.
bool PassesStencil() {
    int test = int(stencilTest);
    if (test == 0 || test == 3) {
        return test == 0;
    }
    vec2 place = stencilPosition.xy / stencilPosition.z;
    bool isInside = Sample(stencilShape, place).a > 0.5 && place == clamp(place, 0.0, 1.0);
    return isInside == (test == 1);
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

vec4 Shade();

void main() {
    fragmentColor = ForBlending(Shade(), PassesStencil() ? opacity : 0.0);
}
