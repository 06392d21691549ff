/*
 * Turns authored fields and the effect data's attributes into one flag, number or colour per
 * setter and writes it to the setter's targets. Each Apply resolves its value through a getter or
 * a lookup table, checks the targets, and reports a missing target as a failed outcome instead of
 * writing. Flags and table results end up as plain floats, so they share one write path and one
 * set of failure texts with the number setter. Missing effect data mostly falls back to a default,
 * but the table setter fails on it.
 */
#include "cards/effects/setters/ShaderValueSetters.h"

#include "cards/collectibles/CollectibleVfx.h"
#include "engine/tasks/Tasks.h"
#include "ui/fields/KeyPairs.h"
#include "ui/utility/ColorUtil.h"

namespace Vexlin::Collectibles {
namespace {

/// Writes one number on every target, after the shared checks.
TaskOutcome WriteFloat(const ShaderSetterData& setterData, const QString& id, float value) {
    // The check comes first, so a failure returns its text and no target has been written.
    if (const std::optional<QString> failure =
            BaseShaderSetter::CheckTargets(setterData, FloatTargetTexts())) {
        return TaskOutcome::Failure(*failure);
    }
    BaseShaderSetter::WriteTargets(setterData,
                                   [&](MaterialPropertyBlock& target) { target.SetFloat(id, value); });
    return TaskOutcome::Success();
}

} // namespace

// Without effect data, or when the setter is not meant to read it, the attribute key is ignored
// and the authored flag is the answer.
bool FlagOf(const CollectibleVfxDataPtr& groupData, bool fromData, const QString& key, bool authored) {
    const VfxDataModel* data = VfxDataOf(groupData);
    if (!fromData || !data) {
        return authored;
    }
    bool found = authored;
    // The authored flag is both the starting value and the fallback passed in, so the lookup's own
    // result can be ignored.
    data->TryGetAttributeValue<bool>(key, found, authored);
    return found;
}

const BaseShaderSetter::TargetTexts& FloatTargetTexts() {
    // Built on the first call and kept for the life of the program, which makes it valid to return
    // by reference.
    static const BaseShaderSetter::TargetTexts texts{
        "Failed to apply float: No Material or Block Setter Update Types found",
        "Failed to apply float: No Materials found in setterData",
        "Failed to apply float: No Property Block found in setterData",
    };
    return texts;
}

bool ShaderBoolSetter::GetBool(const CollectibleVfxDataPtr& groupData) const {
    return FlagOf(groupData, boolOption == BoolOptions::DataBoolAttribute, attributeKey, Value());
}

Task<TaskOutcome> ShaderBoolSetter::Apply(ShaderSetterDataPtr setterData, CollectibleVfxDataPtr groupData,
                                          CancellationToken) {
    // The flag travels as a float: true writes 1 and false writes 0.
    co_return WriteFloat(*setterData, shaderProperty.Id(), GetBool(groupData) ? 1.0F : 0.0F);
}

float ShaderFloatSetter::GetFloat(const CollectibleVfxDataPtr& groupData) const {
    const VfxDataModel* data = VfxDataOf(groupData);
    switch (floatOption) {
    case FloatOptions::DataIntensity:
        // Without effect data the intensity is full, not the authored number: an authored 0.3
        // still gives 1 here.
        return data ? data->Intensity() : 1.0F;
    case FloatOptions::DataFloatAttribute: {
        // Starts at the authored number so that it stands when there is no effect data to ask.
        float found = Value();
        if (data) {
            data->TryGetAttributeValue<float>(attributeKey, found, Value());
        }
        return found;
    }
    case FloatOptions::None:
        break;
    }
    return Value();
}

Task<TaskOutcome> ShaderFloatSetter::Apply(ShaderSetterDataPtr setterData, CollectibleVfxDataPtr groupData,
                                           CancellationToken) {
    co_return WriteFloat(*setterData, shaderProperty.Id(), GetFloat(groupData));
}

Color ShaderColorSetter::GetColor(const CollectibleVfxDataPtr& groupData) const {
    const VfxDataModel* data = VfxDataOf(groupData);
    switch (colorOption) {
    case ColorOptions::DataColorAttribute: {
        QString text;
        if (data) {
            data->TryGetAttributeValue<QString>(attributeKey, text, QString());
        }
        return ColorUtil::TryParseHtmlStringHDR(text);
    }
    case ColorOptions::DataColor: {
        // The authored integer is cast to the key type without a range check. No data, or no
        // colour under that key, leaves an empty optional, and the authored colour is used below.
        const std::optional<Color> color =
            data ? data->TryGetColor(static_cast<VfxColorDataKey>(dataKey)) : std::nullopt;
        return color.value_or(Value());
    }
    case ColorOptions::None:
        break;
    }
    return Value();
}

Task<TaskOutcome> ShaderColorSetter::Apply(ShaderSetterDataPtr setterData, CollectibleVfxDataPtr groupData,
                                           CancellationToken) {
    static const BaseShaderSetter::TargetTexts texts{
        "Failed to apply color: No Material or Block Setter Update Types found",
        "Failed to apply color: No Materials found in setterData",
        "Failed to apply color: No Property Block found in setterData",
    };
    const Color color = GetColor(groupData);
    if (const std::optional<QString> failure = CheckTargets(*setterData, texts)) {
        co_return TaskOutcome::Failure(*failure);
    }
    const QString& id = shaderProperty.Id();
    WriteTargets(*setterData, [&](MaterialPropertyBlock& target) { target.SetColor(id, color); });
    co_return TaskOutcome::Success();
}

// Builds the lookup table on first use and keeps it until Reset. The optional tells "not built
// yet" from "built but empty", so an empty list is not walked again. Edits to the authored list
// after that show only once Reset has dropped the table.
void ShaderStringSelectionFloatSetter::InitDictionary() {
    if (floatLookup) {
        return;
    }
    floatLookup.emplace();
    for (const Ref<Fields::KeyFloatPair>& pair : floatList) {
        // Missing entries are skipped and the first of several equal keys wins: with "a" as 1 and
        // then "a" as 2, the table holds 1.
        if (pair && !floatLookup->contains(pair->key)) {
            floatLookup->insert(pair->key, pair->value);
        }
    }
}

Task<TaskOutcome> ShaderStringSelectionFloatSetter::Apply(ShaderSetterDataPtr setterData,
                                                          CollectibleVfxDataPtr groupData,
                                                          CancellationToken) {
    // WriteFloat checks the targets again, but checking here lets a missing target be reported
    // ahead of missing effect data and before the table is built.
    if (const std::optional<QString> failure = CheckTargets(*setterData, FloatTargetTexts())) {
        co_return TaskOutcome::Failure(*failure);
    }
    InitDictionary();
    const VfxDataModel* data = VfxDataOf(groupData);
    if (!data) {
        co_return TaskOutcome::Failure("ShaderStringSelectionFloatSetter: No Group Data Found");
    }
    float value = defaultFloatValue;
    QString text;
    // Only a null text skips the table; an empty one is looked up like any other. With a default
    // of 0.5 and "gold" mapped to 2, "gold" writes 2, while "red" or an absent attribute writes
    // 0.5.
    if (data->TryGetAttributeValue<QString>(attributeKey, text, QString()) && !text.isNull()) {
        value = floatLookup->value(text, defaultFloatValue);
    }
    co_return WriteFloat(*setterData, shaderProperty.Id(), value);
}

// Dropping the table makes the next Apply rebuild it from the list as it then stands.
void ShaderStringSelectionFloatSetter::Reset() {
    ShaderValueSetter::Reset();
    floatLookup.reset();
}

} // namespace Vexlin::Collectibles
