/*
 * Turns a redemption response into delivered rewards: it opens the packs, fetches the loose cards,
 * plays the celebration, then announces and tracks the gains. Acquire drives the whole path, and
 * Open and GetCardInstanceCollectibleContainer each supply it with containers of cards. Either of
 * them may fail without stopping the claim; the failure is logged and the rest goes on. Nothing is
 * dispatched or tracked until the celebration has ended, and a claim that yields nothing at all
 * stops before it.
 */
#include "features/redemption/business/RedemptionAcquisitionHelper.h"

#include "cards/collectibles/CollectibleManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/logging/VELog.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "features/profile/business/ProfileManager.h"
#include "features/redemption/business/RedemptionEvents.h"
#include "features/redemption/business/RedemptionPorts.h"
#include "features/redemption/data/OpeningService.h"
#include "features/sets/business/SetProgressTracker.h"
#include "ui/loading/LoadingManager.h"

namespace Vexlin::Redemption {
namespace {

using Collectibles::CollectibleManager;
using Collectibles::CollectibleModelPtr;

// Empty when there is no profile manager; the id is passed on as the owner of the cards that are
// built or fetched.
QString CurrentProfileId() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->ProfileId() : QString();
}

/// The cards in opened packs are the profile's now, and a claim's own copy of the profile was taken before
/// they were opened: the server's count and collection value take its place, once they come. An opening that
/// failed may have been done all the same, when only its answer was lost.
void CatchUpWithOpenedPacks() {
    if (const auto profiles = Profile::ProfileManager::Instance()) {
        profiles->RefreshCurrentProfileUntilItComes();
    }
}

void TrackGain(const QString& event, const QString& key, int amount) {
    // Amounts of zero or less send neither the metadata nor the event.
    if (amount < 1) {
        return;
    }
    AnalyticsManager::TrackEventMetadata(event, {{key, QString::number(amount)}});
    AnalyticsManager::TrackEvent(event);
}

} // namespace

Task<bool> RedemptionAcquisitionHelper::AcquireAsync(RedemptionResponseDataPtr data, bool showOnlySummary,
                                                     std::shared_ptr<Fields::IPropertyFieldWrapper> theme) {
    // False covers two cases, that nothing was delivered and that the celebration was left; a
    // caller who must tell them apart needs Acquire itself.
    co_return co_await Acquire(std::move(data), showOnlySummary, std::move(theme)) ==
        AcquireOutcome::Continue;
}

