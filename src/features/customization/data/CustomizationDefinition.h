#pragma once

#include "cards/items/DisplayableItemCreationData.h"
#include "engine/records/Value.h"
#include "features/customization/data/CustomizationData.h"
#include "ui/fields/PropertyFieldModel.h"

#include <QHash>

namespace Vexlin::Customization {

/// One thing a profile can show, an avatar or a title for one of the two title slots.
class CustomizationDefinition {
public:
    static constexpr auto LOCKED_VISIBILITY_HIDDEN = "hidden";
    static constexpr auto LOCKED_VISIBILITY_DISABLED = "disabled";
    static constexpr auto LOCKED_VISIBILITY_UNKNOWN = "unknown";
    static constexpr auto ACQUISITION_IMMEDIATE = "immediate";
    static constexpr auto ACQUISITION_UNLOCK = "unlock";

    explicit CustomizationDefinition(CustomizationDefinitionDataPtr data) : Data(std::move(data)) {}
    virtual ~CustomizationDefinition() = default;

    virtual QString Id() const { return Data ? Data->Id : QString(); }
    /// Every kind reads "AVATAR" without a name.
    virtual QString Name() const;
    virtual QString CustomizationType() const { return Data ? Data->CustomizationType : QString(); }

    bool RequiresUnlock() const { return Data && Data->Acquisition == ACQUISITION_UNLOCK; }
    bool IsDefault() const { return Data && Data->IsDefault; }
    QString LockedVisibility() const;
    bool IsHidden() const { return LockedVisibility() == LOCKED_VISIBILITY_HIDDEN; }
    bool IsDisabled() const { return LockedVisibility() == LOCKED_VISIBILITY_DISABLED; }
    bool IsUnknown() const { return LockedVisibility() == LOCKED_VISIBILITY_UNKNOWN; }

    const CustomizationDefinitionDataPtr Data;
};

/// A profile picture. It is drawn as a displayable item, so it answers the item's questions too.
enum class AvatarProperty { Name = 0, Image_Large = 100, Image_Small = 101 };
ENUM_RANGE(AvatarProperty, 100, 101);

class AvatarCustomizationDefinition : public CustomizationDefinition,
                                      public DisplayableItems::IDisplayableItemModel,
                                      public Fields::PropertyFieldModel<AvatarProperty> {
public:
    static constexpr auto LARGE_IMAGE_SUFFIX = "_lg";
    using Property = AvatarProperty;

    explicit AvatarCustomizationDefinition(CustomizationDefinitionDataPtr data);

    /// A definition without data, shared.
    static std::shared_ptr<const AvatarCustomizationDefinition> Empty();

    QString Image() const { return ItemData ? ItemData->Image : QString(); }
    /// Null without an image.
    QString ImageLarge() const;
    using PropertyFieldModel::GetPropertyFieldValue;
    Value GetPropertyFieldValue(Property key) const override;

    // What the displayable-item framework asks of every model.
    QString Id() const override { return CustomizationDefinition::Id(); }
    QString Name() const override { return CustomizationDefinition::Name(); }
    bool IsMyInstance() const override { return true; }
    int MyOwnedCount() const override { return myOwnedCount; }
    int OwnedCount() const override { return 1; }
    int RestrictedCount() const override { return 0; }
    QString UITemplateId() const override { return "0"; }
    QString MeshTemplateId() const override { return "0"; }
    StringMap<Templates::SubTemplateRef> SubTemplates() const override;
    /// Pickers mark the avatars the user has not unlocked.
    void SetMyOwnedCount(int count) { myOwnedCount = count; }

    std::optional<AvatarCustomizationDefinitionData> ItemData;

private:
    int myOwnedCount = 1;
};

/// A title for one slot. Two are equal when their texts are. Views bind its text through property fields.
enum class UserTitleProperty { Title = 0 };

class UserTitleCustomizationDefinition : public CustomizationDefinition,
                                         public Fields::PropertyFieldModel<UserTitleProperty> {
public:
    using Property = UserTitleProperty;

    /// A quiet one says nothing when it has no record.
    explicit UserTitleCustomizationDefinition(CustomizationDefinitionDataPtr data, bool quiet = false);

    virtual QString Title() const { return title; }
    virtual bool IsTitleNull() const { return false; }
    using PropertyFieldModel::GetPropertyFieldValue;
    Value GetPropertyFieldValue(Property key) const override;

    bool operator==(const UserTitleCustomizationDefinition& other) const { return Title() == other.Title(); }

    std::optional<UserTitleCustomizationDefinitionData> UserTitleData;

protected:
    QString title;
};

/// The "none" choice of one title slot.
class NullUserTitleCustomizationDefinition : public UserTitleCustomizationDefinition {
public:
    explicit NullUserTitleCustomizationDefinition(QString slotType, CustomizationDefinitionDataPtr data = {});

    QString Id() const override { return {}; }
    QString CustomizationType() const override { return customizationType; }
    bool IsTitleNull() const override { return true; }

private:
    QString customizationType;
};

using CustomizationDefinitionPtr = std::shared_ptr<const CustomizationDefinition>;
using AvatarDefinitionPtr = std::shared_ptr<const AvatarCustomizationDefinition>;
using UserTitleDefinitionPtr = std::shared_ptr<const UserTitleCustomizationDefinition>;

/// Titles are map keys: they hash by their text, as they compare.
inline size_t qHash(const UserTitleCustomizationDefinition& title, size_t seed = 0) {
    return ::qHash(title.Title(), seed);
}

} // namespace Vexlin::Customization

template <>
struct std::hash<Vexlin::Customization::UserTitleCustomizationDefinition> {
    size_t operator()(const Vexlin::Customization::UserTitleCustomizationDefinition& title) const {
        return qHash(title.Title());
    }
};
