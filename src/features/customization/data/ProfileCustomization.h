#pragma once

#include "features/customization/data/CustomizationOptions.h"

#include <QSet>

namespace Vexlin::Customization {

/// One profile's customization, with its chosen ids resolved against the definition table.
class ProfileCustomization {
public:
    /// Without a record every id is null and nothing is unlocked.
    explicit ProfileCustomization(CustomizationDataPtr data = {});

    QString ProfileId() const { return Data ? Data->ProfileId : QString(); }
    QString AvatarId() const { return Data ? Data->AvatarId : QString(); }
    QString UserTitle1Id() const { return Data ? Data->UserTitle1Id : QString(); }
    QString UserTitle2Id() const { return Data ? Data->UserTitle2Id : QString(); }

    /// Resolves the avatar and both titles; true when the avatar was found.
    bool InitCustomizations(const CustomizationOptions& options);
    bool Init(const CustomizationOptions& options) { return InitCustomizations(options); }
    bool InitAvatar(const CustomizationOptions& options);
    /// True when at least one title was found.
    bool InitUserTitles(const CustomizationOptions& options);

    bool IsAvatarUnlocked(const QString& id) const { return UnlockedAvatars.contains(id); }
    bool IsUserTitle1Unlocked(const QString& id) const { return UnlockedUserTitle1.contains(id); }
    bool IsUserTitle2Unlocked(const QString& id) const { return UnlockedUserTitle2.contains(id); }

    const CustomizationDataPtr Data;
    AvatarDefinitionPtr AvatarDefinition;
    UserTitleDefinitionPtr UserTitle1Definition;
    UserTitleDefinitionPtr UserTitle2Definition;
    const QSet<QString> UnlockedAvatars;
    const QSet<QString> UnlockedUserTitle1;
    const QSet<QString> UnlockedUserTitle2;
};

using ProfileCustomizationPtr = std::shared_ptr<ProfileCustomization>;

} // namespace Vexlin::Customization
