#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "core/events/IEvent.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "engine/events/Event.h"
#include "features/arcade/data/ArcadeService.h"

namespace Vexlin::Arcade {

/// The client side of the arcade: the profile's instance, the wallet and its drip rule, the prize
/// definitions and the ad counters. It prices the next play, counts what the tickets pay for, sends plays and
/// announces every change of tickets or energy.
class ArcadeManager : public StartupSingleton<ArcadeManager>, public IStartupSystemAsync {
public:
    /// Its own layout, not the common result codes'.
    enum class PlayResultCode : qint32 { SUCCESS = 0, NULL_INSTANCE = 1, NO_ENERGY = 2, UNKNOWN_ERROR = 3 };

    static constexpr int NO_ENERGY_ERROR_CODE = 13500;
    /// The price read without an instance.
    static constexpr int NO_INSTANCE_COST = 99;

    /// Tickets and energy no longer cover the next play.
    struct WheelEnergyUpdatedEvent : IEvent {};

    struct PlayResult {
        ArcadeService::PlayPtr data;
        PlayResultCode code = PlayResultCode::UNKNOWN_ERROR;
        QString message;
    };

    ArcadeManager();

    std::optional<bool> Enabled() const override { return true; }
    /// Fetches the instance and the wallet together; true when both came.
    Task<bool> StartupAsync() override;

    Task<ArcadeInstancePtr> FindAvailableAsync(QString profileId);
    Task<TicketDataPtr> GetTicketWalletAsync(QString profileId);
    Task<PlayResult> PlayAsync(QString profileId);
    /// With `refresh`, the instance and the wallet are fetched first.
    Task<int> NumberOfPlaysAvailableAsync(bool refresh);
    /// The successive plays that the tickets alone pay for.
    int CalculatePlays() const;
    /// When the drips will cover the next play; the minimum date when that is not ahead or not known.
    DateTime GetNextPlayTime() const;
    /// A card of the prizes, owned by the current profile; null when it is not among them.
    std::shared_ptr<Collectibles::CollectibleModel> GetCollectible(const QString& packDefId) const;
    const Packs::PackDefinitionModel* GetPack(const QString& packDefId) const;
    void RaiseEnergyUpdated();

    int PlayCost() const;
    bool CanPlay() const { return NumberTickets() + EarnedTickets() >= PlayCost(); }
    bool IsWheelEmpty() const;
    bool TicketsFull() const;
    TimeSpan TimeToTicket() const;
    TimeSpan TimeToRefresh() const;
    int NumberTickets() const { return ticketData ? ticketData->Number : 0; }
    int EarnedTickets() const { return ticketData ? ticketData->ArcadeEnergy : 0; }
    int MaxTickets() const { return ticketData ? ticketData->Max : 0; }
    int WatchedAdsPer24Hours() const { return watchedAdsPer24Hours; }
    int DailyAdsLimit() const { return dailyAdsLimit; }
    QList<PrizeData> Prizes() const;
    int GetTotalPrizeCount() const { return arcadeInstanceData ? int(arcadeInstanceData->Prizes.size()) : 0; }
    bool HasArcadeInstance() const { return bool(arcadeInstanceData); }

    Redemption::RedemptionResponseDataPtr RedeemableResponse;
    /// A play runs on the arcade screen; kept here so that it outlives a reload of the screen.
    bool isPlaying = false;
    /// The prizes came due for a refresh during a play.
    bool scheduleRefresh = false;
    /// Every energy update.
    Event<> ticketsUpdated;
    /// A rewarded video for arcade energy has been watched.
    Event<> arcadeEnergyAcquired;

private:
    void Forget();
    int ClaimedCount() const;
    const QList<Store::CurrencyCostData>* Costs() const;

    ArcadeInstancePtr arcadeInstanceData;
    TicketDataPtr ticketData;
    ArcadeConfigPtr arcadeConfigData;
    std::optional<QList<Store::CurrencyCostData>> playCost;
    StringMap<Collectibles::UnopenableCollectibleDefinitionDTO> cardData;
    StringMap<Packs::PackDefinitionModel> packData;
    int watchedAdsPer24Hours = 0;
    int dailyAdsLimit = 0;
    /// Counts the sessions ended, so that an answer asked for in an earlier one is not kept.
    int sessionsEnded = 0;
};

} // namespace Vexlin::Arcade
