// What the card effects share. An effect shader defines EFFECT_PROPERTIES, includes this file and writes
// `vec4 Effect(vec2 place, vec2 tilt)`: the light it adds at a place of the card, before masking and fading.
//
// _Intensity scales the effect, _NormalOffset.xz is how far the card is tilted (from the gyroscope, or a slow
// swing without one), and _Mask's red channel says where on the card the effect may show. One of the four
// _FADEBLEND_ keywords says how the effect lies over the card: _NONE its alpha alone, _ADD added light, _MULTIPLY
// and _2XMULTIPLY a tint that darkens (or, twice over, also brightens) the card. The blend-mode setter switches
// them together with the blend factors.
//
// With ON_THE_FACE defined, the effect is drawn in the pass of the card face under it in place of a sheet of
// its own (see Renderer::SetLightOn): _MainTex and _FaceColor are the face's picture and colour, and the light
// that the sheet would add is added on top.

#ifndef EFFECT_PROPERTIES
#define EFFECT_PROPERTIES
#endif

#ifdef ON_THE_FACE
#define FACE_PROPERTIES vec4 _FaceColor;
#else
#define FACE_PROPERTIES
#endif

#define PROPERTIES \
    float _Intensity; vec4 _NormalOffset; float _Time; \
    float _FADEBLEND_NONE; float _FADEBLEND_ADD; float _FADEBLEND_MULTIPLY; float _FADEBLEND_2XMULTIPLY; \
    FACE_PROPERTIES EFFECT_PROPERTIES
#include "../../../engine/rendering/shaders/Surface.glsl"
layout(binding = 3) uniform sampler2D _Mask;

vec4 Effect(vec2 place, vec2 tilt);

// A rainbow hue at a point of the band, from 0 to 1 and round again.
vec3 Spectrum(float along) {
    return clamp(abs(mod(along * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
}

// Textures start white, so an effect without a mask shows everywhere.
float MaskAt(vec2 place) {
    return Sample(_Mask, place).r;
}

// 1 inside the card's rounded outline and 0 outside, so that no effect spills past the corners. The radius
// is a share of the card's width; a card is 1.39 times as high as it is wide.
float InsideCorners(vec2 place) {
    const float radius = 0.055;
    vec2 scaled = vec2(place.x, place.y * 1.39);
    vec2 inner = clamp(scaled, vec2(radius), vec2(1.0, 1.39) - radius);
    return 1.0 - smoothstep(radius - 0.004, radius, length(scaled - inner));
}

// What the effect's sheet draws: the light, tinted by the material's colour (the definition's tint).
vec4 OnSheet(vec4 tint) {
    // The tilt is written as a turn about x and about z.
    vec4 light = Effect(uv, _NormalOffset.xz);
    float strength = clamp(light.a * MaskAt(uv) * _Intensity, 0.0, 1.0) * InsideCorners(uv);
    vec3 color = light.rgb * tint.rgb;
    if (_FADEBLEND_MULTIPLY > 0.5 || _FADEBLEND_2XMULTIPLY > 0.5 || _FADEBLEND_NONE > 0.5) {
        // The colour and its coverage as they are; blending makes the uncovered rest neutral.
        return vec4(color, tint.a * strength);
    }
    // Added light is the default: what is drawn over the card only brightens it.
    return vec4(color * strength, tint.a * strength);
}

#ifdef ON_THE_FACE
vec4 Shade() {
    // The face as it draws alone; the sheet has no picture of its own, so its tint is the colour alone.
    vec4 face = MainTexture() * _FaceColor * vertexColor;
    vec4 sheet = OnSheet(_Color * vertexColor);
    // What the sheet adds over the face, divided by the share of the colour that blending keeps of the face:
    // its alpha, or all of it for an opaque face.
    vec3 added = sheet.rgb * clamp(sheet.a, 0.0, 1.0);
    float kept = int(blendMode) == 4 ? 1.0 : clamp(face.a, 1.0 / 255.0, 1.0);
    return vec4(face.rgb + added / kept, face.a);
}
#else
vec4 Shade() {
    return OnSheet(MainColor());
}
#endif
