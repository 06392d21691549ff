#pragma once

#include "cards/items/DisplayableItemCreationData.h"
#include "features/trophies/data/TrophyService.h"
#include "ui/fields/PropertyFieldModel.h"

namespace Vexlin::Trophies {

/// The values of a trophy that views bind to, by name.
enum class TrophyModelProperty { Name = 0, Image_Normal = 100, Image_Small = 101, Date_Earned = 200 };
ENUM_RANGE(TrophyModelProperty, 200, 200);

/// A trophy as it travels through the app: its definition, and the instance when the trophy is earned.
class TrophyModel : public Fields::PropertyFieldModel<TrophyModelProperty>,
                    public DisplayableItems::IDisplayableItemModel {
public:
    using Property = TrophyModelProperty;

    explicit TrophyModel(TrophyInstanceData instance);
    explicit TrophyModel(TrophyDefinition definition) : trophyDefinition(std::move(definition)) {}

    using PropertyFieldModel::GetPropertyFieldValue;
    Value GetPropertyFieldValue(Property key) const override;

    QString Id() const override { return trophyData ? trophyData->Id : trophyDefinition.Id; }
    QString Name() const override { return trophyDefinition.DisplayName; }
    QString UITemplateId() const override { return "0"; }
    QString MeshTemplateId() const override { return "0"; }
    StringMap<Templates::SubTemplateRef> SubTemplates() const override;

    QString DefinitionId() const { return trophyDefinition.Id; }
    QString Image() const { return trophyDefinition.Image; }
    /// When it was earned; for a trophy that is not, when it was introduced.
    DateTime EarnedAtDate() const { return trophyData ? trophyData->CreatedAt : trophyDefinition.CreatedAt; }
    bool HasInstanceData() const { return trophyData.has_value(); }
    /// Null without an instance.
    QString OwnerID() const { return trophyData ? trophyData->ProfileId : QString(); }

    // What the display framework asks of every shown model.
    bool IsMyInstance() const override { return true; }
    int MyOwnedCount() const override { return 1; }
    int OwnedCount() const override { return 1; }
    int RestrictedCount() const override { return 0; }

    std::optional<TrophyInstanceData> trophyData;
    TrophyDefinition trophyDefinition;
};

using TrophyModelPtr = std::shared_ptr<TrophyModel>;

} // namespace Vexlin::Trophies
