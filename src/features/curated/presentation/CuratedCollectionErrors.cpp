/*
 * Turns the result codes of curated collection calls into a yes or no for the calling screen,
 * showing the failure on the way. Cancellation is the silent failure: the caller gets false, or no
 * list, and nothing appears. The likers are fetched in a coroutine, which has to look again at its
 * token and its screen once the answer is there.
 */
#include "features/curated/presentation/CuratedCollectionErrors.h"

#include "core/localization/I2Loc.h"
#include "engine/text/Format.h"
#include "ui/loading/LoadingManager.h"

namespace Vexlin::Curated {

// Takes over onNotExists, but hands it on only for NOT_EXISTS. After any other failure it never
// runs, so the caller cannot count on it for cleaning up.
bool CuratedCollectionErrors::CheckLoad(ScreenControllerBase& screen, const char* typeName,
                                        GetCollectionsResultCode code, const QString& message,
                                        PopupCallback onNotExists) {
    using Code = GetCollectionsResultCode;
    switch (code) {
    case Code::SUCCESS:
        return true;
    case Code::NOT_EXISTS:
        screen.ShowError(code, {}, I2Loc::Get("CuratedCollections/MSG_UNKNOWN_COLLECTION"),
                         std::move(onNotExists));
        return false;
    case Code::CANCELLED:
        return false;
    case Code::UNREGISTERED:
        screen.ShowError(code, {}, "Cannot enter curated collections with unregistered profile!");
        return false;
    // Catches each code without a case of its own, including ones added to the enum later.
    default:
        screen.ShowError(
            code, ScreenControllerBase::FailureText(typeName, code, "load curated collections", message), {});
        return false;
    }
}

bool CuratedCollectionErrors::CheckUpdate(ScreenControllerBase& screen, const char* typeName,
                                          UpdateCollectionResultCode code, const QString& message) {
    using Code = UpdateCollectionResultCode;
    switch (code) {
    case Code::SUCCESS:
        return true;
    // Reaching the card limit is shown as a message with a title and localized text, not through
    // ShowError like the other failures.
    case Code::COLLECTIBLES_LIMIT_EXCEEDED:
        screen.ShowMessage(code, I2Loc::Get("CuratedCollections/TITLE_MAX_COLLECTIBLES_LIMIT_EXCEEDED"), {},
                           I2Loc::Get("CuratedCollections/MSG_MAX_COLLECTIBLES_LIMIT_EXCEEDED"));
        return false;
    case Code::CANCELLED:
        return false;
    case Code::UNREGISTERED:
        screen.ShowError(code, {}, "Cannot update curated collections with unregistered profile!");
        return false;
    default:
        screen.ShowError(
            code, ScreenControllerBase::FailureText(typeName, code, "update curated collections", message),
            {});
        return false;
    }
}

// The id is taken by value so that it lives on across the await. typeName is a bare pointer that
// is read afterwards, so it must outlive the request, as a string literal does.
Task<std::optional<QStringList>> CollectionLikersRequest::Fetch(Ref<ScreenControllerBase> screen,
                                                                const char* typeName, QString collectionId,
                                                                CancellationToken token) {
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    const auto result =
        co_await CuratedCollectionsService::Instance()->GetCollectionLikers(collectionId, token);
    // Comes before the look at the result, so a cancelled request stays silent whether it
    // succeeded or failed.
    if (token.IsCancelled()) {
        co_return std::nullopt;
    }
    if (result.Code != GetCollectionLikersResultCode::SUCCESS) {
        loading.Hide();
        // The screen may have gone away during the await, hence the test before its use.
        if (screen) {
            screen->ShowError(result.Code,
                              QString(typeName) +
                                  " failed to get curated collection likers because of an error: <#818181>" +
                                  result.Error,
                              {});
        }
        co_return std::nullopt;
    }
    // Success without a list means that nobody is listed: the caller gets an empty list, which
    // differs from the nullopt of a failure.
    co_return result.Value.value_or(QStringList());
}

} // namespace Vexlin::Curated
