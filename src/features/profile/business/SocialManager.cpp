/*
 * Carries follow and block requests to the social service and turns its answers into profile
 * models. The two kinds of change run in opposite order: Follow waits for the server and leaves
 * the current model alone, while SetIgnored changes the model first and restores it on refusal.
 * Both dispatch their event only after success, so listeners never hear of a refused change. The
 * list queries leave the current profile untouched.
 */
#include "features/profile/business/SocialManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/network/records/ErrorCodes.h"
#include "core/session/SessionPorts.h"
#include "features/profile/business/ProfileEvents.h"
#include "features/profile/business/ProfileManager.h"

namespace Vexlin::Profile {
namespace {

// Each profile is copied into a record of its own, so the models do not depend on the answer they
// came from. An absent list adds nothing.
void AppendModels(QList<ProfileModelPtr>& models, const std::optional<ProfileMap>& profiles) {
    if (!profiles) {
        return;
    }
    for (const ProfileData& profile : profiles->Values()) {
        models.append(std::make_shared<ProfileModel>(std::make_shared<const ProfileData>(profile)));
    }
}

} // namespace

Task<SocialService::FollowResult> SocialManager::Follow(QString profileID, bool follow) {
    const SocialService::FollowResult result =
        co_await SocialService::Instance()->SetFollowing(profileID, follow);
    if (result.Success) {
        GlobalEventDispatcher::Dispatcher().Dispatch(FollowEvent(profileID, follow));
    } else {
        HandleError(result.Error, follow);
    }
    co_return result;
}

// Being blocked has its own message only for a follow; an unfollow with the same code gets the
// generic popup. Popups may be unset, and then the failure is only logged. Without an error the
// log shows code 0.
void SocialManager::HandleError(const std::optional<Error>& error, bool follow) const {
    if (error && error->NorkaCode == ErrorCodes::USER_BLOCKED && follow) {
        const QString message = I2Loc::Get("Error/FOLLOWING_BLOCKED_BY_USER");
        VELog::LogError(message);
        if (SessionPorts::Popups) {
            SessionPorts::Popups->ShowMessage(I2Loc::Get("Common/Error"), message);
        }
        return;
    }
    VELog::LogWarning(QString("Unhandled Norka Error Code=%1. Showing generic error popup.")
                          .arg(error ? error->NorkaCode : 0));
    if (!SessionPorts::Popups) {
        return;
    }
    if (error) {
        SessionPorts::Popups->DisplayServerErrorPopup(*error);
    } else {
        SessionPorts::Popups->DisplayServerErrorPopup();
    }
}

Task<bool> SocialManager::SetIgnored(QString profileID, bool ignore) {
    // Kept to undo a refused change: blocking also drops the profile from both follow lists.
    std::optional<ProfileModel> before;
    if (const ProfileModelPtr current = ProfileManager::CurrentProfile()) {
        before.emplace(*current);
        if (ignore) {
            current->AddIgnoredUser(profileID);
            AnalyticsManager::TrackEvent("opp.ignore");
        } else {
            current->RemoveIgnoredUser(profileID);
        }
    }
    const bool success = co_await SocialService::Instance()->SetIgnored(profileID, ignore);
    if (success) {
        GlobalEventDispatcher::Dispatcher().Dispatch(IgnoreEvent(profileID, ignore));
        co_return true;
    }
    // Asked for again after the wait, because the manager may by now hold a newer model or another
    // user's. The id check keeps one user's lists out of another's profile.
    const ProfileModelPtr current = ProfileManager::CurrentProfile();
    if (before && current && current->Id() == before->Id()) {
        // Only the social fields go back, so a balance or status refreshed during the wait is
        // kept.
        current->IgnoredUsers = before->IgnoredUsers;
        current->Following = before->Following;
        current->Followers = before->Followers;
        current->FollowingCount = before->FollowingCount;
        current->FollowerCount = before->FollowerCount;
    }
    co_return false;
}

Task<SocialService::SocialPtr> SocialManager::FindUserSocialList(QString profId, bool following,
                                                                 bool followers, bool ignored) {
    return SocialService::Instance()->FindProfileSocialData({profId, following, followers, ignored, false});
}

// The request's flags decide which lists are read from the answer. A profile in two requested
// lists appears twice, and a missing answer gives the same empty list as one without matches.
Task<QList<ProfileModelPtr>> SocialManager::GetUserSocialList(SocialService::SocialProfRequest request) {
    const SocialService::SocialPtr answer =
        co_await SocialService::Instance()->FindProfileSocialData(request);
    QList<ProfileModelPtr> models;
    if (!answer) {
        co_return models;
    }
    if (request.Followers) {
        AppendModels(models, answer->Followers);
    }
    if (request.Following) {
        AppendModels(models, answer->Following);
    }
    if (request.Ignored) {
        AppendModels(models, answer->Ignored);
    }
    co_return models;
}

Task<SocialManager::ModelsWithCount>
SocialManager::GetUserSocialListWithCount(SocialService::SocialProfRequest request) {
    const SocialService::SocialPtr answer =
        co_await SocialService::Instance()->FindProfileSocialData(request);
    ModelsWithCount result{{}, 0};
    if (!answer) {
        co_return result;
    }
    // A list's count is added only if the list was requested and came. With 30 followed and 12
    // followers the result is 42, even if fewer models arrived, and someone in both lists counts
    // twice.
    if (request.Following && answer->Following) {
        AppendModels(result.first, answer->Following);
        result.second = answer->FollowingCount;
    }
    if (request.Followers && answer->Followers) {
        AppendModels(result.first, answer->Followers);
        result.second += answer->FollowersCount;
    }
    if (request.Ignored && answer->Ignored) {
        AppendModels(result.first, answer->Ignored);
        result.second += answer->TotalCount;
    }
    co_return result;
}

// Callers can tell the cases apart: no value means the search was not attempted, while a missing
// answer gives an empty list with count 0.
Task<std::optional<SocialManager::ModelsWithCount>>
SocialManager::GetFilteredUserList(SocialService::SocialProfileSearchRequest request) {
    if (request.Relationship == ProfileService::IGNORED_KEY) {
        VELog::LogWarning("Searching for ignored users is not supported by server");
        co_return std::nullopt;
    }
    const SocialService::SocialPtr answer =
        co_await SocialService::Instance()->SearchProfilesWithSocialData(request);
    // The total is taken as the server gives it, before the relationship is looked at, so it can
    // exceed the number of models returned.
    ModelsWithCount result{{}, answer ? answer->TotalCount : 0};
    if (answer && request.Relationship == ProfileService::FOLLOWING_KEY) {
        AppendModels(result.first, answer->Following);
    } else if (answer && request.Relationship == ProfileService::FOLLOWER_KEY) {
        AppendModels(result.first, answer->Followers);
    }
    co_return result;
}

} // namespace Vexlin::Profile
