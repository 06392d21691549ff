#pragma once

#include "core/legacy/LegacyCaches.h"
#include "core/network/Service.h"
#include "engine/tasks/Task.h"

namespace Vexlin {

/// Reads fans from the legacy back end, each once a run. An empty name means the signed-in fan. A failure is
/// logged, answered with an empty value and not remembered.
class FanService : public Service<FanService> {
public:
    static constexpr auto GetFanProfileEndpoint = "profile/show";
    static constexpr auto SetFanProfileEndpoint = "profile/update";
    static constexpr auto NoProfileImageID = "0";

    using GetFanProfileRequestData = FanProfileData::RequestData;
    using GetFanProfileResponseData = FanProfileData::ResponseData;

    struct SetFanProfileResponseData {
        RECORD(SetFanProfileResponseData);
        FIELD(int, status_code);
        FIELD(QString, status_msg);
        FIELD(QString, error);
    };

    Task<> GetFan(std::function<void(std::shared_ptr<FanData>)> callback, QString fanName = {});
    Task<> GetFavoriteTeamColor(std::function<void(Color)> callback, QString fanName = {});
    Task<> GetDailyLoginReward(std::function<void(const DailyLoginData&)> callback);

    /// Fetches the fan unless that has been done.
    Task<> CacheFan(QString fanName = {});

    /// Keeps the answer's daily reward, if it has one.
    void UpdateCaches(const GetFanProfileResponseData& response);
    void UpdateFanCache(const QString& fanName, const std::shared_ptr<GetFanProfileResponseData>& response);

private:
    FanCache fanCache;
    FavoriteTeamColorCache favoriteTeamColorCache;
    DailyLoginCache dailyLoginCache;
};

} // namespace Vexlin
