/*
 * Turns the parts of a curated collections link into a screen and navigates to it. The feature
 * switches are checked first, then the first part picks the kind of screen and the others name a
 * profile or a collection. Each branch leaves the screen null when it has nothing to open, and one
 * check at the end logs all those cases. A true result means that navigation was started.
 */
#include "features/curated/presentation/CuratedCollectionLinks.h"

#include "core/config/ConfigManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "engine/events/EngineLog.h"
#include "features/curated/presentation/CuratedCollectionScreens.h"
#include "features/login/business/LoginNavigation.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Curated {
namespace {

using Type = LayoutDefinitions::CuratedCollectionsType;
using InitMode = LayoutDefinitions::CuratedCollectionScreenInitMode;

/// "mine", or the user's own id in any letter case.
bool IsOwn(const QString& id) {
    return id.compare("mine", Qt::CaseInsensitive) == 0 ||
           id.compare(Profile::ProfileManager::Instance()->ProfileId(), Qt::CaseInsensitive) == 0;
}

/// The collection, when it exists; otherwise none, the reason having been shown.
Task<bool> CollectionExists(QString collectionId) {
    auto loading = LoadingManager::ShowFullScreenLoadingScreen();
    const auto result =
        co_await CuratedCollectionsService::Instance()->GetCollectionsDetailedInfo({collectionId}, {});
    // Lets go of the overlay before any popup is opened below.
    loading = {};
    const Ref<PopupManager> popups = PopupManager::Instance();
    using Code = GetCollectionsResultCode;
    switch (result.Code) {
    case Code::SUCCESS:
        // A successful answer may still hold no collection, and that counts as an unknown one, so
        // it falls through to the same popup.
        if (result.Value && !result.Value->isEmpty()) {
            co_return true;
        }
        [[fallthrough]];
    case Code::NOT_EXISTS:
        popups->Instantiate(I2Loc::Get("CuratedCollections/MSG_UNKNOWN_COLLECTION"));
        break;
    case Code::UNDER_MAINTENANCE:
        popups->InstantiateServerErrorPopup(PopupManager::ServerErrorType::UNDER_MAINTENANCE, {});
        break;
    case Code::NO_INTERNET:
        popups->InstantiateServerErrorPopup(PopupManager::ServerErrorType::NO_INTERNET, {});
        break;
    case Code::UNREGISTERED:
        Login::LoginNavigationHandler::ShowGuestPopup("attempt_to_go_to_curated_collection_details");
        break;
    // The remaining codes open no popup here; the handler still logs the link's arguments.
    default:
        break;
    }
    co_return false;
}

} // namespace

// The arguments are taken by value because they are read again for the log after the await.
Task<bool> CuratedCollectionLinks::HandleCuratedCollectionsDeepLink(QStringList args, bool clearStack) {
    const FeatureState state = FeatureStateSettings::GetFeatureState(
        FeatureStateSettings::FEATURE_KEY_CURATED_COLLECTIONS, FeatureState::On);
    if (!GameConfig::HasCuratedCollectionsFor(GameConfig::Bundle()) || state == FeatureState::Off) {
        co_return false;
    }
    if (state == FeatureState::TempOff) {
        PopupManager::Instance()->Instantiate(I2Loc::Get("Error/GENERIC_STAY_TUNED"),
                                              I2Loc::Get("Error/CONTESTS_COMING_SOON_TITLE"));
        co_return false;
    }
    // value() gives an empty string past the end of the list, so short links need no length check.
    // Only the kind is lowercased; the ids keep their letter case.
    const QString kind = args.value(0).toLower();
    const QString second = args.value(1);
    const QString third = args.value(2);
    const QString own = Profile::ProfileManager::Instance()->ProfileId();
    LayoutTemplateDataPtr screen;
    if (kind.isEmpty() || kind == "public") {
        // With the setting off there is no public list to open, and the link ends up in the error
        // log.
        if (ConfigManager::Get<bool>(ConfigSection::Config, "ShowAllCuratedCollections", true)) {
            screen = CuratedCollectionScreens::GetCuratedCollectionsScreen(Type::PUBLIC);
        }
    } else if (kind == "personal") {
        screen = second.isEmpty() || IsOwn(second)
                     ? CuratedCollectionScreens::GetCuratedCollectionsScreen(Type::PERSONAL)
                     : CuratedCollectionScreens::GetUserCuratedCollectionsScreen(second);
    } else if (kind == "details" && !second.isEmpty()) {
        // A link with an owner opens without asking the server, while one without is checked first
        // and opens under the user's own id. So "details", "c7", "MINE" goes straight to c7 under
        // that id, and "details", "c7" waits for CollectionExists.
        if (!third.isEmpty()) {
            // The stored id replaces "mine" or another letter case, since the screen builder
            // compares profile ids exactly.
            screen = CuratedCollectionScreens::GetUserCuratedCollectionScreen(IsOwn(third) ? own : third,
                                                                              second, InitMode::VIEW);
        } else if (co_await CollectionExists(second)) {
            screen = CuratedCollectionScreens::GetUserCuratedCollectionScreen(own, second, InitMode::VIEW);
        }
    }
    if (!screen) {
        EngineLog::Error(
            QString("Bad curated collections deeplink arguments received: '%1'").arg(args.join("', '")));
        co_return false;
    }
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, screen, {.clearStack = clearStack});
    co_return true;
}

} // namespace Vexlin::Curated
