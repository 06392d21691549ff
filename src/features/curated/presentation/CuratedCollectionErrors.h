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

} // namespace Vexlin::Curated
