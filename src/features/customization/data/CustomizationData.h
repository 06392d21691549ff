#pragma once

#include "engine/records/Record.h"

/// The wire records of profile customization: what may be chosen, and what a profile has chosen.
namespace Vexlin::Customization {

/// One avatar or title as the server defines it. Its `Data` is the JSON text of the type's own payload.
struct CustomizationDefinitionData {
    RECORD(CustomizationDefinitionData);
    FIELD(QString, Id, "id");
    FIELD(QString, App, "app");
    FIELD(QString, Name, "name");
    FIELD(QString, CustomizationType, "customization_type");
    FIELD(QString, Status, "status");
    FIELD(QString, Acquisition, "acquisition");
    FIELD(QString, LockedVisibility, "locked_visibility");
    FIELD(bool, IsDefault, "is_default");
    FIELD(QString, Data, "data");
    FIELD(QString, InternalTag, "internal_tag");
    FIELD(QString, LastModifiedDate, "modified_at");
    FIELD(QString, CreatedAtDate, "created_at");
};

using CustomizationDefinitionDataPtr = std::shared_ptr<const CustomizationDefinitionData>;

struct AvatarCustomizationDefinitionData {
    RECORD(AvatarCustomizationDefinitionData);
    /// The base name of the picture; the large one adds a suffix.
    FIELD(QString, Image, "image", "");
};

struct UserTitleCustomizationDefinitionData {
    RECORD(UserTitleCustomizationDefinitionData);
    FIELD(QString, Title, "title", "");
};

/// One profile's chosen avatar and titles, and what it has unlocked.
struct CustomizationData {
    RECORD(CustomizationData);
    FIELD(QString, Id, "id");
    FIELD(QString, ProfileId, "profile_id");
    FIELD(QString, AvatarId, "avatar");
    FIELD(QStringList, UnlockedAvatars, "avatar_unlocked");
    FIELD(QString, LastModifiedDate, "modified_at");
    FIELD(QString, CreatedAtDate, "created_at");
    FIELD(QString, UserTitle1Id, "user_title1");
    FIELD(QString, UserTitle2Id, "user_title2");
    FIELD(QStringList, UnlockedUserTitle1, "user_title1_unlocked");
    FIELD(QStringList, UnlockedUserTitle2, "user_title2_unlocked");
    FIELD(QList<CustomizationDefinitionData>, UserTitle1Definition, "user_title1_definition");
    FIELD(QList<CustomizationDefinitionData>, UserTitle2Definition, "user_title2_definition");
};

using CustomizationDataPtr = std::shared_ptr<const CustomizationData>;

} // namespace Vexlin::Customization
