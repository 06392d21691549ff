/*
 * Reads and changes single facts of a fan in an answer whose parts may each be missing. The
 * accessors reach the data through GetProfile, so a null from it is the one sign of a missing
 * profile.
 */
#include "core/legacy/FanData.h"

#include "core/time/DateTimeUtility.h"
#include "engine/events/EngineLog.h"
#include "engine/text/Format.h"

namespace Vexlin {
namespace {

int NoLevel(const char* missing) {
    EngineLog::Error(Format("Failed to retrieve fan level, because {0} is null!", missing));
    return -1;
}

} // namespace

LegacyProfile* FanData::GetProfile() const {
    // The order matters: each test guards the dereference in the next.
    const bool hasProfile = ResponseData && ResponseData->fan && ResponseData->fan->profile;
    // Points into the shared answer, so it must not outlive ResponseData.
    return hasProfile ? &*ResponseData->fan->profile : nullptr;
}

QString FanData::GetFavoriteTeam() const {
    const LegacyProfile* const profile = GetProfile();
    if (!profile) {
        return {};
    }
    // Only a null favourite falls back to the group; an empty but non-null one is returned as it
    // is.
    return profile->fav_id.isNull() ? profile->group_id : profile->fav_id;
}

void FanData::SetFavoriteTeam(const QString& teamName) {
    if (LegacyProfile* const profile = GetProfile()) {
        profile->fav_id = teamName;
        profile->group_id = teamName;
    }
}

int FanData::GetLevel() const {
    // Tests each link itself, so that the log names the first one missing.
    if (!ResponseData) {
        return NoLevel("ResponseData");
    }
    if (!ResponseData->fan) {
        return NoLevel("Fan");
    }
    const LegacyProfile* const profile = GetProfile();
    if (!profile) {
        return NoLevel("Profile");
    }
    return profile->level ? profile->level->CurrLevel : NoLevel("Level");
}

DateTime FanData::GetDateJoined() const {
    const LegacyProfile* const profile = GetProfile();
    return profile ? DateTimeUtility::GetUnixTimeFromSeconds(profile->joined) : DateTime::MinValue();
}

QString FanData::GetImageName() const {
    const LegacyProfile* const profile = GetProfile();
    return profile ? profile->img.ToString() : QString();
}

} // namespace Vexlin
