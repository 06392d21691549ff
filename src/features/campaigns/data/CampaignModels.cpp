/*
 * Turns the campaign service's records into models that screens can read without handling missing
 * data themselves. Building runs top down: a journey builds its tiers, a tier its objectives, an
 * objective its requirements, and each step pairs a definition with the user's instance by id.
 * Status words go through static tables, and the models keep shared pointers to the records, so
 * getters read from them later. A journey derives its current tier from the order and status of
 * its tiers, and must derive it again when a tier is replaced. The top model builds the campaigns
 * before the journeys, because journeys are then linked to them by campaign id.
 */
#include "features/campaigns/data/CampaignModels.h"

#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"

namespace Vexlin::Campaigns {
namespace {

// The match is exact and case-sensitive: "live" is found, "Live" is not. Unknown text gives
// nullopt instead of a default, so each caller decides whether to keep the absence or pick a
// fallback.
template <class TEnum>
std::optional<TEnum> Lookup(const QHash<QString, TEnum>& table, const QString& text) {
    const auto found = table.constFind(text);
    return found == table.constEnd() ? std::nullopt : std::optional<TEnum>(*found);
}

// Copies the record into an object of its own. A child model can then outlive the parent record
// whose list the element came from, which a pointer into that list would not allow.
template <class T>
std::shared_ptr<const T> Share(const T& record) {
    return std::make_shared<const T>(record);
}

} // namespace

// --- CampaignModel ---

CampaignModel::CampaignModel(std::shared_ptr<const CampaignDTO> campaignDto)
    : campaignDTO(std::move(campaignDto)) {
    // Without a record the status stays absent and both times keep their default values; the
    // getters check for the null record again.
    if (!campaignDTO) {
        return;
    }
    // No fallback here: an unknown word leaves the status absent, whereas TierModel and
    // JourneyModel replace one with a default.
    status = Lookup(CampaignStatusLookup(), campaignDTO->Status);
    startAt = DateTime::ParseOrMin(campaignDTO->StartTime);
    endsAt = DateTime::ParseOrMin(campaignDTO->EndAt);
}

const QHash<QString, CampaignStatus>& CampaignModel::CampaignStatusLookup() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The other lookup tables work the same way.
    static const QHash<QString, CampaignStatus> table{{"coming_soon", CampaignStatus::ComingSoon},
                                                      {"expired", CampaignStatus::Expired},
                                                      {"live", CampaignStatus::Live},
                                                      {"completed", CampaignStatus::Completed}};
    return table;
}

// The pointer is borrowed from campaignDTO and is valid only while that record lives. Null covers
// both a missing record and a campaign that was not joined, so callers need one check.
const JourneyOverviewDTO* CampaignModel::JoinedJourney() const {
    return campaignDTO ? campaignDTO->JourneyOverviewDto.get() : nullptr;
}

QString CampaignModel::JoinedJourneyId() const {
    return JoinedJourney() ? JoinedJourney()->JourneyId : QString();
}

// Shares JourneyModel's table but not its fallback: an unknown word gives nullopt here, while
// JourneyModel::Status becomes InProgress. Nullopt can therefore mean either not joined or not
// recognised.
std::optional<JourneyStatus> CampaignModel::JoinedJourneyStatus() const {
    if (!JoinedJourney()) {
        return std::nullopt;
    }
    return Lookup(JourneyModel::JourneyStatusLookup(), JoinedJourney()->Status);
}

bool CampaignModel::HasFeed() const {
    return JoinedJourney() && JoinedJourney()->HasFeed;
}

bool CampaignModel::IsClaimable() const {
    return JoinedJourney() && JoinedJourney()->IsClaimable;
}

// Absent counts differ from zero counts: a joined journey with none of 5 tiers done gives {0, 5},
// and a campaign that was not joined gives two empty optionals.
std::pair<std::optional<int>, std::optional<int>> CampaignModel::JourneyProgress() const {
    if (!JoinedJourney()) {
        return {};
    }
    return {JoinedJourney()->CompletedTierCount, JoinedJourney()->TotalTierCount};
}