Task<RedemptionAcquisitionHelper::AcquireOutcome>
RedemptionAcquisitionHelper::Acquire(RedemptionResponseDataPtr data, bool /*showOnlySummary*/,
                                     std::shared_ptr<Fields::IPropertyFieldWrapper> theme) {
    if (!data) {
        co_return AcquireOutcome::NothingDelivered;
    }
    std::optional<std::pair<QString, int>> setTokens;
    if (data->HasSetTokens()) {
        setTokens = std::pair(data->SetTokens->CollectionId, data->SetTokens->CurrencyBank);
    }
    QList<ContainerDataPtr> containers;
    // Records that packs were asked for, not that they opened, so the profile catches up after a
    // failed opening as well.
    const bool hasPacks = data->PackInstanceIds && !data->PackInstanceIds->IsEmpty();
    if (hasPacks) {
        if (const auto opened = co_await Open(data); opened) {
            // Pack containers go in ahead of the loose cards, and the celebration gets them in
            // this order. A failed opening adds nothing and the claim carries on.
            containers.append(*opened);
        }
    }
    if (data->CollectibleInstances && !data->CollectibleInstances->isEmpty()) {
        // A failed fetch leaves the loose cards out; the packs already opened are still delivered.
        if (const ContainerDataPtr loose =
                co_await GetCardInstanceCollectibleContainer(*data->CollectibleInstances)) {
            containers.append(loose);
        }
    }
    const bool hasTrophies = data->Trophies && !data->Trophies->isEmpty();
    // Tickets have no step of their own, like VIP points, but they are delivered all the same.
    if (data->Coins <= 0 && data->Gems <= 0 && data->Xp <= 0 && data->Vip <= 0 && data->Tickets <= 0 &&
        !setTokens && containers.isEmpty() &&
        !RedemptionResponseData::ValidateCustomizationUnlocks(data->CustomizationUnlocks) && !hasTrophies) {
        VELog::LogError("RedemptionAcquisitionHelper.Acquire() No packs or currency came from this "
                        "redemption! redemptionData=" +
                        data->ToString());
        // This return skips the catch-up at the end of the method, so it is done here too.
        if (hasPacks) {
            CatchUpWithOpenedPacks();
        }
        co_return AcquireOutcome::NothingDelivered;
    }

    // One flat list across the containers, for the acquired event; the tracker is fed the same
    // cards in the same pass.
    QList<CollectibleModelPtr> collectibles;
    const auto tracker = std::make_shared<Sets::SetProgressTracker>();
    for (const ContainerDataPtr& container : containers) {
        for (const CollectibleModelPtr& card : container->Collectibles) {
            collectibles.append(card);
            tracker->AddInputElement(card);
        }
    }
    // Not awaited here: the celebration's set-progress summary waits for it.
    tracker->Execute();
    QList<Trophies::TrophyModelPtr> trophies;
    // A missing list is treated as an empty one, and the loop keeps the list that value_or returns
    // alive until it ends.
    for (const Trophies::TrophyInstanceData& instance :
         data->Trophies.value_or(QList<Trophies::TrophyInstanceData>())) {
        trophies.append(std::make_shared<Trophies::TrophyModel>(instance));
    }

    const auto celebration =
        std::make_shared<RedemptionCelebrationData>(containers, data->Coins, data->Gems, data->Xp, data->Vip,
                                                    data->CustomizationUnlocks, tracker, trophies, theme);
    if (setTokens) {
        celebration->SetTokens = QList<SetTokenAmount>{{setTokens->first, setTokens->second}};
    }
    // Stays true when no celebration is installed, so such a claim ends in Continue.
    bool result = true;
    if (RedemptionPorts::PlayCelebration) {
        result = co_await RedemptionPorts::PlayCelebration(celebration);
    }

    // Built after the celebration has been awaited, so listeners hear of the gains only once it is
    // over.
    RedemptionAcquiredEvent acquired;
    acquired.Collectibles = collectibles;
    acquired.Coins = data->Coins;
    acquired.Gems = data->Gems;
    acquired.Tokens = setTokens;
    acquired.CustomizationUnlocks = data->CustomizationUnlocks;
    acquired.CustomizationData = data->UserCustomization;
    acquired.TrophyModels = trophies;
    EventDispatcher& bus = GlobalEventDispatcher::Dispatcher();
    bus.Dispatch(acquired);
    // The same event goes out a second time under the type id of the Collectibles event, to reach
    // listeners registered for that type.
    bus.Dispatch(typeid(Collectibles::RedemptionAcquiredEvent), acquired);
    if (hasPacks) {
        CatchUpWithOpenedPacks();
    }

    Track(*data);
    // LeftCelebration still means the rewards were delivered: the events, the catch-up and the
    // tracking above have run either way.
    co_return result ? AcquireOutcome::Continue : AcquireOutcome::LeftCelebration;
}

// Coins and gems are reported as currency given, while set tokens, XP and VIP points each have an
// event of their own.
void RedemptionAcquisitionHelper::Track(const RedemptionResponseData& data) {
    if (data.Coins >= 1) {
        AnalyticsManager::CurrencyGiven("coins", data.Coins);
    }
    if (data.Gems >= 1) {
        AnalyticsManager::CurrencyGiven("gems", data.Gems);
    }
    if (data.HasSetTokens()) {
        AnalyticsManager::TrackEventMetadata("progressions.set_tokens_gained",
                                             {{"set_id", data.SetTokens->CollectionId},
                                              {"tokens", QString::number(data.SetTokens->CurrencyBank)}});
        AnalyticsManager::TrackEvent("progressions.set_tokens_gained");
    }
    TrackGain("progressions.xp_gained", "xp", data.Xp);
    TrackGain("progressions.vip_gained", "vip", data.Vip);
}

