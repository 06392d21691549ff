/*
 * Creates collections and adds cards to existing ones. CreateCollection checks the limits it was
 * given and whether the user is a guest, then opens a name popup; a confirmation there starts
 * NameCollection, which sends the request and turns the result code into a call to one of the
 * caller's callbacks. Ids and callbacks travel in one shared Creation, because they have to
 * outlive CreateCollection itself. AddCollectibleToCollection is a separate path that reads the
 * collection, refuses cards it already holds and then sends the update.
 */
#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "features/curated/presentation/CuratedCollectionErrors.h"
#include "features/curated/presentation/collection/CuratedCollectionController.h"
#include "features/curated/presentation/list/CuratedCollectionsController.h"
#include "features/login/business/LoginNavigation.h"
#include "ui/loading/LoadingManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/comments/InputFieldPopup.h"
#include "ui/popups/comments/InputFieldPopupData.h"

// The creation of a collection, which card detail starts too, and adding a card to one.
namespace Vexlin::Curated {
namespace {

using Code = CreateCollectionResultCode;
using LoadingScreenTypes::LoadingScreenType;

constexpr auto TypeName = "CuratedCollectionsController";

/// What one creation flow was asked for, kept while its name popup is open.
struct Creation {
    QString featuredCollectibleId;
    QStringList collectibleDefinitionIdList;
    CuratedCollectionsController::ErrorDelegate onError;
    OwnedCallback<> onCancel;
    OwnedCallback<CollectionInfoPtr> onCreated;
};

// Localized failures fill title and message, while the untranslated ones below fill the
// description.
void Fail(const Creation& creation, Code code, const QString& title, const QString& description,
          const QString& message) {
    creation.onError(code, title, description, message);
}

/// One confirmation of the name popup. The popup may close while the request runs; what is left to do then
/// is the callers'.
Task<> NameCollection(std::shared_ptr<Creation> creation, Ref<InputFieldPopup> popup, QString name) {
    const auto answer =
        co_await CuratedCollectionController::SendNewCollectionName(popup, name, [creation](QString trimmed) {
            return CuratedCollectionsService::Instance()->CreateCollection(
                trimmed, creation->featuredCollectibleId, creation->collectibleDefinitionIdList, {});
        });
    // No answer means there is no result to report, so none of the callbacks is called.
    if (!answer) {
        co_return;
    }
    const auto& result = *answer;
    switch (result.Code) {
    case Code::SUCCESS: {
        // A success may still carry no collection. The event then gets empty values and onCreated
        // gets null, which the collections list answers with a refresh instead of opening the new
        // collection.
        const CollectionInfoPtr collection = result.Value;
        AnalyticsManager::TrackEventMetadata(
            "curated_collections.collections.created",
            {{"collection_id", collection ? Value(collection->Id()) : Value()},
             {"collection_name", collection ? Value(collection->Name()) : Value()}});
        AnalyticsManager::TrackEvent("curated_collections.collections.created");
        creation->onCreated(collection);
        break;
    }
    case Code::CANCELLED:
        creation->onCancel();
        break;
    case Code::COLLECTIONS_CREATION_LIMITED:
        Fail(*creation, result.Code, I2Loc::Get("CuratedCollections/TITLE_COLLECTIONS_CREATION_LIMITTED"), {},
             I2Loc::Get("CuratedCollections/MSG_COLLECTIONS_CREATION_LIMITTED"));
        break;
    case Code::COLLECTIONS_LIMIT_EXCEEDED:
        Fail(*creation, result.Code,
             I2Loc::Get("CuratedCollections/TITLE_MAX_CURATED_COLLECTIONS_LIMIT_EXCEEDED"), {},
             I2Loc::Get("CuratedCollections/MSG_MAX_CURATED_COLLECTIONS_LIMIT_EXCEEDED"));
        break;
    case Code::COLLECTIBLES_LIMIT_EXCEEDED:
        Fail(*creation, result.Code, I2Loc::Get("CuratedCollections/TITLE_MAX_COLLECTIBLES_LIMIT_EXCEEDED"),
             {}, I2Loc::Get("CuratedCollections/MSG_MAX_COLLECTIBLES_LIMIT_EXCEEDED"));
        break;
    case Code::UNREGISTERED:
        Fail(*creation, result.Code, {}, "Cannot create curated collection with unregistered profile!", {});
        break;
    case Code::UNKNOWN_ERROR:
        Fail(*creation, result.Code, {},
             "Failed to create curated collection because of an error: <#818181>" + result.Error, {});
        break;
    // Codes without a case of their own are named in the text, so that they can be told apart.
    default:
        Fail(*creation, result.Code, {},
             Format("Failed to create curated collection because of an error: [{0}]<#818181> - {1}",
                    EnumName(result.Code), result.Error),
             {});
        break;
    }
}

} // namespace

// Returns once the popup is open; the outcome arrives later through the callbacks. Without
// maxCount no limit is checked here and the service decides.
void CuratedCollectionsController::CreateCollection(std::optional<int> currentCollectionCount,
                                                    std::optional<int> maxCount,
                                                    QString featuredCollectibleId,
                                                    QStringList collectibleDefinitionIdList,
                                                    ErrorDelegate onError, OwnedCallback<> onCancel,
                                                    OwnedCallback<CollectionInfoPtr> onCreated) {
    auto creation = std::make_shared<Creation>(
        Creation{std::move(featuredCollectibleId), std::move(collectibleDefinitionIdList), std::move(onError),
                 std::move(onCancel), std::move(onCreated)});
    // An empty optional does not equal 0, so this catches just a maximum that is known to be 0.
    if (maxCount == 0) {
        Fail(*creation, Code::COLLECTIONS_LIMIT_EXCEEDED,
             I2Loc::Get("CuratedCollections/TITLE_COLLECTIONS_CREATION_LIMITTED"), {},
             I2Loc::Get("CuratedCollections/MSG_COLLECTIONS_CREATION_LIMITTED"));
        return;
    }
    // With a maximum of 10, a count of 10 or 11 stops here and 9 goes on to the popup. A negative
    // maximum or an unknown count is left to the service.
    if (maxCount && *maxCount > 0 && currentCollectionCount && *currentCollectionCount >= *maxCount) {
        QString text = I2Loc::Get("CuratedCollections/MSG_MAX_CURATED_COLLECTIONS_LIMIT_EXCEEDED_TEMPLATE");
        if (!text.isEmpty() && text.contains("{0}")) {
            text.replace("{0}", QString::number(*maxCount));
        }
        Fail(*creation, Code::COLLECTIONS_LIMIT_EXCEEDED,
             I2Loc::Get("CuratedCollections/TITLE_MAX_CURATED_COLLECTIONS_LIMIT_EXCEEDED"), {}, text);
        return;
    }
    // When this returns true the flow ends before a name is asked for, and none of the callbacks
    // is called.
    if (Login::LoginNavigationHandler::ShowGuestPopup("curated_collections.collections.create_clicked")) {
        return;
    }
    InputFieldPopupData data;
    data.title = I2Loc::Get("CuratedCollections/TITLE_CHOOSE_COLLECTION_NAME");
    data.description = I2Loc::Get("CuratedCollections/MSG_CREATE_COLLECTION");
    data.placeholderText = I2Loc::Get("CuratedCollections/ENTER_TITLE_PLACEHOLDER");
    data.confirmText = I2Loc::Get("Common/CREATE");
    data.cancelText = I2Loc::Get("Common/Cancel");
    data.characterLimit =
        ConfigManager::Get<int>(ConfigSection::Config, "CuratedCollectionsNameCharacterLimit",
                                CuratedCollectionController::DefaultNameCharacterLimit);
    // Cancelling the popup and a CANCELLED result end in the same callback.
    data.cancelCallback = creation->onCancel;
    const Ref<InputFieldPopup> popup = PopupManager::Instance()->InstantiateInputFieldPopup(data);
    if (!popup) {
        return;
    }
    // The lambda shares creation, so the ids and callbacks survive the return of this method and
    // are still there when a name is confirmed.
    popup->SetConfirmCallback(
        {popup.Get(), [creation, popup](QString name) { NameCollection(creation, popup, std::move(name)); }});
}

// Null can mean empty input, a cancelled read, a card already held or a failed request. Callers
// need not tell these apart, as the failures are handled here.
Task<CollectionDetailedInfoPtr> CuratedCollectionsController::AddCollectibleToCollection(
    QStringList collectibleIdList, CollectionInfoPtr collection, CancellationToken token) {
    if (!collection || collectibleIdList.isEmpty()) {
        co_return nullptr;
    }
    auto loading = LoadingManager::ShowFullScreenLoadingScreen();
    const auto read =
        co_await CuratedCollectionsService::Instance()->GetCollectionsDetailedInfo({collection->Id()}, token);
    // Checked before the code, so that a cancelled read shows no error.
    if (token.IsCancelled()) {
        co_return nullptr;
    }
    if (read.Code != GetCollectionsResultCode::SUCCESS) {
        // Releasing the guard takes the loading screen down before the error is shown; the
        // branches below do the same.
        loading = {};
        CuratedCollectionErrors::CheckLoad(*this, TypeName, read.Code, read.Error,
                                           {this, &CuratedCollectionsController::Refresh});
        co_return nullptr;
    }
    // One id was asked for, so the first entry is the one wanted. A successful read without
    // entries is reported as NOT_EXISTS.
    const CollectionDetailedInfoPtr current =
        read.Value && !read.Value->isEmpty() ? read.Value->first() : nullptr;
    if (!current) {
        loading = {};
        ShowError(GetCollectionsResultCode::NOT_EXISTS, {},
                  I2Loc::Get("CuratedCollections/MSG_UNKNOWN_COLLECTION"),
                  {this, &CuratedCollectionsController::Refresh});
        co_return nullptr;
    }
    // One held card refuses the whole request: adding a and b to a collection that has b adds
    // neither. Without a card list the check is skipped.
    if (const std::optional<QStringList> held = current->CollectibleIdList()) {
        if (std::ranges::any_of(collectibleIdList, [&](const QString& id) { return held->contains(id); })) {
            loading = {};
            ShowMessage(UpdateCollectionResultCode::UNKNOWN_ERROR,
                        I2Loc::Get("CuratedCollections/TITLE_HAVE_ALREADY_ADDED_COLLECTIBLE"), {},
                        I2Loc::Get("CuratedCollections/MSG_HAVE_ALREADY_ADDED_COLLECTIBLE"));
            co_return nullptr;
        }
    }
    // The first new card becomes the featured one if the collection has none: adding a and b to
    // such a collection features a. Otherwise the update names no featured card.
    const QString featured =
        current->FeaturedCollectibleId().isEmpty() ? collectibleIdList.first() : QString();
    const auto updated = co_await CuratedCollectionsService::Instance()->UpdateCollection(
        current->Id(), {}, featured, collectibleIdList, {});
    loading = {};
    if (!CuratedCollectionErrors::CheckUpdate(*this, TypeName, updated.Code, updated.Error)) {
        co_return nullptr;
    }
    co_return updated.Value;
}

} // namespace Vexlin::Curated