// --- CampaignJoinModel ---

CampaignJoinModel::CampaignJoinModel(std::shared_ptr<const CampaignJoinDTO> data)
    : CampaignModel(data), campaignJoinDTO(std::move(data)) {}

// Null covers a missing record, an absent list and an empty list, which keeps first() from being
// called on an empty list. The pointer leads into the list held by campaignJoinDTO, so it must not
// be kept longer than that record.
const JourneyJoinDTO* CampaignJoinModel::FirstJourney() const {
    if (!campaignJoinDTO || !campaignJoinDTO->JourneyJoinData ||
        campaignJoinDTO->JourneyJoinData->isEmpty()) {
        return nullptr;
    }
    return &campaignJoinDTO->JourneyJoinData->first();
}

bool CampaignJoinModel::HasJourneys() const {
    return FirstJourney() != nullptr;
}

QString CampaignJoinModel::JourneyToJoinId() const {
    return FirstJourney() ? FirstJourney()->JourneyId : QStringLiteral("");
}

QString CampaignJoinModel::JourneyDescriptionText() const {
    return FirstJourney() ? FirstJourney()->Description : QStringLiteral("");
}

QString CampaignJoinModel::JourneyImageURL() const {
    return FirstJourney() ? FirstJourney()->ImageURL : QStringLiteral("");
}

// Nullopt can mean that no journey is offered or that the first one carries no links;
// HasJourneys() tells the two apart.
std::optional<QStringList> CampaignJoinModel::JourneyAggregateLinks() const {
    return FirstJourney() ? FirstJourney()->Deeplinks : std::nullopt;
}

Redemption::RedeemableDataPtr CampaignJoinModel::JourneyAggregateRedeemables() const {
    return FirstJourney() ? FirstJourney()->RedeemableData : nullptr;
}

// --- RequirementModel ---

RequirementModel::RequirementModel(std::shared_ptr<const RequirementDTO> definition,
                                   std::shared_ptr<const RequirementInstanceDTO> instance)
    : definitionData(std::move(definition)), instanceData(std::move(instance)) {
    // With no definition both kinds stay absent, and they also do so for unknown words.
    // GenericRequirementText() is then empty and Deeplink() uses its fallback route.
    if (definitionData) {
        CounterType = Lookup(RequirementCounterTypeMap(), definitionData->CounterType);
        TrackedType = ConvertToRequirementType(definitionData->TrackedType);
    }
}

const QHash<QString, RequirementModel::RequirementCounterType>&
RequirementModel::RequirementCounterTypeMap() {
    static const QHash<QString, RequirementCounterType> table{
        {"specific_counter", RequirementCounterType::Specific},
        {"generic_counter", RequirementCounterType::Generic}};
    return table;
}

const QHash<QString, RequirementModel::RequirementType>& RequirementModel::RequirementTrackTypeMap() {
    // Crafting has no wire word; the server's words for contests and improvements are as they stand.
    static const QHash<QString, RequirementType> table{{"arcade", RequirementType::Arcade},
                                                       {"trade_sent", RequirementType::TradeSent},
                                                       {"trade_accepted", RequirementType::TradeAccepted},
                                                       {"collectible", RequirementType::Collectible},
                                                       {"pack", RequirementType::Pack},
                                                       {"mystery_box", RequirementType::MysteryBox},
                                                       {"product", RequirementType::Product},
                                                       {"trophy", RequirementType::Trophy},
                                                       {"contest", RequirementType::Contests},
                                                       {"parallel", RequirementType::CraftingImprovements},
                                                       {"fusion_upgrade", RequirementType::Upgrade},
                                                       {"fusion_burn", RequirementType::Burn},
                                                       {"set_token_earned", RequirementType::SetTokens}};
    return table;
}

