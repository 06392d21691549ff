/*
 * Changes keywords and blend factors directly on the materials of the setter data. Both setters
 * resolve their option first, from the card's effect data or from the authored value, and then
 * walk the material list, skipping null entries. Both fail when they have work to do but material
 * updates are not registered or the list is empty. Neither remembers the earlier keyword state, so
 * nothing here can restore it.
 */
#include "cards/effects/setters/ShaderKeywordSetters.h"

#include "cards/collectibles/CollectibleVfx.h"
#include "cards/effects/setters/ShaderValueSetters.h"
#include "engine/tasks/Tasks.h"

#include <QMetaEnum>

namespace Vexlin::Collectibles {
namespace {

const QString NoMaterialType = "Failed to apply shader defines: only works on Material Setter Update Type";
const QString NoMaterials = "Failed to apply shader defines: No Materials found in setterData";

} // namespace

bool ShaderDefineSetter::GetBool(const CollectibleVfxDataPtr& groupData) const {
    return FlagOf(groupData, boolOption == BoolOptions::DataBoolAttribute, attributeKey, Value());
}

Task<TaskOutcome> ShaderDefineSetter::Apply(ShaderSetterDataPtr setterData, CollectibleVfxDataPtr groupData,
                                            CancellationToken) {
    // The flag is tested before the targets, so a setter that is switched off succeeds even where
    // there are no materials.
    if (!GetBool(groupData)) {
        co_return TaskOutcome::Success();
    }
    if (!setterData->HasMaterialUpdate()) {
        co_return TaskOutcome::Failure(NoMaterialType);
    }
    if (setterData->materials.isEmpty()) {
        co_return TaskOutcome::Failure(NoMaterials);
    }
    for (const Ref<Material>& material : setterData->materials) {
        if (!material) {
            continue;
        }
        // Disabling comes first, so a keyword that stands in both lists ends up enabled.
        for (const QString& keyword : disableKeywords) {
            material->DisableKeyword(keyword);
        }
        for (const QString& keyword : enableKeywords) {
            material->EnableKeyword(keyword);
        }
    }
    co_return TaskOutcome::Success();
}

// The enumerator's own name is the text that SetBlend looks up, so renaming an enumerator without
// its table entry would stop that mode from applying.
QString ShaderBlendModeSetter::Value() const {
    return QString::fromLatin1(QMetaEnum::fromType<BlendMode>().valueToKey(static_cast<int>(blendMode)));
}

QString ShaderBlendModeSetter::GetString(const CollectibleVfxDataPtr& groupData) const {
    const VfxDataModel* data = VfxDataOf(groupData);
    if (stringOption == StringOptions::DataStringAttribute && data) {
        QString text;
        // A missing or null attribute falls back to the authored mode. An empty but non-null text
        // is returned as it is, and then matches no mode.
        if (data->TryGetAttributeValue<QString>(attributeKey, text, QString()) && !text.isNull()) {
            return text;
        }
    }
    return Value();
}

void ShaderBlendModeSetter::SetBlend(const QString& option, const QList<Ref<Material>>& materials) const {
    struct Mode {
        const char* name;
        QString keyword;
        QStringList disabled;
        int source;
        int destination;
    };
    // Each row lists the other three keywords as disabled, so exactly one of the four stays on.
    // "Add", for example, enables BLEND_ADD, disables the rest and writes 1 for both factors. A
    // new mode needs its keyword added to the disabled list of the existing rows.
    static const QList<Mode> modes{
        {"Transparency", BLEND_ALPHA, {BLEND_ADD, BLEND_MULTIPLY, BLEND_2XMULTIPLY}, 5, 10},
        {"Add", BLEND_ADD, {BLEND_ALPHA, BLEND_MULTIPLY, BLEND_2XMULTIPLY}, 1, 1},
        {"Multiply", BLEND_MULTIPLY, {BLEND_ADD, BLEND_ALPHA, BLEND_2XMULTIPLY}, 2, 0},
        {"Multiply2X", BLEND_2XMULTIPLY, {BLEND_ADD, BLEND_MULTIPLY, BLEND_ALPHA}, 2, 3},
    };
    const auto mode =
        std::find_if(modes.begin(), modes.end(), [&](const Mode& each) { return option == each.name; });
    // "Ignore" has no row, so it ends here and leaves the materials untouched. The comparison is
    // case-sensitive: "add" ends here too, and Apply still reports success.
    if (mode == modes.end()) {
        return;
    }
    for (const Ref<Material>& material : materials) {
        if (!material) {
            continue;
        }
        for (const QString& keyword : mode->disabled) {
            material->DisableKeyword(keyword);
        }
        material->EnableKeyword(mode->keyword);
        material->SetInt(sourceBlend.Id(), mode->source);
        material->SetInt(destinationBlend.Id(), mode->destination);
    }
}

Task<TaskOutcome> ShaderBlendModeSetter::Apply(ShaderSetterDataPtr setterData,
                                               CollectibleVfxDataPtr groupData,
                                               CancellationToken cancellationToken) {
    if (!setterData->HasMaterialUpdate()) {
        co_return TaskOutcome::Failure(NoMaterialType);
    }
    if (setterData->materials.isEmpty()) {
        co_return TaskOutcome::Failure(NoMaterials);
    }
    const QString option = GetString(groupData);
    // This is the last point at which cancelling leaves the materials unchanged, since SetBlend
    // runs through without checking the token.
    if (cancellationToken.IsCancelled()) {
        co_return TaskOutcome::Cancelled();
    }
    SetBlend(option, setterData->materials);
    co_return TaskOutcome::Success();
}

} // namespace Vexlin::Collectibles
