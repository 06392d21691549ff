#pragma once

#include "features/profile/business/ProfileModel.h"

namespace Vexlin::Profile {

/// A snapshot of a profile for screens, headers and lists. Nothing updates it after it is made.
struct ProfileViewModel {
    /// The empty view.
    ProfileViewModel() = default;
    /// Of a model; for another user's also whether the signed-in user follows or blocks it.
    explicit ProfileViewModel(const ProfileModel* profile);
    ProfileViewModel(QString id, QString username, int coins, int gems, double collectionScore,
                     float tradeScore, int tradeRatingCount, bool isFollowing, bool ignored, QString status);

    /// The signed-in user's own, always "offline", or the empty view before sign-in.
    static ProfileViewModel Own();

    /// An erased account's name reads as a stand-in.
    QString Username() const;
    void SetUsername(QString name) { username = std::move(name); }

    QString Id = "";
    int Coins = 0;
    int Gems = 0;
    double CollectionScore = 0;
    double TradeScore = 0;
    bool Following = false;
    bool Ignored = false;
    int TradeRatingCount = 0;
    int FollowingCount = 0;
    int FollowerCount = 0;
    int TotalCollectibleCount = 0;
    /// Never filled here: screens ask the customization manager by profile id.
    QString AvatarId;
    QString Status;
    int XP = 0;

private:
    QString username = "";
};

} // namespace Vexlin::Profile
