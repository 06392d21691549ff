/*
 * Offers static builders that return layout data; showing a screen is left to the caller, for
 * instance through the Navigator.
 */
#pragma once

#include "features/curated/presentation/CuratedCollectionsScreenData.h"
#include "ui/layout/screens/LayoutDefinitions.h"

namespace Vexlin::Curated {

/// The curated collections' screens, of the collections list and of one collection.
class CuratedCollectionScreens {
public:
    /// The sets screen on its curated collections tab.
    static LayoutTemplateDataPtr GetCuratedCollectionsScreen(LayoutDefinitions::CuratedCollectionsType type);
    /// The tab's data for the sets screen.
    static Value CuratedCollectionsTabData(LayoutDefinitions::CuratedCollectionsType type);
    static LayoutTemplateDataPtr GetUserCuratedCollectionsScreen(const QString& profileId);
    // For callers that already hold the profile: unlike the overload by id, it also fills the top
    // section.
    static LayoutTemplateDataPtr GetUserCuratedCollectionsScreen(const Profile::ProfileViewModel& profile);
    // An empty profile id is treated as the user's own.
    static LayoutTemplateDataPtr
    GetUserCuratedCollectionScreen(const QString& profileId, const QString& collectionId,
                                   LayoutDefinitions::CuratedCollectionScreenInitMode mode);
    // Shares the card and takes over both callbacks, which live on in the screen's data.
    static LayoutTemplateDataPtr AddCollectibleToExistingCuratedCollectionScreen(
        const std::shared_ptr<Collectibles::CollectibleModel>& card,
        OwnedCallback<CollectionDetailedInfoPtr> onAdded, OwnedCallback<> onCancelled);
    static LayoutTemplateDataPtr
    SelectExistingCuratedCollectionScreen(OwnedCallback<CollectionInfoPtr> onSelected,
                                          OwnedCallback<> onCancelled);

private:
    // Each kind of list data converts to the variant by itself, so callers pass their own struct
    // directly.
    static LayoutTemplateDataPtr
    UserCuratedCollectionsScreen(const CuratedCollectionsScreenData& data,
                                 const std::optional<Profile::ProfileViewModel>& profile);
};

} // namespace Vexlin::Curated