// Gives nullopt when the opening failed, and otherwise one container for each pack in the reply.
// The response is taken by value so that the coroutine holds its own pointer while it is
// suspended.
Task<std::optional<QList<ContainerDataPtr>>>
RedemptionAcquisitionHelper::Open(RedemptionResponseDataPtr data) {
    QList<ContainerDataPtr> containers;
    LoadingGuard overlay = LoadingManager::ShowFullScreenLoadingScreen();
    const OpeningService::OpeningRequest request{
        .packInstanceIds = data->PackInstanceIds ? data->PackInstanceIds->Keys() : QStringList()};
    OpeningService::OpeningResponsePtr response;
    try {
        response = co_await OpeningService::Instance()->OpenAsync(request);
    } catch (const OperationCancelled&) {
        // Passed on rather than turned into nullopt, which Acquire would take for a failed opening
        // and go on to celebrate the rest of the claim.
        throw;
    } catch (const std::exception& error) {
        VELog::LogError(QString("Exception while opening redemption response! e=") + error.what());
        co_return std::nullopt;
    }
    overlay.Hide();
    if (!response || !response->packsResponse) {
        VELog::LogError("Failed to open redemption response!");
        co_return std::nullopt;
    }
    const Packs::PacksService::OpenPacksResponse& opened = *response->packsResponse;
    const QString owner = CurrentProfileId();
    for (const Packs::PacksService::OpenPacksResponseInstanceData& pack : opened.OpenPacksInstanceData) {
        QList<std::shared_ptr<Collectibles::UnopenableCollectibleDefinitionDTO>> records;
        for (const Collectibles::CollectibleInstanceModel& card : pack.CollectibleInstances) {
            // Cards that came without a definition record are left out, since the models are built
            // from those records.
            if (card.collectibleDefinitionDto) {
                records.append(card.collectibleDefinitionDto);
            }
        }
        const QList<CollectibleModelPtr> cards =
            CollectibleManager::CreateCollectibleModelsFromData(records, owner);
        const QString packId = pack.PackInstance.PackId;
        if (const Packs::PackDefinitionModel* definition = opened.PackDefinitions.Find(packId)) {
            containers.append(std::make_shared<ContainerRedemptionSequenceData>(
                cards, definition->Container, definition->PackOpeningImage, definition->Material));
        } else {
            // A pack whose definition is missing still gets a container, so its cards reach the
            // celebration and the acquired event, only without the pack's art.
            VELog::LogError(Format(
                "RedemptionAcquisitionHelper.Acquire() Unable to find pack definition for {0}!!", packId));
            containers.append(std::make_shared<ContainerRedemptionSequenceData>(cards, "", "", ""));
        }
    }
    co_return containers;
}

Task<ContainerDataPtr> RedemptionAcquisitionHelper::GetCardInstanceCollectibleContainer(
    QList<Collectibles::CollectibleInstanceModel> instances) {
    QStringList ids;
    for (const Collectibles::CollectibleInstanceModel& instance : instances) {
        // Ids are kept in the claim's order and repeated for repeated cards; the matching loop
        // below relies on both.
        ids.append(instance.CollectibleDefinitionId);
    }
    const auto cards = CollectibleManager::Instance();
    if (!cards) {
        co_return nullptr;
    }
    LoadingGuard overlay = LoadingManager::ShowFullScreenLoadingScreen();
    std::optional<CollectibleManager::CardPage> page;
    try {
        page = co_await cards->GetCollectiblesByIdAndProfileAsync(ids, CurrentProfileId());
    } catch (const OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        // Only logged here: `page` stays unset, so the check below handles a thrown error and a
        // page marked as failed alike.
        VELog::LogError(
            QString("RedemptionAcquisitionHelper.Acquire() The claim's cards could not be fetched: ") +
            error.what());
    }
    overlay.Hide();
    if (!page || page->Failed) {
        VELog::LogError("RedemptionAcquisitionHelper.Acquire() Unable to fetch the claim's cards, ids=" +
                        ids.join(","));
        co_return nullptr;
    }
    QList<CollectibleModelPtr> collectibles;
    // Rebuilds the claim's order and its duplicates from the page. For ids A, B, A and a page
    // holding B and A once each, the result is A, B, A. An id that the page lacks is skipped.
    for (const QString& id : ids) {
        for (const CollectibleModelPtr& card : page->Cards) {
            if (card && card->Id() == id) {
                collectibles.append(card);
            }
        }
    }
    if (collectibles.isEmpty()) {
        // Null instead of an empty container, because Acquire counts any container as something
        // delivered and would celebrate a claim without cards.
        co_return nullptr;
    }
    co_return std::make_shared<ContainerRedemptionSequenceData>(
        collectibles, ContainerRedemptionSequenceData::NoContainer, QString(), QString());
}

} // namespace Vexlin::Redemption
