#pragma once

#include "core/account/LegacyAccountRecords.h"

namespace Vexlin {

/// A fan as the legacy back end showed them. What its answer lacks reads as empty.
class FanData {
public:
    explicit FanData(std::shared_ptr<FanProfileData::ResponseData> response)
        : ResponseData(std::move(response)) {}

    LegacyProfile* GetProfile() const;

    /// The favourite team, or without one the fan's group.
    QString GetFavoriteTeam() const;
    void SetFavoriteTeam(const QString& teamName);

    /// -1 when there is none.
    int GetLevel() const;
    DateTime GetDateJoined() const;
    QString GetImageName() const;

    std::shared_ptr<FanProfileData::ResponseData> ResponseData;
};

} // namespace Vexlin
