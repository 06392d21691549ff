#version 440
#extension GL_GOOGLE_include_directive : require

// A picture with colour controls: how the image's own colour is applied, greyscale, and channel inversion.
#define PROPERTIES \
    vec4 _MultiplyColor; vec4 _AddColor; vec4 _GreyScaleWeights; \
    float _GraphicColorControl; float _GraphicAlphaControl; float _SetGreyScale; float _SetGreyScaleMask; \
    float _InvertRed; float _InvertGreen; float _InvertBlue; float _InvertAlpha;
#include "../../../engine/rendering/shaders/Surface.glsl"

vec4 Shade() {
    vec4 picture = MainTexture();
    vec4 graphic = _Color * vertexColor;
    float grey = dot(picture.rgb, _GreyScaleWeights.rgb) * _GreyScaleWeights.a;
    if (_SetGreyScale > 0.5) {
        picture.rgb = vec3(grey);
    }
    if (_SetGreyScaleMask > 0.5) {
        picture.a *= grey;
    }
    vec4 inverted = vec4(_InvertRed, _InvertGreen, _InvertBlue, _InvertAlpha);
    picture = mix(picture, 1.0 - picture, inverted);
    picture = picture * _MultiplyColor + vec4(_AddColor.rgb, 0.0);
    // 0 multiplies, 1 adds, 2 blends from black to the image's colour by the picture's brightness.
    vec3 rgb = _GraphicColorControl < 0.5 ? picture.rgb * graphic.rgb
             : _GraphicColorControl < 1.5 ? picture.rgb + graphic.rgb
                                          : mix(vec3(0.0), graphic.rgb, grey);
    float alpha = _GraphicAlphaControl < 0.5 ? picture.a * graphic.a
                : _GraphicAlphaControl < 1.5 ? clamp(picture.a + graphic.a, 0.0, 1.0)
                                             : picture.a * mix(1.0, graphic.a, grey);
    return vec4(rgb, alpha);
}
