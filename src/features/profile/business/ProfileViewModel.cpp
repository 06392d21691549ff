/*
 * Copies a profile model's values into a plain view, and adds how the signed-in user stands to
 * that profile. The relationship comes from the current profile's social lists at the moment of
 * construction, so a later follow or block needs a new view.
 */
#include "features/profile/business/ProfileViewModel.h"

#include "core/logging/VELog.h"
#include "features/profile/business/ProfileManager.h"

namespace Vexlin::Profile {

ProfileViewModel::ProfileViewModel(const ProfileModel* profile) {
    if (!profile) {
        VELog::LogError("Cannot initialize ProfileViewModel with null data!");
        return;
    }
    const ProfileModelPtr current = ProfileManager::CurrentProfile();
    // The own profile keeps both flags false. A current profile exists only if the manager does,
    // so Instance() needs no check of its own here.
    if (current && ProfileManager::Instance()->ProfileId() != profile->Id()) {
        Following = current->Following.Find(profile->Id()) != nullptr;
        Ignored = current->IgnoredUsers.Find(profile->Id()) != nullptr;
    }
    Id = profile->Id();
    username = profile->Username();
    Coins = profile->Coins();
    Gems = profile->Gems();
    CollectionScore = profile->CollectionScore();
    XP = profile->XP();
    TradeScore = profile->TraderRating();
    TradeRatingCount = profile->TraderRatingCount();
    FollowingCount = profile->FollowingCount;
    FollowerCount = profile->FollowerCount;
    TotalCollectibleCount = profile->TotalInstanceCollectibleCount();
    Status = profile->Status();
}

// XP, the follow counts and the collectible count are not among the parameters and stay 0.
ProfileViewModel::ProfileViewModel(QString id, QString username, int coins, int gems, double collectionScore,
                                   float tradeScore, int tradeRatingCount, bool isFollowing, bool ignored,
                                   QString status)
    : Id(std::move(id)), Coins(coins), Gems(gems), CollectionScore(collectionScore), TradeScore(tradeScore),
      Following(isFollowing), Ignored(ignored), TradeRatingCount(tradeRatingCount), Status(std::move(status)),
      username(std::move(username)) {}

ProfileViewModel ProfileViewModel::Own() {
    const ProfileModelPtr current = ProfileManager::CurrentProfile();
    if (!current) {
        return {};
    }
    ProfileViewModel own(current.get());
    own.Status = ProfileManager::STATUS_OFFLINE;
    return own;
}

// Tests the raw name on every read, so names given through SetUsername or the long constructor are
// covered too: "NORKA_GDPR_7" reads as "UNKNOWN*1B".
QString ProfileViewModel::Username() const {
    return !username.isEmpty() && username.startsWith(User::GDPR_USERNAME_PREFIX)
               ? User::GDPR_USERNAME_DISPLAY
               : username;
}

} // namespace Vexlin::Profile
