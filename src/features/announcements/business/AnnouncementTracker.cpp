#include "features/announcements/business/AnnouncementTracker.h"

#include "core/logging/VELog.h"
#include "core/prefs/AppSettings.h"
#include "engine/records/Json.h"

namespace Vexlin::Announcements {
namespace {

template <class T>
StringMap<T> Load(const QString& text) {
    if (text.isEmpty()) {
        return {};
    }
    try {
        return FromJson<StringMap<T>>(text.toUtf8());
    } catch (const FormatError& error) {
        VELog::LogWarning(QStringLiteral("Stored announcement states do not read: ") + error.what());
        return {};
    }
}

} // namespace

void AnnouncementTracker::Init() {
    pageStateDictionary = Load<int>(AppSettings::announcementSaveStates.Value());
    visibleStateDictionary = Load<bool>(AppSettings::announcementVisibleStates.Value());
}

void AnnouncementTracker::SaveState(const QString& id, int page) {
    if (!pageStateDictionary) {
        return;
    }
    pageStateDictionary->Set(id, page);
    AppSettings::announcementSaveStates.SetValue(ToJson(*pageStateDictionary));
}

int AnnouncementTracker::GetState(const QString& id) const {
    const int* page = pageStateDictionary ? pageStateDictionary->Find(id) : nullptr;
    return page ? *page : 0;
}

void AnnouncementTracker::SaveVisibleState(const QString& id, bool isDismissed) {
    if (!visibleStateDictionary) {
        return;
    }
    visibleStateDictionary->Set(id, isDismissed);
    AppSettings::announcementVisibleStates.SetValue(ToJson(*visibleStateDictionary));
}

bool AnnouncementTracker::GetVisibleState(const QString& id) const {
    const bool* dismissed = visibleStateDictionary ? visibleStateDictionary->Find(id) : nullptr;
    return dismissed && *dismissed;
}

} // namespace Vexlin::Announcements