// Trophy and SetTokens have no route here, so Deeplink() returns an empty string for them. That
// differs from an absent kind, which Deeplink() treats as Arcade.
const QHash<RequirementModel::RequirementType, QString>& RequirementModel::RequirementDeeplinkMap() {
    static const QHash<RequirementType, QString> table{
        {RequirementType::Arcade, "wheel"},        {RequirementType::TradeSent, "trade"},
        {RequirementType::TradeAccepted, "trade"}, {RequirementType::Collectible, "store"},
        {RequirementType::Pack, "store"},          {RequirementType::MysteryBox, "home"},
        {RequirementType::Product, "product"},     {RequirementType::Crafting, "fusion"},
        {RequirementType::Contests, "contests"},   {RequirementType::CraftingImprovements, "crafting2"},
        {RequirementType::Upgrade, "upgrades"},    {RequirementType::Burn, "upgrades"}};
    return table;
}

std::optional<RequirementModel::RequirementType>
RequirementModel::ConvertToRequirementType(const QString& requirementType) {
    return Lookup(RequirementTrackTypeMap(), requirementType);
}

// Picks a translation key by kind, lets the localization choose the plural form for the count,
// then fills in the number. For Pack and 3 it asks for the GENERIC_REQUIREMENT_PACK_PLURAL text
// with count 3 and puts "3" in place of "{0}".
QString RequirementModel::BuildGenericRequirementText(std::optional<RequirementType> requirementType,
                                                      int requiredCount) {
    static const QHash<RequirementType, QString> keys{
        {RequirementType::Arcade, "Campaigns/GENERIC_REQUIREMENT_ARCADE_PLURAL"},
        {RequirementType::TradeSent, "Campaigns/GENERIC_REQUIREMENT_TRADE_SEND_PLURAL"},
        {RequirementType::TradeAccepted, "Campaigns/GENERIC_REQUIREMENT_TRADE_ACCEPT_PLURAL"},
        {RequirementType::Collectible, "Campaigns/GENERIC_REQUIREMENT_COLLECTIBLE_PLURAL"},
        {RequirementType::Pack, "Campaigns/GENERIC_REQUIREMENT_PACK_PLURAL"},
        {RequirementType::MysteryBox, "Campaigns/GENERIC_REQUIREMENT_MYSTERY_BOX_PLURAL"},
        {RequirementType::Product, "Campaigns/GENERIC_REQUIREMENT_STORE_ITEM_PURCHASE_PLURAL"},
        {RequirementType::Crafting, "Campaigns/GENERIC_REQUIREMENT_CRAFT_PLURAL"},
        {RequirementType::Trophy, "Campaigns/GENERIC_REQUIREMENT_TROPHY_PLURAL"},
        {RequirementType::Contests, "Campaigns/GENERIC_REQUIREMENT_CONTESTS_PLURAL"},
        {RequirementType::CraftingImprovements, "Campaigns/GENERIC_REQUIREMENT_CRAFT_PLURAL"},
        {RequirementType::Upgrade, "Campaigns/GENERIC_REQUIREMENT_UPGRADE_PLURAL"},
        {RequirementType::Burn, "Campaigns/GENERIC_REQUIREMENT_BURN_PLURAL"},
        {RequirementType::SetTokens, "Campaigns/GENERIC_REQUIREMENT_SET_TOKENS_PLURAL"}};
    if (!requirementType) {
        return {};
    }
    // The table has a key for all the kinds in the enum, so this check matters for a kind added
    // later without one: it yields empty text instead of dereferencing the end iterator.
    const auto key = keys.constFind(*requirementType);
    if (key == keys.constEnd()) {
        return {};
    }
    // Digits without grouping, whatever the language.
    return I2Loc::GetPlural(*key, requiredCount).replace("{0}", QString::number(requiredCount));
}

