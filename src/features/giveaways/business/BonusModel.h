#pragma once

#include "features/giveaways/data/GiveawaysRecords.h"

namespace Vexlin::Giveaways {

/// One bonus the server holds for the user. Of all kinds the app handles the sign-up bonus.
class BonusModel {
public:
    static constexpr auto TYPE_LOGIN = "login";

    explicit BonusModel(std::optional<BonusInstanceData> data) : data(std::move(data)) {}

    const std::optional<BonusInstanceData>& Data() const { return data; }
    /// The instance's id, which a claim names; empty without an instance.
    QString Id() const { return data ? data->Id : QString(); }
    bool IsSignupBonus() const {
        return data && data->BonusDefinitionData && data->BonusDefinitionData->Type == TYPE_LOGIN;
    }

private:
    std::optional<BonusInstanceData> data;
};

} // namespace Vexlin::Giveaways
