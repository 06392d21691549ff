#pragma once

#include "engine/records/Record.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <stdexcept>

namespace Vexlin::Collectibles {

/// The base of the binder's records that carry their own id.
struct BaseDTO {
    RECORD(BaseDTO);
    FIELD(QString, Id, "id");

    /// The records by id, in list order. A repeated id throws std::invalid_argument: a table that silently
    /// kept one of two records would show the wrong one.
    template <class T>
    static StringMap<T> DataArrayToDict(const std::optional<QList<T>>& list) {
        StringMap<T> byId;
        for (const T& record : list.value_or(QList<T>{})) {
            if (!byId.TryAdd(record.Id, record)) {
                throw std::invalid_argument(("Repeated id " + record.Id).toStdString());
            }
        }
        return byId;
    }
};

/// The values of a card's "availability".
struct AvailabilityState {
    static constexpr auto ForSale = "for_sale";
    static constexpr auto SoldOut = "sold_out";
    static constexpr auto ComingSoon = "coming_soon";
};

/// A picture of an effect: its base name and, for some, a second one.
struct VfxImage {
    RECORD(VfxImage);
    FIELD(QString, primary);
    FIELD(QString, primary_t);
};

struct VfxColor {
    RECORD(VfxColor);
    FIELD(QString, primary);
};

/// One effect on one channel of a card.
struct VfxData {
    RECORD(VfxData);
    FIELD(QString, id);
    FIELD(std::optional<VfxImage>, mask);
    FIELD(std::optional<ValueMap>, options);
};

/// The effects that a card plays on one channel.
struct VfxChannelDTO {
    RECORD(VfxChannelDTO);
    FIELD(int, channel);
    FIELD(std::optional<QList<VfxData>>, vfx_data);
};

/// An effect that the binder context defines once for every card that names it.
struct CollectibleVfxDefinitionDTO {
    RECORD(CollectibleVfxDefinitionDTO);
    FIELD(QString, id);
    FIELD(QString, Template, "template");
    FIELD(std::optional<VfxColor>, vfx_color);
    FIELD(std::optional<VfxImage>, image_sampler);
    FIELD(float, intensity);
    FIELD(std::optional<ValueMap>, options);
};

/// The texts of a card.
struct DetailsDTO : BaseDTO {
    RECORD(DetailsDTO, BaseDTO);
    FIELD(QString, English, "english", "");
    FIELD(QString, German, "german", "");
    FIELD(QString, Spanish, "spanish", "");
    FIELD(QString, VideoTitle, "video_title", "");
    FIELD(QString, VideoDescription, "video_desc", "");
    FIELD(QString, WeightClass, "weight_class", "");
};

/// A named design value of a card ("border_template_key", "primary_text_color"...).
struct CustomizationData {
    RECORD(CustomizationData);
    FIELD(QString, Name, "customization_name");
    FIELD(QString, Value, "customization_value");
};

/// One upgrade layer of a card.
struct LayerData {
    RECORD(LayerData);
    FIELD(int, Depth, "depth");
    FIELD(QString, LayerDefinitionId, "layer_definition_id");
    FIELD(std::optional<int>, Level, "level");
    /// The thousands digit is the rarity index.
    FIELD(std::optional<int>, Rarity, "rarity");
};

struct OptionsDTO : BaseDTO {
    RECORD(OptionsDTO, BaseDTO);
    FIELD(QString, Identifier, "identifier");
    FIELD(QString, ExternalKey, "external_key");
    FIELD(std::shared_ptr<DetailsDTO>, Details, "details");
    FIELD(std::optional<QList<CustomizationData>>, Customizations, "customizations");
    FIELD(bool, IsAward, "is_award");
    FIELD(bool, Meldable, "meldable");
    FIELD(bool, HideCount, "hide_count");
    FIELD(bool, InverseNameColor, "inverse_name");
    FIELD(std::optional<QList<VfxChannelDTO>>, VfxChannels, "vfx_channels");
    /// In the server's order; the first is the base card.
    FIELD(std::optional<StringMap<LayerData>>, Layers, "layers");
};

/// The link of a card to its upgradeable set.
struct UpgradeAssociation {
    RECORD(UpgradeAssociation);
    FIELD(QString, SetId, "set_id");
    FIELD(QString, VariantId, "variant_id");
    FIELD(int, TokenBurnValue, "token_burn_value");
    FIELD(int, TokenUpgradeCost, "token_upgrade_cost");
    /// 1 is the base card.
    FIELD(int, Level, "level");
    FIELD(bool, IsFinal, "is_final");
    FIELD(bool, IsStreak, "trait_streak");
    /// Absent for a card whose layers go by its level; present, even empty, for one that names its own.
    FIELD(std::optional<QStringList>, LayerCombination, "layer_combination");
};

struct CollectibleSetDTO {
    RECORD(CollectibleSetDTO);
    FIELD(QString, SetName, "set_name");
    FIELD(QString, SetId, "set_id");
    FIELD(QString, WaveName, "wave_name");
    FIELD(QString, WaveId, "wave_id");
    FIELD(QString, VariantName, "variant_name");
    FIELD(QString, VariantId, "variant_id");
};

/// One recent game of a card's player.
struct GamesDTO {
    RECORD(GamesDTO);
    FIELD(QString, Id, "game_key");
    /// In UTC.
    FIELD(QString, GameTime, "game_at");
    FIELD(QString, Status, "status");
    FIELD(QString, HomeTeamName, "home");
    FIELD(int, HomeTeamScore, "home_score");
    FIELD(QString, AwayTeamName, "away");
    FIELD(int, AwayTeamScore, "away_score");
    FIELD(float, GamePoints, "game_points");
    /// By rubric kind, then by stat name: how often it happened.
    FIELD(std::optional<StringMap<std::optional<StringMap<float>>>>, Stats, "stats");
};

struct ScoresDTO : BaseDTO {
    RECORD(ScoresDTO, BaseDTO);
    FIELD(bool, IsScoring, "is_scoring");
    FIELD(bool, PlayingNow, "playing_now");
    FIELD(float, Boost, "boost");
    FIELD(std::optional<float>, BoostBonus, "boost_bonus");
    FIELD(QString, BoostBonusStart, "boost_bonus_start");
    FIELD(QString, BoostBonusEnd, "boost_bonus_end");
    FIELD(QString, HeatIndexTier, "heat_index_tier");
    FIELD(int, Points, "points");
    FIELD(float, AverageGamePoints, "avg_game_points");
    FIELD(int, Ranking, "ranking");
    FIELD(int, AverageGameRanking, "avg_game_ranking");
    FIELD(std::optional<QList<GamesDTO>>, Games, "games");
};

/// What every kind of collectible definition has.
struct CollectibleDefinitionDTO : BaseDTO {
    RECORD(CollectibleDefinitionDTO, BaseDTO);
    FIELD(QString, MongoId, "mongo_id");
    FIELD(QString, InternalName, "internal_name");
    FIELD(QString, PrimaryName, "primary_name");
    FIELD(QString, SecondaryName, "secondary_name");
    FIELD(int, Year, "year");
    FIELD(QString, Image, "image", "");
    FIELD(QString, Video, "video", "");
    FIELD(QString, PublishStatus, "publish_status");
    FIELD(QString, Availability, "availability");
    FIELD(int, LimitedCount, "limited_count");
    FIELD(int, PrintedCount, "printed_count");
    FIELD(int, ActiveCount, "active_count");
    FIELD(int, BurnedCount, "burned_count");
    FIELD(QString, CollectibleType, "collectible_type");
    FIELD(std::shared_ptr<OptionsDTO>, Options, "options");
    FIELD(bool, Untradable, "calculated_untradability");
    FIELD(double, CalculatedBoost, "calculated_boost");
    /// Of the profile that the request named.
    FIELD(int, OwnedCount, "owned_count");
    /// Of the signed-in user.
    FIELD(int, MyOwnedCount, "my_owned_count");
    FIELD(bool, Locked, "locked");
    FIELD(bool, Favorited, "favorited");
    FIELD(bool, WishListed, "wishlisted");
    FIELD(bool, TradeListed, "tradelisted");
    FIELD(bool, Flagged, "flagged");
    /// 1 or more puts the restricted overlay on the card.
    FIELD(int, RestrictedCount, "min_req");
    FIELD(std::optional<QStringList>, SearchFields, "search_fields");
    FIELD(QString, UITemplateId, "ui_template_id", "0");
    FIELD(QString, MeshTemplateId, "mesh_template_id", "0");
    FIELD(std::shared_ptr<UpgradeAssociation>, UpgradeDto, "upgrade_association");
};

/// An ordinary card, as the binder's endpoints return it.
struct UnopenableCollectibleDefinitionDTO : CollectibleDefinitionDTO {
    RECORD(UnopenableCollectibleDefinitionDTO, CollectibleDefinitionDTO);
    FIELD(int, ChecklistNum, "checklist_num");
    FIELD(QString, AffiliationId, "affiliation_id");
    FIELD(QString, DesignationId, "designation_id");
    FIELD(QString, ParallelId, "parallel_id");
    /// The first one is preferred.
    FIELD(std::optional<QStringList>, CelebrationEffects, "celebration_effects");
    FIELD(QString, PrimaryTemplateId, "primary_template_id");
    FIELD(QString, SecondaryTemplateId, "secondary_template_id");
    FIELD(std::shared_ptr<CollectibleSetDTO>, SetDto, "set_meta");
    FIELD(std::shared_ptr<ScoresDTO>, ScoreDto, "scores");
};

/// A collectible that opens into others.
struct OpenableCollectibleDefinitionDTO : CollectibleDefinitionDTO {
    RECORD(OpenableCollectibleDefinitionDTO, CollectibleDefinitionDTO);
};

using CollectibleDefinitionPtr = std::shared_ptr<const UnopenableCollectibleDefinitionDTO>;

/// One card instance, as claims, packs and fusions return it.
struct CollectibleInstanceModel {
    RECORD(CollectibleInstanceModel);
    FIELD(QString, CollectibleDefinitionId, "collectible_definition_id");
    FIELD(std::shared_ptr<UnopenableCollectibleDefinitionDTO>, collectibleDefinitionDto,
          "collectible_definition");
};

} // namespace Vexlin::Collectibles