// A word that the table does not know becomes an absent kind, so the result is empty text, not an
// error.
QString RequirementModel::BuildGenericRequirementText(const QString& requirementType, int requiredCount) {
    return BuildGenericRequirementText(ConvertToRequirementType(requirementType), requiredCount);
}

// A missing definition and an explicit null count both read as 0, so the sums in
// ObjectiveProgress() need no checks of their own.
int RequirementModel::RequiredCount() const {
    return definitionData ? definitionData->RequiredCount.value_or(0) : 0;
}

// Nullopt means the user has no instance of this requirement, which is distinct from an instance
// that is not claimable. ObjectiveModel::Claimable() folds both cases into false.
std::optional<bool> RequirementModel::Claimable() const {
    return instanceData ? std::optional<bool>(instanceData->Claimable) : std::nullopt;
}

QStringList RequirementModel::TrackedIds() const {
    return definitionData ? definitionData->TrackedIds.value_or(QStringList()) : QStringList();
}

Redemption::RedeemableDataPtr RequirementModel::RedeemableData() const {
    return definitionData ? definitionData->RedeemableData : nullptr;
}

QString RequirementModel::Deeplink() const {
    return RequirementDeeplinkMap().value(TrackedType.value_or(RequirementType::Arcade));
}

// --- ObjectiveModel ---

ObjectiveModel::ObjectiveModel(std::shared_ptr<const ObjectiveDefinitionDTO> definition,
                               std::shared_ptr<const ObjectiveInstanceDTO> instance)
    : definitionData(std::move(definition)), instanceData(std::move(instance)) {
    // The definition drives the build: without it Requirements and Deeplinks stay absent, even if
    // an instance was passed.
    if (!definitionData) {
        return;
    }
    if (definitionData->RequirementsData) {
        // Created before the loop so that an empty "requirements" list gives a present, empty list
        // and stays distinct from an absent one.
        Requirements.emplace();
        for (const RequirementDTO& requirement : *definitionData->RequirementsData) {
            // Stays null when the user has no instance for this requirement; the model then
            // reports a completed count of 0 and an absent claimable state.
            std::shared_ptr<const RequirementInstanceDTO> match;
            if (instanceData && instanceData->RequirementInstances) {
                for (const RequirementInstanceDTO& candidate : *instanceData->RequirementInstances) {
                    // Instances point at definitions by id, so the two lists need not have the
                    // same order or length. The first match wins, and an instance without a
                    // definition is dropped.
                    if (candidate.DefinitionId == requirement.Id) {
                        match = Share(candidate);
                        break;
                    }
                }
            }
            Requirements->append(std::make_shared<RequirementModel>(Share(requirement), match));
        }
    }
    const auto& links = definitionData->ObjectiveDeeplinks;
    // Interaction links are added only when the "deeplinks" list is present. With "interactions"
    // alone, Deeplinks stays absent, although InteractionLinks() still returns them.
    if (links && links->Deeplinks) {
        Deeplinks.emplace();
        for (const DeeplinkDTO& link : *links->Deeplinks) {
            Deeplinks->append(DeeplinkModel(Share(link)));
        }
        // Interaction links follow the full deeplinks, so 2 deeplinks and 3 interactions give 5
        // entries with the interactions last.
        for (const QString& address : links->InteractionLinks.value_or(QStringList())) {
            Deeplinks->append(DeeplinkModel(address));
        }
    }
}

// Adds up counts across requirements, so a surplus in one can hide a gap in another: 5 of 4 and 2
// of 3 give 7 of 7. Equal totals therefore do not prove that each requirement is met. Absent
// requirements give 0 of 0.
Progress ObjectiveModel::ObjectiveProgress() const {
    Progress progress;
    for (const RequirementModelPtr& requirement : Requirements.value_or(QList<RequirementModelPtr>())) {
        progress.completed += requirement->CompletedCount();
        progress.required += requirement->RequiredCount();
    }
    return progress;
}

