/*
 * Turns a record's unlocked ids into sets for quick lookup and resolves its chosen ids to
 * definitions. The Init methods overwrite earlier results, so they can run again with a newer
 * table.
 */
#include "features/customization/data/ProfileCustomization.h"

namespace Vexlin::Customization {
namespace {

QSet<QString> SetOf(const CustomizationDataPtr& data, QStringList CustomizationData::* list) {
    if (!data) {
        return {};
    }
    const QStringList& ids = (*data).*list;
    return {ids.begin(), ids.end()};
}

} // namespace

// The sets read the member Data, as the parameter has been moved from by then. This relies on Data
// being declared before the sets.
ProfileCustomization::ProfileCustomization(CustomizationDataPtr data)
    : Data(std::move(data)), UnlockedAvatars(SetOf(Data, &CustomizationData::UnlockedAvatars)),
      UnlockedUserTitle1(SetOf(Data, &CustomizationData::UnlockedUserTitle1)),
      UnlockedUserTitle2(SetOf(Data, &CustomizationData::UnlockedUserTitle2)) {}

bool ProfileCustomization::InitCustomizations(const CustomizationOptions& options) {
    const bool hasAvatar = InitAvatar(options);
    const auto titleOf = [&](const QString& id) {
        // An empty id means no title here, so it skips Get and the warning Get would log.
        return id.isEmpty() ? nullptr : options.Get<UserTitleCustomizationDefinition>(id);
    };
    UserTitle1Definition = titleOf(UserTitle1Id());
    UserTitle2Definition = titleOf(UserTitle2Id());
    return hasAvatar;
}

bool ProfileCustomization::InitAvatar(const CustomizationOptions& options) {
    AvatarDefinition = options.Get<AvatarCustomizationDefinition>(AvatarId());
    return AvatarDefinition != nullptr;
}

bool ProfileCustomization::InitUserTitles(const CustomizationOptions& options) {
    // Unlike InitCustomizations, this passes empty ids to Get, which logs them.
    UserTitle1Definition = options.Get<UserTitleCustomizationDefinition>(UserTitle1Id());
    UserTitle2Definition = options.Get<UserTitleCustomizationDefinition>(UserTitle2Id());
    return UserTitle1Definition || UserTitle2Definition;
}

} // namespace Vexlin::Customization
