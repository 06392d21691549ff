#version 440
#extension GL_GOOGLE_include_directive : require

// A card the user does not own: its picture blurred and washed over with a tint. The blur reaches
// _blurX and _blurY texels each way; the tint's alpha says how much of it covers the picture.
#define PROPERTIES vec4 _ColorTint; float _blurX; float _blurY;
#include "../../../engine/rendering/shaders/Surface.glsl"

const int Taps = 4;

vec4 Shade() {
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    vec2 reach = vec2(_blurX, _blurY) * texel;
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (int x = -Taps; x <= Taps; ++x) {
        for (int y = -Taps; y <= Taps; ++y) {
            vec2 offset = vec2(float(x), float(y)) / float(Taps);
            float weight = 1.0 - 0.5 * length(offset) / 1.4143;
            sum += Sample(_MainTex, uv * _MainTex_ST.xy + _MainTex_ST.zw + offset * reach) * weight;
            weights += weight;
        }
    }
    vec4 picture = sum / weights;
    vec3 rgb = mix(picture.rgb, _ColorTint.rgb, _ColorTint.a);
    return vec4(rgb, picture.a) * vertexColor;
}