Redemption::RedeemableDataPtr ObjectiveModel::RedeemableData() const {
    return definitionData ? definitionData->RedeemableData : nullptr;
}

// Nullopt stands for a missing definition, missing links or links without "products"; a present
// but empty list is passed on as empty.
std::optional<QStringList> ObjectiveModel::ProudctLinks() const {
    if (!definitionData || !definitionData->ObjectiveDeeplinks) {
        return std::nullopt;
    }
    return definitionData->ObjectiveDeeplinks->ProductLinks;
}

std::optional<QStringList> ObjectiveModel::InteractionLinks() const {
    if (!definitionData || !definitionData->ObjectiveDeeplinks) {
        return std::nullopt;
    }
    return definitionData->ObjectiveDeeplinks->InteractionLinks;
}

// --- TierModel ---

TierModel::TierModel(std::shared_ptr<const TierDefinitionDTO> definition,
                     std::shared_ptr<const TierInstanceDTO> instance)
    : definitionDto(std::move(definition)), instanceDto(std::move(instance)) {
    if (definitionDto && definitionDto->Objectives) {
        Objectives.emplace();
        // The same pairing as in ObjectiveModel, one level up: definitions set the order, and an
        // objective without an instance gets a null one.
        for (const ObjectiveDefinitionDTO& objective : *definitionDto->Objectives) {
            std::shared_ptr<const ObjectiveInstanceDTO> match;
            if (instanceDto && instanceDto->ObjectiveInstances) {
                for (const ObjectiveInstanceDTO& candidate : *instanceDto->ObjectiveInstances) {
                    if (candidate.ObjectiveDefinitionId == objective.ObjectiveId) {
                        match = Share(candidate);
                        break;
                    }
                }
            }
            Objectives->append(std::make_shared<ObjectiveModel>(Share(objective), match));
        }
    }
    if (definitionDto) {
        // An unknown or missing word counts as GeneralCriteria.
        CompletionType = Lookup(TierCompletionTypeLookup(), definitionDto->CompletionType)
                             .value_or(TierCompletionType::GeneralCriteria);
    }
    if (instanceDto) {
        // An unknown word falls back to Locked, the same status a tier has without an instance.
        // This matters to JourneyModel, whose search for the current tier stops at the first
        // Locked tier.
        Status = Lookup(TierStatusLookup(), instanceDto->Status).value_or(TierStatus::Locked);
        if (!instanceDto->ExpireAt.isEmpty()) {
            IndividualExpireTime = DateTime::ParseOrMin(instanceDto->ExpireAt);
        }
        // Reads the instances directly, not the models built above, so a claimable instance counts
        // even when no definition matches it.
        for (const ObjectiveInstanceDTO& objective :
             instanceDto->ObjectiveInstances.value_or(QList<ObjectiveInstanceDTO>())) {
            HasClaimableObjective = HasClaimableObjective || objective.Claimable;
        }
    }
    for (const ObjectiveModelPtr& objective : Objectives.value_or(QList<ObjectiveModelPtr>())) {
        if (objective->IsNegative()) {
            HasNegativeCriteria = true;
            // Keeps the first negative objective in definition order; later ones leave it
            // unchanged.
            if (!NegativeCriteriaObjective) {
                NegativeCriteriaObjective = objective;
            }
        }
    }
    // A negative objective does not count as a second one: one plain objective (1 == 1) or a plain
    // and a negative one (2 == 2) is single, while a lone negative one (1 == 2) is not. This must
    // follow the loop above, which sets HasNegativeCriteria.
    IsSingleObjective = ObjectiveCount() > 0 && ObjectiveCount() == (HasNegativeCriteria ? 2 : 1);
}

const QHash<QString, TierStatus>& TierModel::TierStatusLookup() {
    static const QHash<QString, TierStatus> table{{"claimed", TierStatus::Claimed},
                                                  {"in_progress", TierStatus::InProgress},
                                                  {"locked", TierStatus::Locked},
                                                  {"incomplete", TierStatus::Incomplete},
                                                  {"failed", TierStatus::Failed}};
    return table;
}

