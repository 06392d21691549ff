#pragma once

#include "features/curated/business/CuratedCollectionsService.h"
#include "ui/layout/screens/ScreenControllerBase.h"

namespace Vexlin::Curated {

/// What the curated collection screens show when a load or an update of a collection fails. Each answers
/// whether the call succeeded; `typeName` starts the texts for the log.
struct CuratedCollectionErrors {
    /// A missing collection says so, and closing that popup runs `onNotExists`.
    static bool CheckLoad(ScreenControllerBase& screen, const char* typeName, GetCollectionsResultCode code,
                          const QString& message, PopupCallback onNotExists);
    static bool CheckUpdate(ScreenControllerBase& screen, const char* typeName,
                            UpdateCollectionResultCode code, const QString& message);
};

/// The likers of a collection that a curated screen asks for, one request at a time: asking again, or
/// `Cancel`, drops the request before.
class CollectionLikersRequest {
public:
    /// The ids of those who liked it, asked for behind the full-screen overlay. None when it was cancelled
    /// meanwhile, or when it failed, which `screen` has then shown once the overlay was gone; `typeName`
    /// starts the text for the log.
    static Task<std::optional<QStringList>> Fetch(Ref<ScreenControllerBase> screen, const char* typeName,
                                                  QString collectionId, CancellationToken token);

    CancellationToken Renew() { return source.Renew(); }
    void Cancel() const { source.Cancel(); }

private:
    CancellationSource source;
};

} // namespace Vexlin::Curated
