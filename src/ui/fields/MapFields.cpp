/*
 * Fields that turn a value's text into a look; apart from the one that parses a colour, they use
 * the text as a key into a hash built from `keyPairs`. What a missing key leads to differs: the
 * image fields try a default and otherwise warn yet still report success, the renderer field
 * fails, and the colour, particle and adjustor fields fall back without a warning. Null entries in
 * the target lists are skipped. The tasks returned are already complete, since nothing here waits.
 */
#include "ui/fields/MapFields.h"

#include "engine/controls/Image.h"
#include "engine/particles/ParticleImage.h"
#include "engine/space/Renderer.h"
#include "ui/art/MaterialAdjustor.h"

namespace Vexlin::Fields {

Task<TaskOutcome> ImageSpriteMapPropertyField::SetValue(Value value) {
    const QString key = value.ToString();
    const QHash<QString, QUrl>& map =
        lookup.Get([this] { return PairsOf<QUrl>(keyPairs, &KeySpritePair::sprite); });
    // An empty key never matches, even if a pair is authored with one, so it goes on to the
    // default.
    if (!key.isEmpty() && map.contains(key)) {
        SetSprite(Sprite::Load(map.value(key)));
        return Done();
    }
    if (!defaultSprite.isEmpty()) {
        SetSprite(Sprite::Load(defaultSprite));
        return Done();
    }
    // A null QString also counts as empty, so both tests are needed: "" ends here and leaves the
    // picture as it was, while a null string goes on to the warning, as an unknown key does.
    if (!key.isNull() && key.isEmpty()) {
        return Done();
    }
    return Done({true, NoKeyWarning(*this, key)});
}

void ImageSpriteMapPropertyField::SetSprite(const Sprite& sprite) {
    image.SetSprite(sprite);
    for (const Ref<Image>& additional : additionalImages) {
        if (additional) {
            additional->SetSprite(sprite);
        }
    }
}

Task<TaskOutcome> ImageMaterialMapPropertyField::SetValue(Value value) {
    const QString key = value.ToString();
    const QHash<QString, Ref<Material>>& map =
        lookup.Get([this] { return PairsOf<Ref<Material>>(keyPairs, &KeyMaterialPair::material); });
    // `contains` decides, so a key paired with a null material sets null and does not try
    // `defaultMaterial`.
    if (!key.isEmpty() && map.contains(key)) {
        SetMaterial(map.value(key));
        return Done();
    }
    if (defaultMaterial) {
        SetMaterial(defaultMaterial);
        return Done();
    }
    if (!key.isNull() && key.isEmpty()) {
        return Done();
    }
    return Done({true, NoKeyWarning(*this, key)});
}

void ImageMaterialMapPropertyField::SetMaterial(const Ref<Material>& material) {
    for (const Ref<Image>& image : images) {
        if (image) {
            image->SetMaterial(material);
        }
    }
}

Task<TaskOutcome> RendererMaterialMapPropertyField::SetValue(Value value) {
    const QString key = value.ToString();
    const QHash<QString, Ref<Material>>& map =
        lookup.Get([this] { return PairsOf<Ref<Material>>(keyPairs, &KeyMaterialPair::material); });
    // `value` gives a null Ref on a miss, so an unknown key, an empty key and a key paired with no
    // material all reach the `defaultKey` lookup.
    Ref<Material> material = key.isEmpty() ? Ref<Material>() : map.value(key);
    if (!material && !defaultKey.isEmpty()) {
        material = map.value(defaultKey);
    }
    if (!material) {
        return Done(TaskOutcome::Failure("Invalid material key and no default found"));
    }
    // Slots count from 0: with two materials, index 1 passes and index 2 fails before the renderer
    // is touched.
    if (!objectRenderer || materialIndex < 0 || materialIndex >= objectRenderer->MaterialCount()) {
        return Done(TaskOutcome::Failure("Invalid material index"));
    }
    objectRenderer->SetMaterial(material, materialIndex);
    return Done();
}

Task<TaskOutcome> GraphicColorMapPropertyField::SetValue(Value value) {
    if (value.IsNull()) {
        return Done(WrongValue(value, "a key"));
    }
    const QHash<QString, QColor>& map =
        lookup.Get([this] { return PairsOf<QColor>(keyPairs, &KeyColorPair::color); });
    // An empty string is looked up like any other key here; only a null value is refused above.
    const Color color = map.value(value.ToString(), defaultColor);
    for (const Ref<Graphic>& graphic : graphics) {
        if (graphic) {
            graphic->SetColor(color);
        }
    }
    return Done();
}

Task<TaskOutcome> GraphicColorPropertyField::SetValue(Value value) {
    if (value.IsNull()) {
        return Done(WrongValue(value, "a colour"));
    }
    const std::optional<Color> color = Color::TryParse(value.ToString());
    // Text that cannot be parsed is logged, and the graphics keep their present colour.
    if (!color) {
        return Done({true, Warn("could not parse color [" + value.ToString() + "]")});
    }
    for (const Ref<Graphic>& graphic : graphics) {
        if (graphic) {
            graphic->SetColor(*color);
        }
    }
    return Done();
}

Task<TaskOutcome> ParticleImageColorMapPropertyField::SetValue(Value value) {
    if (value.IsNull()) {
        return Done(WrongValue(value, "a key"));
    }
    const QHash<QString, QVariant>& map =
        lookup.Get([this] { return PairsOf<QVariant>(keyPairs, &KeyGradientPair::gradient); });
    const auto found = map.constFind(value.ToString());
    // A key paired with an invalid QVariant still counts as found, so it yields a default-built
    // ColorGradient and not `defaultGradient`.
    const QVariant authored = found != map.constEnd() ? *found : defaultGradient;
    const ColorGradient gradient =
        authored.isValid() ? ColorGradient::FromVariant(authored) : ColorGradient();
    for (const Ref<ParticleImage>& emitter : particleImages) {
        if (emitter) {
            emitter->startColor = gradient;
            // Particles take their colour at birth, so the gradient is set before the emitter is
            // cleared and replayed.
            emitter->Clear();
            emitter->Play();
        }
    }
    return Done();
}

QList<std::pair<QString, QList<Ref<MaterialAdjustor>>>> MaterialAdjustorMapPropertyField::KeyPairs() const {
    return PairsOf<QList<Ref<MaterialAdjustor>>>(keyPairs, &KeyMaterialAdjustorPair::value);
}

Task<TaskOutcome> MaterialAdjustorMapPropertyField::SetMapValue(Value value) {
    if (value.IsNull()) {
        return Done(WrongValue(value, "a key"));
    }
    const QHash<QString, QList<Ref<MaterialAdjustor>>>& map = Lookup();
    const auto found = map.constFind(value.ToString());
    // A key paired with an empty list refreshes nothing; the default serves only keys without a
    // pair.
    for (const Ref<MaterialAdjustor>& adjustor : found != map.constEnd() ? *found : defaultValue.Items()) {
        if (adjustor) {
            adjustor->UpdateMaterial();
        }
    }
    return Done();
}

// With key "epic" and meta "Rarity" the text names both; without meta it names the key alone.
// `Warn` adds the label, logs the line and returns it for the outcome.
QString NoKeyWarning(const PropertyField& field, const QString& key) {
    const QString meta = field.GetMeta();
    const QString text = meta.isEmpty()
                             ? "could not find key [" + key + "] and no default found!"
                             : "could not setup " + meta + " property because failed to find key [" + key +
                                   "] and no default found!";
    return field.Warn(text);
}

} // namespace Vexlin::Fields
