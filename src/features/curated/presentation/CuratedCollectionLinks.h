#pragma once

#include "engine/tasks/Task.h"

#include <QStringList>

namespace Vexlin::Curated {

/// The "curated_collections" links: "public", "personal[:profile]" and "details:collection[:owner]".
class CuratedCollectionLinks {
public:
    static Task<bool> HandleCuratedCollectionsDeepLink(QStringList args, bool clearStack);
};

} // namespace Vexlin::Curated
