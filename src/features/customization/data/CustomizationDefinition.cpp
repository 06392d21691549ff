/*
 * Wraps a definition record from the server and parses the JSON text inside it into the payload of
 * an avatar or a title. Parsing happens once, in the constructor, and a failure is logged instead
 * of thrown, so an object always results and its getters fall back to defaults. Templates read the
 * values by property key through GetPropertyFieldValue.
 */
#include "features/customization/data/CustomizationDefinition.h"

#include "core/config/URLs.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "engine/records/Json.h"

namespace Vexlin::Customization {

// The fallback is the same for every kind of definition that does not override it, titles
// included.
QString CustomizationDefinition::Name() const {
    return !Data || Data->Name.isEmpty() ? QStringLiteral("AVATAR") : Data->Name;
}

QString CustomizationDefinition::LockedVisibility() const {
    return !Data || Data->LockedVisibility.isEmpty() ? QStringLiteral("NULL") : Data->LockedVisibility;
}

AvatarCustomizationDefinition::AvatarCustomizationDefinition(CustomizationDefinitionDataPtr data)
    : CustomizationDefinition(std::move(data)) {
    if (!Data) {
        return;
    }
    // Blank text and a literal JSON null carry no payload, so they are reported here before the
    // parser sees them.
    if (Data->Data.trimmed().isEmpty() || Data->Data.trimmed() == "null") {
        VELog::LogError("AvatarCustomizationDefinition : Failed to cast data!");
        return;
    }
    try {
        ItemData = FromJson<AvatarCustomizationDefinitionData>(Data->Data.toUtf8());
    } catch (const std::exception& failure) {
        VELog::LogError(
            QString("AvatarCustomizationDefinition : Failed to cast data because of an error: '") +
            failure.what() + "'!");
    }
}

// One shared instance, built on first use. It is made from null data, which the constructor
// accepts without logging.
std::shared_ptr<const AvatarCustomizationDefinition> AvatarCustomizationDefinition::Empty() {
    static const auto empty = std::make_shared<const AvatarCustomizationDefinition>(nullptr);
    return empty;
}

QString AvatarCustomizationDefinition::ImageLarge() const {
    const QString image = Image();
    // The suffix is added only to a real name; otherwise a missing picture would turn into a name
    // made of the suffix alone.
    return image.isEmpty() ? QString() : image + LARGE_IMAGE_SUFFIX;
}

Value AvatarCustomizationDefinition::GetPropertyFieldValue(Property key) const {
    switch (key) {
    case Property::Name:
        return Name();
    case Property::Image_Large:
        return URLs::GetProfileAvatarImageUrl(ImageLarge());
    case Property::Image_Small:
        return URLs::GetProfileAvatarImageUrl(Image());
    }
    // Reached for a key that is not an avatar property, which gives an empty value.
    return {};
}

StringMap<Templates::SubTemplateRef> AvatarCustomizationDefinition::SubTemplates() const {
    StringMap<Templates::SubTemplateRef> map;
    map.Set("front", {"UIFront", "0"});
    map.Set("back", {"UIBack", "0"});
    return map;
}

UserTitleCustomizationDefinition::UserTitleCustomizationDefinition(CustomizationDefinitionDataPtr data,
                                                                   bool quiet)
    : CustomizationDefinition(std::move(data)) {
    if (!Data) {
        // The quiet flag silences only this warning. Data that is present but cannot be parsed is
        // still logged as an error below.
        if (!quiet) {
            VELog::LogWarning(
                "UserTitleCustomizationDefinition : UserTitleCustomizationDefinitionData is null");
        }
        return;
    }
    UserTitleData = TryFromJson<UserTitleCustomizationDefinitionData>(Data->Data.toUtf8());
    if (!UserTitleData) {
        VELog::LogError("UserTitleCustomizationDefinition : Failed to cast data!");
        return;
    }
    title = UserTitleData->Title;
}

Value UserTitleCustomizationDefinition::GetPropertyFieldValue(Property key) const {
    return key == Property::Title ? Value(Title()) : Value();
}

NullUserTitleCustomizationDefinition::NullUserTitleCustomizationDefinition(
    QString slotType, CustomizationDefinitionDataPtr data)
    : UserTitleCustomizationDefinition(std::move(data), true), customizationType(std::move(slotType)) {
    // Set after the base constructor, so it replaces any title parsed from the data. The text is
    // looked up once, in the language active at construction.
    title = I2Loc::Get("Common/None");
}

} // namespace Vexlin::Customization
