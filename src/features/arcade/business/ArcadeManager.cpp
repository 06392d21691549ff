#include "features/arcade/business/ArcadeManager.h"

#include "core/events/GlobalEventDispatcher.h"
#include "core/logging/VELog.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/session/AuthorizationManager.h"
#include "core/time/DateTimeUtility.h"
#include "engine/text/Format.h"
#include "features/customization/data/CustomizationDefinitionsUpdatedEvent.h"
#include "features/profile/business/ProfileManager.h"

namespace Vexlin::Arcade {
namespace {

constexpr auto NullInstance = "Trying to Play on a null Instance!";
constexpr auto PlayFailed = "{0} failed to play: {1}";

QString CurrentProfileId() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->ProfileId() : QString();
}

} // namespace

ArcadeManager::ArcadeManager() {
    AuthorizationManager::SignedOut.Add(this, &ArcadeManager::Forget);
}

void ArcadeManager::Forget() {
    // The wheel, the wallet and its drips were the user's whose session ended: the next user's play would
    // name a wheel of theirs, and the next play's time would mix the two. The next fetch brings the new
    // user's own.
    ++sessionsEnded;
    arcadeInstanceData.reset();
    ticketData.reset();
    arcadeConfigData.reset();
    playCost.reset();
    cardData = {};
    packData = {};
    RedeemableResponse.reset();
    watchedAdsPer24Hours = 0;
    dailyAdsLimit = 0;
}

Task<bool> ArcadeManager::StartupAsync() {
    const QString profileId = CurrentProfileId();
    Task<ArcadeInstancePtr> instance = FindAvailableAsync(profileId);
    Task<TicketDataPtr> wallet = GetTicketWalletAsync(profileId);
    const bool found = bool(co_await instance);
    const bool walletFound = bool(co_await wallet);
    co_return found&& walletFound;
}

Task<ArcadeInstancePtr> ArcadeManager::FindAvailableAsync(QString profileId) {
    const int session = sessionsEnded;
    const ArcadeService::FindPtr found = co_await ArcadeService::Instance()->FindAvailableAsync(profileId);
    if (session != sessionsEnded) {
        co_return nullptr;
    }
    arcadeInstanceData = found ? found->ArcadeInstanceData : nullptr;
    cardData = found && found->CardsMap ? *found->CardsMap
                                        : StringMap<Collectibles::UnopenableCollectibleDefinitionDTO>();
    packData = found && found->PackMap ? *found->PackMap : StringMap<Packs::PackDefinitionModel>();
    Customization::CustomizationDefinitionsUpdatedEvent definitions;
    if (found && found->CustomizationMap) {
        definitions.Data = found->CustomizationMap->Values();
    }
    GlobalEventDispatcher::Dispatcher().Dispatch(definitions);
    playCost = arcadeInstanceData && arcadeInstanceData->Definition ? arcadeInstanceData->Definition->PlayCost
                                                                    : std::nullopt;
    if (found) {
        watchedAdsPer24Hours = found->AdsWatchedLast24Hours;
        dailyAdsLimit = found->MaxAdsPerDay;
    }
    RaiseEnergyUpdated();
    co_return arcadeInstanceData;
}

Task<TicketDataPtr> ArcadeManager::GetTicketWalletAsync(QString profileId) {
    const int session = sessionsEnded;
    const ArcadeService::WalletPtr wallet = co_await ArcadeService::Instance()->GetTicketWallet(profileId);
    if (session != sessionsEnded) {
        co_return nullptr;
    }
    ticketData = wallet ? wallet->TicketData : nullptr;
    arcadeConfigData = wallet ? wallet->ArcadeConfigData : nullptr;
    if (arcadeInstanceData) {
        RaiseEnergyUpdated();
    }
    co_return ticketData;
}

Task<ArcadeManager::PlayResult> ArcadeManager::PlayAsync(QString profileId) {
    if (!arcadeInstanceData) {
        VELog::LogError(Format(PlayFailed, "ArcadeManager", NullInstance));
        co_return PlayResult{nullptr, PlayResultCode::NULL_INSTANCE, NullInstance};
    }
    const ArcadeService::PlayEnvelope envelope =
        co_await ArcadeService::Instance()->PlayAsync(profileId, arcadeInstanceData->Id);
    const ArcadeService::PlayPtr data = envelope ? envelope->Data : nullptr;
    arcadeInstanceData = data ? data->ArcadeInstanceData : nullptr;
    ticketData = data ? data->TicketData : nullptr;
    RedeemableResponse = data ? data->RedeemableResponse : nullptr;
    if (!arcadeInstanceData) {
        playCost.reset();
    } else if (arcadeInstanceData->Definition) {
        playCost = arcadeInstanceData->Definition->PlayCost;
    }
    NorkaPlayerPrefs::wasWheelNotificationSent.SetValue(false);
    RaiseEnergyUpdated();
    if (data && !envelope->Error) {
        co_return PlayResult{data, PlayResultCode::SUCCESS, {}};
    }
    const auto& error = envelope ? envelope->Error : std::nullopt;
    const PlayResultCode code = error && error->NorkaCode == NO_ENERGY_ERROR_CODE
                                    ? PlayResultCode::NO_ENERGY
                                    : PlayResultCode::UNKNOWN_ERROR;
    const QString message = error && !error->CustomMessage.isEmpty() ? error->CustomMessage : "Unknown error";
    VELog::LogError(Format(PlayFailed, "ArcadeManager", message));
    co_return PlayResult{data, code, message};
}

