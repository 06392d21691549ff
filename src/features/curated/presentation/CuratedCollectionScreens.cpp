/*
 * Assembles the layout data for the curated collection screens, without navigating anywhere. The
 * list screens differ in the data they box and all pass through UserCuratedCollectionsScreen,
 * which picks the header and the top section. That one and the single collection screen share
 * OneTab for the frame. The sets screen, with its own tab data, stands apart from this path.
 */
#include "features/curated/presentation/CuratedCollectionScreens.h"

#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "features/profile/business/ProfileManager.h"

namespace Vexlin::Curated {
namespace {

using Profile::ProfileViewModel;

// An empty id stands for the user too. The comparison is exact, letter case included.
bool IsOwnId(const QString& id) {
    return id.isEmpty() || id == Profile::ProfileManager::Instance()->ProfileId();
}

// Builds a screen with a single tab in a single tab list. The profile may be null, which leaves
// the top section without one.
LayoutTemplateDataPtr OneTab(LayoutDefinitions::InitializationData row, const Value& data, HeaderMode header,
                             DisplayMode top, ProfileViewModelPtr profile) {
    const auto tab = LayoutDefinitions::GetDefinition(std::move(row), data, {}, 0, QString(), std::nullopt);
    LayoutContainerData container(header, true, true, {}, true, std::nullopt);
    auto middle = std::make_shared<LayoutTemplateMiddleSection>(QList<LayoutDefinitions::TabList>{{tab}},
                                                                container, 0, 0);
    return std::make_shared<LayoutTemplateData>(LayoutTemplateTopSection(top, std::move(profile)), middle,
                                                LayoutTemplateBottomSection(true));
}

} // namespace

Value CuratedCollectionScreens::CuratedCollectionsTabData(LayoutDefinitions::CuratedCollectionsType type) {
    const bool showAll = ConfigManager::Get<bool>(ConfigSection::Config, "ShowAllCuratedCollections", true);
    UserCollectionsByProfileScreenData data;
    data.mode = showAll ? CuratedCollectionsMode::ALL_COLLECTIONS : CuratedCollectionsMode::USER_COLLECTIONS;
    // With the setting on, PUBLIC gives all collections and no profile, while PERSONAL keeps that
    // mode and adds the own profile. With it off, either type gives the own collections with the
    // own profile.
    if (!showAll || type == LayoutDefinitions::CuratedCollectionsType::PERSONAL) {
        data.profile = ProfileViewModel::Own();
    }
    // Converts to the variant before boxing, so the box holds the same type as on the other list
    // screens and not the bare alternative.
    return Value::Box(CuratedCollectionsScreenData(data));
}

LayoutTemplateDataPtr
CuratedCollectionScreens::GetCuratedCollectionsScreen(LayoutDefinitions::CuratedCollectionsType type) {
    return LayoutDefinitions::GetSetsScreen(LayoutDefinitions::SetsScreenType::CURATED_COLLECTIONS, type);
}

LayoutTemplateDataPtr
CuratedCollectionScreens::UserCuratedCollectionsScreen(const CuratedCollectionsScreenData& data,
                                                       const std::optional<ProfileViewModel>& profile) {
    const HeaderMode header =
        GameConfig::Bundle() == GameConfig::BundleName::Lumaro ? HeaderMode::Default : HeaderMode::Title;
    // No profile counts as the user's own, as adding a card and picking a collection pass none.
    const bool own = !profile || IsOwnId(profile->Id);
    return OneTab(LayoutDefinitions::Rows().curatedCollectionsData, Value::Box(data), header,
                  own ? DisplayMode::Small : DisplayMode::Full,
                  profile ? std::make_shared<const ProfileViewModel>(*profile) : nullptr);
}

// Only the id is known here, so it travels in the screen data and the top section gets no profile.
LayoutTemplateDataPtr CuratedCollectionScreens::GetUserCuratedCollectionsScreen(const QString& profileId) {
    return UserCuratedCollectionsScreen(
        UserCollectionsByIdScreenData{CuratedCollectionsMode::USER_COLLECTIONS, profileId}, std::nullopt);
}

LayoutTemplateDataPtr
CuratedCollectionScreens::GetUserCuratedCollectionsScreen(const ProfileViewModel& profile) {
    // The profile goes in twice: in the data for the list, and as the argument that fills the top
    // section and decides its size.
    return UserCuratedCollectionsScreen(
        UserCollectionsByProfileScreenData{CuratedCollectionsMode::USER_COLLECTIONS, profile}, profile);
}

// The callbacks are moved into the screen data, which owns them from then on.
LayoutTemplateDataPtr CuratedCollectionScreens::AddCollectibleToExistingCuratedCollectionScreen(
    const std::shared_ptr<Collectibles::CollectibleModel>& card,
    OwnedCallback<CollectionDetailedInfoPtr> onAdded, OwnedCallback<> onCancelled) {
    return UserCuratedCollectionsScreen(
        AddCollectibleScreenData{card, std::move(onAdded), std::move(onCancelled)}, std::nullopt);
}

LayoutTemplateDataPtr
CuratedCollectionScreens::SelectExistingCuratedCollectionScreen(OwnedCallback<CollectionInfoPtr> onSelected,
                                                                OwnedCallback<> onCancelled) {
    return UserCuratedCollectionsScreen(
        SelectCollectionScreenData{std::move(onSelected), std::move(onCancelled)}, std::nullopt);
}

LayoutTemplateDataPtr CuratedCollectionScreens::GetUserCuratedCollectionScreen(
    const QString& profileId, const QString& collectionId,
    LayoutDefinitions::CuratedCollectionScreenInitMode mode) {
    // The mode is stored as a plain int, so whoever unboxes the data has to read it back as the
    // same enum. The size of the top section follows from the id, as no profile is at hand.
    return OneTab(LayoutDefinitions::Rows().curatedCollectionData,
                  Value::Box(CuratedCollectionScreenData{profileId, collectionId, static_cast<int>(mode)}),
                  HeaderMode::Default, IsOwnId(profileId) ? DisplayMode::Small : DisplayMode::Full, nullptr);
}

} // namespace Vexlin::Curated
