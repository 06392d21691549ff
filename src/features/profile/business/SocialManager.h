#pragma once

#include "features/profile/business/ProfileModel.h"
#include "features/profile/data/ProfileService.h"
#include "features/profile/data/SocialService.h"

namespace Vexlin::Profile {

/// Following and blocking, and a profile's social lists as models. It keeps the current profile's lists in
/// step and announces each change.
class SocialManager : public LifetimeOwner {
public:
    using ModelsWithCount = std::pair<QList<ProfileModelPtr>, int>;

    /// A refusal shows its popup.
    Task<SocialService::FollowResult> Follow(QString profileID, bool follow);
    /// The current profile changes at once, and goes back if the server refuses.
    Task<bool> SetIgnored(QString profileID, bool ignore);

    /// A profile's lists as they came, in pages of 75.
    Task<SocialService::SocialPtr> FindUserSocialList(QString profId, bool following, bool followers,
                                                      bool ignored);
    /// Followers, then followed, then blocked profiles.
    Task<QList<ProfileModelPtr>> GetUserSocialList(SocialService::SocialProfRequest request);
    /// Followed, then followers, then blocked profiles, with the sum of their counts.
    Task<ModelsWithCount> GetUserSocialListWithCount(SocialService::SocialProfRequest request);
    /// Nothing, without a request, for the blocked list, which the server cannot search.
    Task<std::optional<ModelsWithCount>>
    GetFilteredUserList(SocialService::SocialProfileSearchRequest request);

private:
    void HandleError(const std::optional<Error>& error, bool follow) const;
};

} // namespace Vexlin::Profile
