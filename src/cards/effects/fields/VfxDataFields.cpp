/*
 * Carries the values given to property fields into the records of embedded effects. Some fields
 * collect their target effects and set one colour, mask or attribute in each record; others choose
 * a whole record by key and hand it over, and the generator field writes straight into its
 * generator's record. Picture fields wait for a fetch and then collect their targets anew. The
 * embedded effects build their data models from these records in their own Initialize, which no
 * field here calls.
 */
#include "cards/effects/fields/VfxDataFields.h"

#include "cards/effects/tracks/CollectibleVfxGeneratorTrack.h"
#include "cards/views/CollectiblePrefabController.h"
#include "engine/text/EnumNames.h"
#include "ui/fields/KeyPairs.h"
#include "ui/fields/TextureFields.h"
#include "ui/fields/ToggleFields.h"
#include "ui/widgets/images/TextureFetchAsync.h"

#include <variant>

namespace Vexlin::Collectibles {

namespace {

VfxColorDataKey ColorSlot(const QString& name) {
    // An unknown slot name becomes Primary, so a mistyped key recolours the primary slot rather
    // than failing; image slots below behave alike.
    return ParseEnum<VfxColorDataKey>(name).value_or(VfxColorDataKey::Primary);
}

VfxImageDataKey ImageSlot(const QString& name) {
    return ParseEnum<VfxImageDataKey>(name).value_or(VfxImageDataKey::Primary);
}

/// The effect of the field itself, then the card art's own.
QList<Ref<EmbeddedVfx>> OwnThenArt(const Ref<EmbeddedVfx>& own, const Ref<CollectiblePrefabController>& art) {
    QList<Ref<EmbeddedVfx>> targets;
    if (own) {
        targets.append(own);
    }
    if (art) {
        if (const Ref<EmbeddedVfx> artEffect = art->GetEmbeddedVfx()) {
            targets.append(artEffect);
        }
    }
    return targets;
}

/// Gives the chosen record to the field's own effect and the card art's. With none chosen, only the field's
/// own effect loses its record.
void GiveRecord(const Ref<EmbeddedVfx>& own, const Ref<CollectiblePrefabController>& art,
                const std::optional<Ref<VfxDataModelInitializer>>& chosen) {
    // No choice and an empty choice differ. With std::nullopt the card art keeps its record, while
    // a chosen but null record goes on to the loop and is set on both effects.
    if (!chosen) {
        if (own) {
            own->SetData({});
        }
        return;
    }
    for (const Ref<EmbeddedVfx>& effect : OwnThenArt(own, art)) {
        // Both effects are given the same record object, so a value later set through one also
        // changes what the other builds from.
        effect->SetData(*chosen);
    }
}

} // namespace

QList<Ref<EmbeddedVfx>> EmbeddedVfxTargetsField::Targets() const {
    QList<Ref<EmbeddedVfx>> targets;
    // Unset places in the list are skipped, so an empty result means there is nothing to set. An
    // effect that is both listed and the card art's own appears twice, and the second setting just
    // repeats the first.
    for (const Ref<EmbeddedVfx>& effect : embeddedVfxList) {
        if (effect) {
            targets.append(effect);
        }
    }
    return targets + OwnThenArt({}, prefabController.Get());
}

TaskOutcome EmbeddedVfxTargetsField::NoTargets() const {
    return TaskOutcome::Failure(Label() + " found no Embedded VFX ");
}

Task<TaskOutcome> EmbeddedVfxColorPropertyField::SetValue(Value value) {
    if (value.IsNull()) {
        return Done(WrongValue(value, "a colour"));
    }
    // Missing targets fail the field, whereas an unreadable colour returns true with a warning and
    // the records keep their colours. As targets are checked first, the failure is what gets
    // reported when both are wrong.
    const QList<Ref<EmbeddedVfx>> targets = Targets();
    if (targets.isEmpty()) {
        return Done(NoTargets());
    }
    const std::optional<Color> color = Color::TryParse(value.ToString());
    if (!color) {
        return Done({true, Warn("could not parse color [" + value.ToString() + "]")});
    }
    for (const Ref<EmbeddedVfx>& effect : targets) {
        effect->SetColor({ColorSlot(dataColorKey), *color});
    }
    return Done();
}

Task<TaskOutcome> EmbeddedVfxColorMapPropertyField::SetValue(Value value) {
    if (value.IsNull()) {
        return Done(WrongValue(value, "a key"));
    }
    const QList<Ref<EmbeddedVfx>> targets = Targets();
    if (targets.isEmpty()) {
        return Done(NoTargets());
    }
    const QString key = value.ToString();
    const QHash<QString, QColor>& map =
        lookup.Get([this] { return Fields::PairsOf<QColor>(keyPairs, &Fields::KeyColorPair::color); });
    const auto found = map.constFind(key);
    // Only a key with some text is worth a warning; an empty one that matches no pair counts as no
    // choice and succeeds.
    if (found == map.constEnd()) {
        // There is no default colour: the records keep what they had.
        return Done(key.isEmpty() ? TaskOutcome::Success()
                                  : TaskOutcome{true, Warn("could not find key [" + key + "]")});
    }
    for (const Ref<EmbeddedVfx>& effect : targets) {
        effect->SetColor({ColorSlot(dataColorKey), Color(*found)});
    }
    return Done();
}

Task<TaskOutcome> EmbeddedVfxColorAttributePropertyField::SetValue(Value value) {
    if (value.IsNull()) {
        return Done(WrongValue(value, "a colour"));
    }
    // Unlike the colour slot field, this one reads the colour before looking for targets, so an
    // unreadable colour gives its warning even when the attribute name or the targets are missing.
    const std::optional<Color> color = Color::TryParse(value.ToString());
    if (!color) {
        return Done({true, Warn("could not parse color [" + value.ToString() + "]")});
    }
    if (attributeName.isEmpty()) {
        return Done(TaskOutcome::Failure(Label() + " has no Attribute Name"));
    }
    const QList<Ref<EmbeddedVfx>> targets = Targets();
    if (targets.isEmpty()) {
        return Done(NoTargets());
    }
    for (const Ref<EmbeddedVfx>& effect : targets) {
        effect->SetColorAttribute({attributeName, color->ToQColor()});
    }
    return Done();
}

void EmbeddedVfxPictureField::Cleanup() {
    textureFetchAsync->Cleanup();
    EmbeddedVfxTargetsField::Cleanup();
}

Task<std::variant<TexturePtr, TaskOutcome>> EmbeddedVfxPictureField::FetchPicture(Value value) {
    const Fields::ImageAddress address = Fields::ImageAddress::Of(value);
    // FetchAsync is passed only the caching mode, so the address has to be given through Init
    // first.
    textureFetchAsync->Init(address.url);
    const TextureResult result = co_await textureFetchAsync->FetchAsync(address.caching);
    if (!result.Texture) {
        co_return TaskOutcome::Failure(Fields::FetchError(*this, address.url, result.Error));
    }
    co_return result.Texture;
}

Task<TaskOutcome> EmbeddedVfxDataMaskPropertyField::SetValue(Value value) {
    // Asked before the fetch so that no picture is loaded without a place for it. If the targets
    // are gone by the second look-up, nothing is set and the outcome is still success.
    if (Targets().isEmpty()) {
        co_return NoTargets();
    }
    const auto fetched = co_await FetchPicture(std::move(value));
    // Past this test the variant holds a picture, which std::get in the loop relies on.
    if (const TaskOutcome* failed = std::get_if<TaskOutcome>(&fetched)) {
        co_return *failed;
    }
    // The effects may have changed while the picture came.
    for (const Ref<EmbeddedVfx>& effect : Targets()) {
        effect->SetMask({ImageSlot(dataMaskKey), std::get<TexturePtr>(fetched)});
    }
    co_return TaskOutcome::Success();
}

Task<TaskOutcome> EmbeddedVfxTextureAttributePropertyField::SetValue(Value value) {
    if (Targets().isEmpty()) {
        co_return NoTargets();
    }
    const auto fetched = co_await FetchPicture(std::move(value));
    if (const TaskOutcome* failed = std::get_if<TaskOutcome>(&fetched)) {
        co_return *failed;
    }
    // Checked after the fetch, so a failed fetch is reported ahead of a missing name.
    if (attrinuteName.isEmpty()) {
        co_return TaskOutcome::Failure(Label() + " error - No Attribute Name");
    }
    for (const Ref<EmbeddedVfx>& effect : Targets()) {
        effect->SetTextureAttribute({attrinuteName, std::get<TexturePtr>(fetched)});
    }
    co_return TaskOutcome::Success();
}

Task<TaskOutcome> EmbeddedVfxMapPropertyField::SetValue(Value value) {
    const QString key = value.IsNull() ? QString() : value.ToString();
    const QHash<QString, Ref<VfxDataModelInitializer>>& map = lookup.Get(
        [this] { return Fields::PairsOf<Ref<VfxDataModelInitializer>>(keyPairs, &KeyVfxDataPair::data); });
    // An empty key is not looked up, even if a pair carries one. A null value, an empty key and an
    // unknown key therefore end alike: the field's own effect loses its record, the card art keeps
    // its own, and no warning is given.
    const auto found = key.isEmpty() ? map.constEnd() : map.constFind(key);
    GiveRecord(embeddedVfx.Get(), prefabController.Get(),
               found == map.constEnd() ? std::nullopt : std::optional(*found));
    return Done();
}

QList<std::pair<QString, Ref<KeyPairVfxRestrictorData>>>
EmbeddedVfxKeyMapWithRestrictorPropertyField::KeyPairs() const {
    QList<std::pair<QString, Ref<KeyPairVfxRestrictorData>>> pairs;
    for (const Ref<KeyPairVfxRestrictorData>& pair : keyPairs) {
        // The key is read from the entry itself, so unset entries have to be skipped.
        if (pair) {
            pairs.append({pair->key, pair});
        }
    }
    return pairs;
}

std::optional<bool>
EmbeddedVfxKeyMapWithRestrictorPropertyField::EvaluateRestrictor(const Value& restrictor) {
    // A restrictor that is no number gives no answer, which differs from false; a number with no
    // evaluation set gives false.
    if (!restrictor.IsNumber()) {
        return std::nullopt;
    }
    return evaluation && evaluation->Evaluate(restrictor.To<float>());
}

Task<TaskOutcome> EmbeddedVfxKeyMapWithRestrictorPropertyField::SetPropertyFieldValues(const QString& key,
                                                                                       bool restrictorValue) {
    // An unknown key gives a null reference here, which is handled as no choice.
    const Ref<KeyPairVfxRestrictorData> entry = Lookup().value(key);
    if (!entry) {
        GiveRecord(embeddedVfx.Get(), prefabController.Get(), std::nullopt);
        return Done();
    }
    // Both conditions must hold: with useRestriction off, a restrictor that evaluated to true
    // still selects the plain value. A selected record that is null counts as chosen and so clears
    // the card art's effect as well.
    const bool restricted = restrictorValue && entry->useRestriction;
    GiveRecord(embeddedVfx.Get(), prefabController.Get(),
               restricted ? entry->valueWithRestriction.GetRef() : entry->value.GetRef());
    return Done();
}

Task<TaskOutcome> CollectibleVfxGeneratorColorField::SetValue(Value value) {
    if (value.IsNull()) {
        return Done(WrongValue(value, "a colour"));
    }
    const std::optional<Color> color = Color::TryParse(value.ToString());
    if (!color) {
        return Done({true, Warn("could not parse color [" + value.ToString() + "]")});
    }
    // A generator without a record is passed over, and the field still finishes as done.
    if (generator->VfxData()) {
        generator->VfxData()->AddColorPair({ColorSlot(colorKey), *color});
    }
    return Done();
}

} // namespace Vexlin::Collectibles