const QHash<QString, TierCompletionType>& TierModel::TierCompletionTypeLookup() {
    static const QHash<QString, TierCompletionType> table{
        {"general_criteria", TierCompletionType::GeneralCriteria},
        {"expiration", TierCompletionType::Expiration}};
    return table;
}

QString TierModel::RequirementDescription() const {
    return definitionDto ? definitionDto->RequirementDescription : QString();
}

// Sums the objectives' own sums, so 1 of 2 and 3 of 5 give 4 of 7. As there, nothing is capped,
// and absent objectives give 0 of 0.
Progress TierModel::TierProgress() const {
    Progress progress;
    for (const ObjectiveModelPtr& objective : Objectives.value_or(QList<ObjectiveModelPtr>())) {
        const Progress part = objective->ObjectiveProgress();
        progress.completed += part.completed;
        progress.required += part.required;
    }
    return progress;
}

Redemption::RedeemableDataPtr TierModel::RedeemableData() const {
    return definitionDto ? definitionDto->RedeemableData : nullptr;
}

// --- JourneyModel ---

JourneyModel::JourneyModel(std::shared_ptr<const JourneyOverviewDTO> record) : data(std::move(record)) {
    if (!data) {
        return;
    }
    const JourneyDTO* journey = data->JourneyData.get();
    if (journey && journey->TierDefinitions) {
        // Tiers and journeyDeeplinks are created together, so after construction either both are
        // present or both are absent.
        Tiers.emplace();
        journeyDeeplinks.emplace();
        for (const TierDefinitionDTO& tier : *journey->TierDefinitions) {
            // The user's instance travels inside the tier definition, so no matching by id is
            // needed here. It may be null, which leaves the tier Locked.
            const auto model = std::make_shared<TierModel>(Share(tier), tier.TierInstance);
            HasNegativeCriteria = HasNegativeCriteria || model->HasNegativeCriteria;
            for (const ObjectiveModelPtr& objective :
                 model->Objectives.value_or(QList<ObjectiveModelPtr>())) {
                // Flattens the links in tier order, then objective order; an objective without a
                // link list adds nothing.
                if (objective->Deeplinks) {
                    journeyDeeplinks->append(*objective->Deeplinks);
                }
            }
            Tiers->append(model);
        }
    }
    Status = Lookup(JourneyStatusLookup(), data->Status).value_or(JourneyStatus::InProgress);
    if (journey && journey->CampaignData) {
        // The namespace is needed because the member named CampaignModel hides the class of that
        // name inside JourneyModel.
        CampaignModel = std::make_shared<Campaigns::CampaignModel>(journey->CampaignData);
    }
    // Must come after the tiers are built, since it reads their list and statuses.
    UpdateInProgressTier();
}

const QHash<QString, JourneyStatus>& JourneyModel::JourneyStatusLookup() {
    static const QHash<QString, JourneyStatus> table{{"in_progress", JourneyStatus::InProgress},
                                                     {"complete", JourneyStatus::Complete},
                                                     {"incomplete", JourneyStatus::InComplete},
                                                     {"failed", JourneyStatus::Failed}};
    return table;
}

// Needs a repeatable journey with at least one completed tier. 3 of 3 is restartable whatever the
// current tier is; 1 of 3 is restartable only if the current tier has failed; 0 of 3 is not, even
// after a failure. The counts come from the record, not from the Tiers list.
bool JourneyModel::JourneyRestartable() const {
    if (!data || !data->Repeatable || data->CompletedTierCount == 0 || data->TotalTierCount == 0) {
        return false;
    }
    if (data->CompletedTierCount == data->TotalTierCount) {
        return true;
    }
    return InProgressTier && InProgressTier->Status == TierStatus::Failed;
}

