#pragma once

#include "core/startup/Singleton.h"
#include "engine/records/OrderedMap.h"

#include <optional>

namespace Vexlin::Announcements {

/// Keeps, per announcement id, the page the user reached and whether it was dismissed, each map stored whole
/// as JSON. Before `Init` it answers 0 and false and drops saves.
class AnnouncementTracker : public Singleton<AnnouncementTracker> {
public:
    /// Stored text that does not read as a map of the right kind starts empty.
    void Init();
    void SaveState(const QString& id, int page);
    int GetState(const QString& id) const;
    void SaveVisibleState(const QString& id, bool isDismissed);
    bool GetVisibleState(const QString& id) const;

private:
    std::optional<StringMap<int>> pageStateDictionary;
    std::optional<StringMap<bool>> visibleStateDictionary;
};

} // namespace Vexlin::Announcements
