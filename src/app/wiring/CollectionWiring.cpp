#include "app/wiring/Wiring.h"
#include "features/collection/presentation/UserCollectionController.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/bars/FeatureScreens.h"
#include "ui/navigation/deeplinks/DeepLinkConstants.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"

namespace Vexlin {
namespace {

LayoutTemplateDataPtr LocalUserCollection() {
    const auto profiles = Profile::ProfileManager::Instance();
    const QString profileId = profiles ? profiles->ProfileId() : QString();
    return LayoutDefinitions::GetUserCollectionScreen(
        Value::Box(Collection::UserCollectionInitializationData(profileId)), {});
}

/// "collection" opens the user's own collection.
Task<bool> OpenCollection(QStringList, bool clearStack) {
    co_await Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, LocalUserCollection(),
                                             {.clearStack = clearStack});
    co_return true;
}

const Wiring collection([] {
    FeatureScreens::LocalUserCollection = LocalUserCollection;
    DeepLinkRoutes::SetAction(DeepLinkConstants::USER_COLLECTION, OpenCollection);
});

} // namespace
} // namespace Vexlin
