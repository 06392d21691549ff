#pragma once

#include "core/network/Service.h"
#include "core/network/records/Request.h"
#include "engine/tasks/Task.h"
#include "features/arcade/data/ArcadeRecords.h"

namespace Vexlin::Arcade {

/// The client of the arcade endpoints: the profile's instance, a play, the wallet and the plays available.
class ArcadeService : public Service<ArcadeService> {
public:
    static constexpr auto FIND_AVAILABLE_ENDPOINT = "arcade://arcade_instances/find_available";
    static constexpr auto PLAY_ENDPOINT = "arcade://arcade_instances/play";
    static constexpr auto GET_AVAILABLE_SPINS_ENDPOINT = "arcade://arcade_instances/available_spins";
    static constexpr auto GET_TICKETS_ENDPOINT = "arcade://tbr/get_wallet";

    struct ArcadeProfRequest {
        RECORD(ArcadeProfRequest);
        FIELD(QString, ProfileId, "profile_id");
    };

    struct ArcadeProfInstRequest : Request {
        RECORD(ArcadeProfInstRequest, Request);
        FIELD(QString, ProfileId, "profile_id");
        FIELD(QString, InstanceId, "instance_id");
    };

    struct ArcadeFindResponse : Response<> {
        RECORD(ArcadeFindResponse, Response<>);
        FIELD(ArcadeInstancePtr, ArcadeInstanceData, "arcade_instance");
        FIELD(std::optional<StringMap<Collectibles::UnopenableCollectibleDefinitionDTO>>, CardsMap,
              "unopenable_collectibles_map");
        FIELD(std::optional<StringMap<Packs::PackDefinitionModel>>, PackMap, "packs_map");
        FIELD(std::optional<StringMap<Customization::CustomizationDefinitionData>>, CustomizationMap,
              "customizations_map");
        FIELD(int, MaxAdsPerDay, "max_ads_per_day");
        FIELD(int, AdsWatchedLast24Hours, "ads_watched_last_24_hours");
    };

    struct ArcadePlayResponse : Response<> {
        RECORD(ArcadePlayResponse, Response<>);
        FIELD(ArcadeInstancePtr, ArcadeInstanceData, "arcade_instance");
        FIELD(Redemption::RedemptionResponseDataPtr, RedeemableResponse, "redemption_response");
        /// The slot won, an index into the prizes.
        FIELD(int, PrizeIndex, "prize_index");
        FIELD(TicketDataPtr, TicketData, "tickets");
    };

    struct TicketWalletResponse : Response<> {
        RECORD(TicketWalletResponse, Response<>);
        FIELD(TicketDataPtr, TicketData, "tickets");
        FIELD(ArcadeConfigPtr, ArcadeConfigData, "arcade_config");
    };

    struct SpinsCountResponse : Response<> {
        RECORD(SpinsCountResponse, Response<>);
        FIELD(int, Spins, "spins");
    };

    using FindPtr = std::shared_ptr<ArcadeFindResponse>;
    using PlayPtr = std::shared_ptr<ArcadePlayResponse>;
    using PlayEnvelope = std::shared_ptr<Response<PlayPtr>>;
    using WalletPtr = std::shared_ptr<TicketWalletResponse>;

    /// Null on any failure, without a popup.
    Task<FindPtr> FindAvailableAsync(QString profileId);
    /// The envelope as it came, error included; null when none came.
    Task<PlayEnvelope> PlayAsync(QString profileId, QString instanceId);
    /// Null on failure, after the server-error popup unless the caller cancelled.
    Task<WalletPtr> GetTicketWallet(QString profileId, CancellationToken cancellationToken = {});
    /// The plays available; the payload is taken even beside an error.
    Task<std::optional<int>> GetAvailableSpinsOnly(CancellationToken cancellationToken = {});
};

} // namespace Vexlin::Arcade
