#include "app/wiring/Wiring.h"
#include "features/curated/presentation/CuratedCollectionLinks.h"
#include "features/curated/presentation/CuratedCollectionScreens.h"
#include "features/curated/presentation/CuratedCollectionsPorts.h"
#include "features/profile/presentation/ProfilePorts.h"
#include "features/profile/presentation/ProfileScreens.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/deeplinks/DeepLinkConstants.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"

namespace Vexlin {
namespace {

using Curated::CuratedCollectionScreens;

/// A collection's likers, in the user list of the profile screens.
void OpenLikers(const Profile::ProfileViewModel& owner, const QStringList& likerIds) {
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        Profile::ProfileScreens::GetFollowUsersScreen(
            Profile::ProfileFollowInitializationData(owner, ListType::Likers, likerIds), DisplayMode::Small,
            QString("Social/LIKERS")));
}

const Wiring curatedCollections([] {
    LayoutDefinitions::CuratedCollectionsTabData = CuratedCollectionScreens::CuratedCollectionsTabData;
    Curated::CuratedCollectionsPorts::OpenLikers = OpenLikers;
    Profile::ProfilePorts::OpenUserCuratedCollections = [](const Profile::ProfileViewModel& profile) {
        Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                        CuratedCollectionScreens::GetUserCuratedCollectionsScreen(profile));
    };
    DeepLinkRoutes::SetAction(DeepLinkConstants::CURATED_COLLECTIONS, [](QStringList args, bool clearStack) {
        return Curated::CuratedCollectionLinks::HandleCuratedCollectionsDeepLink(std::move(args), clearStack);
    });
});

} // namespace
} // namespace Vexlin
