/*
 * Turns the privacy answers and the preferences around them into text; the outer text embeds the
 * inner, or "null" when there are none.
 */
#include "features/profile/data/ProfileData.h"

#include "engine/text/Format.h"

namespace Vexlin::Profile {

QString PrivacyPreferences::ToString() const {
    return Format("DataTracking={0} PersonalizedAds={1} Version={2}", DataTracking, PersonalizedAds, Version);
}

QString ProfilePreferencesDTO::ToString() const {
    return Format("PrivacyPreferences={0}", PrivacyPreferences ? PrivacyPreferences->ToString() : "null");
}

} // namespace Vexlin::Profile
