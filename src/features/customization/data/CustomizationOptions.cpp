/*
 * Builds the definition table from server records, picking each definition's class by the record's
 * type string, and answers whether ids are in it. Avatars and titles share one map, so a record
 * replaces whatever has the same id, even a definition of the other kind.
 */
#include "features/customization/data/CustomizationOptions.h"

namespace Vexlin::Customization {

void CustomizationOptions::Update(const std::optional<QList<CustomizationDefinitionData>>& records) {
    // A missing list leaves the table untouched; an empty list passes without a warning.
    if (!records) {
        VELog::LogWarning("CustomizationOptions.Update() : invalid! datas == null");
        return;
    }
    for (const CustomizationDefinitionData& record : *records) {
        const QString& type = record.CustomizationType;
        if (type == TYPE_AVATAR) {
            AddOrReplaceAvatar(record);
        } else if (type == TYPE_USERTITLE1 || type == TYPE_USERTITLE2) {
            AddOrReplaceUserTitle(record);
        } else {
            VELog::LogWarning("CustomizationOptions.Update() : unsupported customization type=" + type);
        }
    }
}

void CustomizationOptions::AddOrReplaceAvatar(const CustomizationDefinitionData& record) {
    // The record is copied, so the definition does not depend on the caller's list.
    definitions.Set(record.Id, std::make_shared<const AvatarCustomizationDefinition>(
                                   std::make_shared<const CustomizationDefinitionData>(record)));
}

void CustomizationOptions::AddOrReplaceUserTitle(const CustomizationDefinitionData& record) {
    definitions.Set(record.Id, std::make_shared<const UserTitleCustomizationDefinition>(
                                   std::make_shared<const CustomizationDefinitionData>(record)));
}

bool CustomizationOptions::HasCustomizationsDefinitions(const QStringList& ids) const {
    // An empty list gives true.
    return std::ranges::all_of(ids, [this](const QString& id) { return HasCustomizationDefinition(id); });
}

bool CustomizationOptions::HasCustomizationsDefinitions(const IdsByType& idsByType) const {
    // Iterating a QHash yields its values, so the type keys play no part here.
    return std::ranges::all_of(idsByType,
                               [this](const QStringList& ids) { return HasCustomizationsDefinitions(ids); });
}

} // namespace Vexlin::Customization