Task<int> ArcadeManager::NumberOfPlaysAvailableAsync(bool refresh) {
    if (refresh) {
        const QString profileId = CurrentProfileId();
        Task<ArcadeInstancePtr> instance = FindAvailableAsync(profileId);
        Task<TicketDataPtr> wallet = GetTicketWalletAsync(profileId);
        co_await instance;
        co_await wallet;
    }
    co_return CalculatePlays();
}

const QList<Store::CurrencyCostData>* ArcadeManager::Costs() const {
    return playCost ? &*playCost : nullptr;
}

int ArcadeManager::ClaimedCount() const {
    if (!arcadeInstanceData) {
        return 0;
    }
    return int(std::ranges::count_if(arcadeInstanceData->Prizes,
                                     [](const PrizeData& prize) { return prize.Claimed; }));
}

int ArcadeManager::PlayCost() const {
    const QList<Store::CurrencyCostData>* costs = Costs();
    // An instance without a definition, or a list shorter than the claimed prizes, is priced as none.
    if (!arcadeInstanceData || !costs) {
        return NO_INSTANCE_COST;
    }
    const int claimed = ClaimedCount();
    if (claimed == costs->size()) {
        return 0;
    }
    if (claimed > costs->size()) {
        return NO_INSTANCE_COST;
    }
    return (*costs)[claimed].Tickets;
}

int ArcadeManager::CalculatePlays() const {
    const QList<Store::CurrencyCostData>* costs = Costs();
    if (!arcadeInstanceData) {
        return 0;
    }
    int tickets = NumberTickets();
    if (tickets < 1 || !costs) {
        return 0;
    }
    int count = 0;
    for (int index = ClaimedCount(); index < costs->size(); ++index) {
        tickets -= (*costs)[index].Tickets;
        if (tickets >= 0) {
            ++count;
        }
        if (tickets < 1) {
            break;
        }
    }
    return count;
}

DateTime ArcadeManager::GetNextPlayTime() const {
    const int cost = PlayCost();
    if (arcadeInstanceData && ticketData && arcadeConfigData && NumberTickets() + EarnedTickets() < cost) {
        DateTime time = ticketData->NextUpdateTS;
        const int drip = arcadeConfigData->DripAmount;
        if (drip >= 1) {
            for (int remaining = cost - NumberTickets() - EarnedTickets() - drip; remaining >= 1;
                 remaining -= drip) {
                time = time.AddSeconds(arcadeConfigData->DripInterval);
            }
        }
        if (time <= arcadeInstanceData->ExpireTime) {
            return time;
        }
    }
    VELog::LogWarning("Fetching Play time without an instance");
    return DateTime::MinValue();
}

std::shared_ptr<Collectibles::CollectibleModel>
ArcadeManager::GetCollectible(const QString& packDefId) const {
    const auto* definition = cardData.Find(packDefId);
    if (!definition) {
        return nullptr;
    }
    return std::make_shared<Collectibles::CollectibleModel>(
        std::make_shared<Collectibles::UnopenableCollectibleDefinitionDTO>(*definition), CurrentProfileId());
}

const Packs::PackDefinitionModel* ArcadeManager::GetPack(const QString& packDefId) const {
    return packDefId.isEmpty() ? nullptr : packData.Find(packDefId);
}

void ArcadeManager::RaiseEnergyUpdated() {
    ticketsUpdated.Raise();
    if (NumberTickets() + EarnedTickets() < PlayCost()) {
        GlobalEventDispatcher::Dispatcher().Dispatch(WheelEnergyUpdatedEvent());
    }
}

bool ArcadeManager::IsWheelEmpty() const {
    if (!arcadeInstanceData) {
        return true;
    }
    return ClaimedCount() == arcadeInstanceData->Prizes.size();
}

bool ArcadeManager::TicketsFull() const {
    return !arcadeInstanceData || !ticketData || ticketData->Number >= ticketData->Max;
}

TimeSpan ArcadeManager::TimeToTicket() const {
    return ticketData ? ticketData->NextUpdateTS - DateTimeUtility::UtcNow() : TimeSpan::MaxValue();
}

TimeSpan ArcadeManager::TimeToRefresh() const {
    return arcadeInstanceData ? arcadeInstanceData->ExpireTime - DateTimeUtility::UtcNow()
                              : TimeSpan::MaxValue();
}

QList<PrizeData> ArcadeManager::Prizes() const {
    return arcadeInstanceData ? arcadeInstanceData->Prizes : QList<PrizeData>();
}

} // namespace Vexlin::Arcade