bool JourneyModel::IsCompleted() const {
    // Checked first because a repeatable journey with all its tiers done can start again and so
    // does not count as completed, even when its status is Complete.
    if (JourneyRestartable()) {
        return false;
    }
    if (Status == JourneyStatus::Complete) {
        return true;
    }
    // Compares the tiers actually built with the record's counter, so a journey whose status is
    // still InProgress counts as completed once 3 of its 3 tiers are done.
    return TierCount() == CompletedTierCount();
}

QString JourneyModel::CampaignId() const {
    const JourneyDTO* journey = data ? data->JourneyData.get() : nullptr;
    if (!journey) {
        return {};
    }
    // Tests for null, not for empty: an id sent as empty text is returned as it is and does not
    // fall through to the nested campaign.
    if (!journey->CampaignId.isNull()) {
        return journey->CampaignId;
    }
    return journey->CampaignData ? journey->CampaignData->CampaignId : QString();
}

// Compares pointers, not ids, so a model that UpdateTierModel() has replaced gives -1, as does a
// journey without tiers.
int JourneyModel::IndexOf(const TierModelPtr& tier) const {
    return Tiers ? static_cast<int>(Tiers->indexOf(tier)) : -1;
}

// The current tier is the last one before the first Locked tier. Claimed, InProgress, Locked gives
// the second; three Claimed tiers give the third. The list order matters, because tiers after the
// first Locked one are not looked at.
void JourneyModel::UpdateInProgressTier() {
    InProgressTier = nullptr;
    if (!Tiers || Tiers->isEmpty()) {
        return;
    }
    for (const TierModelPtr& tier : *Tiers) {
        if (tier->Status == TierStatus::Locked) {
            break;
        }
        InProgressTier = tier;
    }
    // Reached with null when the very first tier is Locked. Falling back to it means that a
    // journey with tiers has a current tier.
    if (!InProgressTier) {
        InProgressTier = Tiers->first();
    }
}

// Swaps in a fresh model for the tier with the same instance id, for example after the user's
// state has changed. The match is by id because the new model is a different object.
void JourneyModel::UpdateTierModel(const TierModelPtr& newTierModel) {
    if (!newTierModel) {
        return;
    }
    if (Tiers) {
        // The reference is needed: assigning to a copy would leave the list unchanged.
        for (TierModelPtr& tier : *Tiers) {
            if (tier->InstanceId() == newTierModel->InstanceId()) {
                tier = newTierModel;
                // Without this InProgressTier could still point at the replaced model, and the new
                // status may also move the current tier forward or back.
                UpdateInProgressTier();
                return;
            }
        }
    }
    // Reached when there are no tiers or none has this instance id; the journey is left as it was.
    VELog::LogError("Problem updating tier model " + newTierModel->Title());
}

// --- CampaignPCMModel ---

CampaignPCMModel::CampaignPCMModel(std::shared_ptr<const CampaignPCMDTO> data) {
    if (!data) {
        return;
    }
    // Campaigns come first because the journey loop below searches this list.
    for (const CampaignJoinDTO& campaign : data->PCMCampaignData.value_or(QList<CampaignJoinDTO>())) {
        campaigns.append(std::make_shared<CampaignJoinModel>(Share(campaign)));
    }
    for (const JourneyOverviewDTO& journey :
         data->PCMJoinedJourneyData.value_or(QList<JourneyOverviewDTO>())) {
        const auto model = std::make_shared<JourneyModel>(Share(journey));
        for (const CampaignJoinModelPtr& campaign : campaigns) {
            if (campaign->CampaignId() == model->CampaignId()) {
                // Replaces the campaign model that the journey built from its own record, so that
                // the journey and the campaigns list share one object. Without a match the journey
                // keeps its own, which may be null.
                model->CampaignModel = campaign;
                break;
            }
        }
        journeys.append(model);
    }
}

} // namespace Vexlin::Campaigns
