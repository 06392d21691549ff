/*
 * Writes one authored value into a material or a graphic. The fixed settings write Value(), which
 * yields the remembered original instead of the authored value when useOriginal is set; where
 * caching is on, they read the target before overwriting it. The adjustable settings compute their
 * value from start, end and the blend factor on each call, and consult neither flag.
 * InitializeSetting has to run first, because it fills the property id that the material writes
 * use.
 */
#include "cards/effects/setters/ShaderSettings.h"

#include "engine/controls/Graphic.h"
#include "engine/controls/RawImage.h"
#include "engine/rendering/Material.h"

namespace Vexlin::Collectibles {

void ShaderSetting::InitializeSetting(bool useOriginalValue, bool cacheOriginalValueOnSet) {
    useOriginal = useOriginalValue;
    cacheOriginal = cacheOriginalValueOnSet;
    shaderPropertyId = propertyName;
}

// Settings without an override for graphics, such as the float, int and vector ones, land here and
// leave the graphic alone.
void ShaderSetting::SetValue(Graphic&, float) {}

void FloatShaderSetting::SetValue(Material& material, float) {
    // The read is repeated on each call, so what is remembered is the value held just before the
    // latest write. It must precede SetFloat, or it would read back the new value.
    if (cacheOriginal) {
        lastOriginalValue = material.GetFloat(shaderPropertyId);
    }
    material.SetFloat(shaderPropertyId, Value());
}

void IntShaderSetting::SetValue(Material& material, float) {
    if (cacheOriginal) {
        lastOriginalValue = material.GetInt(shaderPropertyId);
    }
    material.SetInt(shaderPropertyId, Value());
}

void VectorShaderSetting::SetValue(Material& material, float) {
    if (cacheOriginal) {
        lastOriginalValue = material.GetVector(shaderPropertyId);
    }
    material.SetVector(shaderPropertyId, Value());
}

void ColorShaderSetting::SetValue(Material& material, float) {
    // The flag is shared with the graphic overload, so whichever target is written first supplies
    // the remembered colour for both.
    if (cacheOriginal && !hasDefaultBeenSet) {
        lastOriginalValue = material.GetColor(shaderPropertyId);
        hasDefaultBeenSet = true;
    }
    material.SetColor(shaderPropertyId, Value());
}

void ColorShaderSetting::SetValue(Graphic& graphic, float) {
    if (cacheOriginal && !hasDefaultBeenSet) {
        lastOriginalValue = graphic.GetColor();
        hasDefaultBeenSet = true;
    }
    graphic.SetColor(Value());
}

// Loading starts on assignment, and the address is kept so that the property can be read back.
void TextureShaderSetting::SetAuthoredValue(const QUrl& url) {
    authoredValue = url;
    value = Texture::Load(url);
}

void TextureShaderSetting::SetValue(Material& material, float) {
    if (cacheOriginal && !lastOriginalValue) {
        lastOriginalValue = material.GetTexture(shaderPropertyId);
    }
    material.SetTexture(shaderPropertyId, Value());
}

void TextureShaderSetting::SetValue(Graphic& graphic, float) {
    const Ref<RawImage> image = RawImageOf(graphic);
    // A graphic that is not a raw image has nowhere to show a texture, so it is skipped and
    // nothing is remembered.
    if (!image) {
        return;
    }
    if (cacheOriginal && !lastOriginalValue) {
        lastOriginalValue = image->GetTexture();
    }
    image->SetTexture(Value());
}

Ref<RawImage> TextureShaderSetting::RawImageOf(Graphic& graphic) {
    if (!imageLookupCreated) {
        imageLookup.clear();
        imageLookupCreated = true;
    }
    const auto found = imageLookup.constFind(&graphic);
    // A failed cast is stored as null but does not count as a hit, so the cast is tried again on
    // the next call.
    if (found != imageLookup.constEnd() && found.value()) {
        return found.value();
    }
    const Ref<RawImage> image = qobject_cast<RawImage*>(&graphic);
    imageLookup.insert(&graphic, image);
    return image;
}

void FloatAdjustableShaderSetting::SetValue(Material& material, float blend) {
    // With start 2 and end 10, an eased factor of 0.25 gives 4, and one of 1.5 overshoots to 14.
    material.SetFloat(shaderPropertyId, Start() + Eased(blend) * (End() - Start()));
}

void VectorAdjustableShaderSetting::SetValue(Material& material, float blend) {
    material.SetVector(shaderPropertyId, Start() + Eased(blend) * (End() - Start()));
}

ColorAdjustableShaderSetting::ColorAdjustableShaderSetting(QObject* parent)
    : ShaderSettingAdjustableValue(parent) {
    // With neither end authored, each blend yields white.
    start = Color::White();
    end = Color::White();
}

Color ColorAdjustableShaderSetting::Blended(float blend) const {
    const float eased = Eased(blend);
    const Color from = Start();
    const Color to = End();
    // Alpha is blended like the other channels, so a setting can fade as well as tint.
    return {from.r + eased * (to.r - from.r), from.g + eased * (to.g - from.g),
            from.b + eased * (to.b - from.b), from.a + eased * (to.a - from.a)};
}

void ColorAdjustableShaderSetting::SetValue(Material& material, float blend) {
    material.SetColor(shaderPropertyId, Blended(blend));
}

void ColorAdjustableShaderSetting::SetValue(Graphic& graphic, float blend) {
    graphic.SetColor(Blended(blend));
}

} // namespace Vexlin::Collectibles
