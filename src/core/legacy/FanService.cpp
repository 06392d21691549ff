/*
 * Fetches fans, their team colours and the daily reward, and hands them to callbacks, from a cache
 * where one is filled. CacheFan fills fanCache, which GetFan and GetFavoriteTeamColor read
 * afterwards; the colour itself then comes from TeamService. The daily reward has its own request
 * and cache, and leaves fanCache alone.
 */
#include "core/legacy/FanService.h"

#include "core/legacy/TeamService.h"
#include "core/network/NetworkUtility.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/events/EngineLog.h"

namespace Vexlin {
namespace {

// Done before a cache is touched, so that an empty name and the signed-in fan's own name share one
// entry.
QString Resolve(const QString& fanName) {
    return fanName.isEmpty() ? NorkaPlayerPrefs::p_Name.Value() : fanName;
}

Task<ResponseInfo<FanProfileData::ResponseData>> ShowProfile(const QString& fanName) {
    return NetworkUtility::CreatePostWebRequest<FanProfileData::ResponseData>(
               FanService::GetFanProfileEndpoint, FanProfileData::RequestData(fanName), Server::Legacy)
        .SendAsync();
}

} // namespace

// Both parameters are taken by value, because the coroutine still needs them after it has been
// suspended.
Task<> FanService::GetFan(std::function<void(std::shared_ptr<FanData>)> callback, QString fanName) {
    const QString name = Resolve(fanName);
    co_await CacheFan(name);
    callback(fanCache.value(name));
}

Task<> FanService::GetFavoriteTeamColor(std::function<void(Color)> callback, QString fanName) {
    const QString name = Resolve(fanName);
    if (!favoriteTeamColorCache.IsDirty(name)) {
        callback(favoriteTeamColorCache.GetData(name));
        co_return;
    }
    co_await CacheFan(name);
    // CacheFan returns normally after a failure too, so the cache has to be asked whether the fan
    // arrived.
    if (!fanCache.HasData(name)) {
        EngineLog::Error("Failed to retrieve favorite team color!");
        callback(Color::Clear());
        co_return;
    }
    // Copies the callback and the name, since the colour may arrive after this coroutine has
    // ended.
    const auto keepAndAnswer = [this, callback, name](Color color) {
        favoriteTeamColorCache.SetData(name, color);
        callback(color);
    };
    TeamService::Instance()->GetTeamColor(keepAndAnswer, fanCache.GetData(name)->GetFavoriteTeam());
}

Task<> FanService::GetDailyLoginReward(std::function<void(const DailyLoginData&)> callback) {
    if (dailyLoginCache.IsDirty()) {
        if (const auto result = co_await ShowProfile(NorkaPlayerPrefs::p_Name); result.Response) {
            UpdateCaches(*result.Response);
        }
    }
    // Asked again, because an answer without a reward leaves the cache as it was.
    if (!dailyLoginCache.HasData()) {
        EngineLog::Error("Failed to retrieve daily login reward!");
    }
    callback(dailyLoginCache.GetData().value_or(DailyLoginData()));
}

Task<> FanService::CacheFan(QString fanName) {
    const QString name = Resolve(fanName);
    if (!fanCache.IsDirty(name)) {
        co_return;
    }
    const auto result = co_await ShowProfile(name);
    // An answer without a fan is not kept, so the next call sends a new request.
    if (result.Response && result.Response->fan) {
        UpdateFanCache(name, result.Response);
    } else {
        EngineLog::Error("Failed to retrieve player profile!");
    }
}

void FanService::UpdateCaches(const GetFanProfileResponseData& response) {
    const std::optional<FanProfileData::UserMessage>& message = response.user_msg;
    if (message && message->reward) {
        dailyLoginCache.SetData(DailyLoginData{message->reward->credits, message->reward->xp,
                                               message->reward_message, message->streak_message});
    }
}

void FanService::UpdateFanCache(const QString& fanName,
                                const std::shared_ptr<GetFanProfileResponseData>& response) {
    // FanData shares the answer instead of copying it, so a favourite team set on it shows for
    // everyone who holds the cached fan.
    fanCache.SetData(fanName, std::make_shared<FanData>(response));
}

} // namespace Vexlin
