#pragma once

#include "cards/collectibles/CollectibleDefinition.h"
#include "features/customization/data/CustomizationData.h"
#include "features/packs/data/PackDefinitionModel.h"
#include "features/profile/data/ProfileData.h"
#include "features/trophies/data/TrophyService.h"

namespace Vexlin::Redemption {

/// Unlocked customization definition ids by customization type ("avatar", "user_title1", ...).
using CustomizationUnlockMap = StringMap<std::optional<QStringList>>;

/// What the server granted for a claim or a purchase. Every feature hands it unchanged to the acquire path,
/// which opens its packs and celebrates it.
struct RedemptionResponseData {
    RECORD(RedemptionResponseData);

    /// The tokens of the one set that a claim answer reports.
    struct SetTokensData {
        RECORD(SetTokensData);
        FIELD(QString, CollectionId, "collection_id");
        FIELD(int, CurrencyBank, "currency_bank");
    };

    FIELD(int, Xp, "xp");
    FIELD(int, Vip, "vip");
    FIELD(int, Gems, "gems");
    FIELD(int, Coins, "coins");
    FIELD(int, Tickets, "tickets");
    FIELD(std::optional<QStringList>, ProfileTagsAdded, "profile_tags_added");
    FIELD(std::optional<QStringList>, ProfileTagsRemoved, "profile_tags_removed");
    /// Pack instance id to pack definition id, for the packs the claim created, still unopened.
    FIELD(std::optional<StringMap<QString>>, PackInstanceIds, "pack_instance_ids");
    FIELD(std::optional<StringMap<Packs::PackDefinitionModel>>, PackDefinitions, "pack_definitions");
    /// One element per card copy.
    FIELD(std::optional<QList<Collectibles::CollectibleInstanceModel>>, CollectibleInstances,
          "collectible_instances");
    FIELD(std::optional<CustomizationUnlockMap>, CustomizationUnlocks, "customization_unlocks");
    /// The profile after the claim; callers hand it to the profile manager.
    FIELD(std::shared_ptr<Profile::ProfileData>, UserProfile, "user_profile");
    FIELD(std::optional<Customization::CustomizationData>, UserCustomization, "customization_instance");
    FIELD(std::optional<QList<Trophies::TrophyInstanceData>>, Trophies, "trophy_instances");
    FIELD(std::optional<SetTokensData>, SetTokens, "set_tokens");

    bool HasValidCustomization() const { return UserCustomization && !UserCustomization->Id.isEmpty(); }
    /// At least one type lists at least one id.
    static bool ValidateCustomizationUnlocks(const std::optional<CustomizationUnlockMap>& unlocks);
    bool HasCustomizationUnlocks() const { return ValidateCustomizationUnlocks(CustomizationUnlocks); }
    bool HasSetTokens() const {
        return SetTokens && !SetTokens->CollectionId.isEmpty() && SetTokens->CurrencyBank > 0;
    }

    /// One line for each thing granted, for logs.
    QString ToString() const;
};

using RedemptionResponseDataPtr = std::shared_ptr<RedemptionResponseData>;

/// A claim answer wrapped in one field, as the mystery box hands it on.
class RedemptionResponse {
public:
    explicit RedemptionResponse(RedemptionResponseDataPtr data) : data(std::move(data)) {}

    const RedemptionResponseDataPtr& GetRedemptionResponseData() const { return data; }
    void SetRedemptionResponseData(RedemptionResponseDataPtr value) { data = std::move(value); }

    bool HasValidCustomization() const { return data && data->HasValidCustomization(); }
    QString ToString() const { return data ? data->ToString() : QStringLiteral("No Data"); }

private:
    RedemptionResponseDataPtr data;
};

} // namespace Vexlin::Redemption
