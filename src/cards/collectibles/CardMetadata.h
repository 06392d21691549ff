#pragma once

#include "cards/collectibles/BinderContext.h"
#include "cards/collectibles/BinderRequests.h"
#include "core/localization/StringAndParams.h"
#include "engine/text/Color.h"

namespace Vexlin::Collectibles {

class CollectibleModel;
struct CollectibleLayerModel;

/// "#" and the colour in lower-case hexadecimal, at least six digits.
QString HexColorOf(int color);
/// The colour that `HexColorOf(color)` writes: red, green and blue in six digits, with alpha in eight, and
/// transparent black for a number that takes seven or is negative. Read without the text, since a grid asks
/// it for every card that it builds.
Color ColorOf(int color);

/// A variant tier of cards, with its place in the server's order.
class ParallelModel {
public:
    ParallelModel(ParallelDTO parallelDto, int sortIndex)
        : dto(std::move(parallelDto)), SortIndex(sortIndex) {}

    QString Id() const { return dto.Id; }
    QString Name() const { return dto.Name; }
    QString Abbreviation() const { return dto.Abbreviation; }
    QString Tag() const { return dto.Tag; }
    double CollectionValueBonus() const { return dto.CollectionValueBonus; }
    bool PlayCelebrationFx() const { return dto.PlayCelebrationFx; }
    int SortKey() const { return dto.SortKey; }
    QString HexColor() const { return HexColorOf(dto.Color); }
    /// Transparent black when the colour does not parse.
    Color GetColor() const { return ColorOf(dto.Color); }

    bool Equals(const ParallelModel* other) const { return other && other->Id() == Id(); }
    /// Server order first, then the higher bonus.
    int CompareTo(const ParallelModel& other) const;

    ParallelDTO dto;
    /// Odds of this parallel in the pack whose odds are shown; -1 when not supplied.
    float suppliedOdds = -1;
    int SortIndex = 0;
};

using ParallelModelPtr = std::shared_ptr<const ParallelModel>;

/// A team.
class AffiliationModel {
public:
    explicit AffiliationModel(AffiliationDTO affiliationDto) : dto(std::move(affiliationDto)) {}

    QString Id() const { return dto.Id; }
    QString Name() const { return dto.Name; }
    QString Alias() const { return dto.Alias; }
    QString Location() const { return dto.Location; }
    QString LeagueId() const { return dto.LeagueId; }
    QString Image() const { return dto.Image; }
    bool ShowAffiliation() const { return dto.ShowAffiliationInCDV; }
    QString ExternalKey() const { return dto.ExternalKey; }
    QString HexColor() const { return HexColorOf(dto.Color); }
    Color GetColor() const { return ColorOf(dto.Color); }
    /// Null when the league is unknown.
    std::shared_ptr<const LeagueDTO> League() const;

    AffiliationDTO dto;
};

using AffiliationModelPtr = std::shared_ptr<const AffiliationModel>;

/// What one upgrade layer draws.
class LayerDefinitionModel {
public:
    explicit LayerDefinitionModel(LayerDefinition data) : data(std::move(data)) {}

    QString Id() const { return data.id; }
    QString Tag() const { return data.tag; }
    QString Template() const { return data.Template; }
    QString UpgradeExclusive() const { return data.upgrade_exclusive; }
    const std::optional<StringMap<StringMap<ValueMap>>>& Components() const { return data.components; }

    /// The first of the card's layers that this definition draws; none without one.
    std::optional<CollectibleLayerModel> GetLayerModel(const CollectibleModel& model) const;

    LayerDefinition data;
};

using LayerDefinitionModelPtr = std::shared_ptr<const LayerDefinitionModel>;

/// A collection mode, or a screen key, with its label.
class CollectionMode {
public:
    static constexpr auto ALL_CARDS = "all";
    static constexpr auto MY_CARDS = "mine";
    static constexpr auto LOCKED = "locked";
    static constexpr auto UNLOCKED = "unlocked";
    static constexpr auto FAVORITES = "favorites";
    static constexpr auto WISHLIST = "wishlist";
    static constexpr auto TRADELIST = "tradelist";
    static constexpr auto FLAGGED = "flagged";
    static constexpr auto UPGRADEABLES = "upgradeables";

    CollectionMode(QString screenType, StringAndParams stringAndParams)
        : screenType(std::move(screenType)), labelTerm(std::move(stringAndParams)) {}

    QString GetLabel() const { return labelTerm.ToLocalizedString(); }
    QString GetScreenType() const { return screenType; }

    QString screenType;
    StringAndParams labelTerm;
};

/// The keys under which the binder settings keep each screen's settings. Some share a value: code that
/// switches on them must not take them for two cases.
struct ScreenTypes {
    static constexpr auto ALL_COLLECTION = "ALL_COLLECTION";
    static constexpr auto MY_COLLECTION = "MY_COLLECTION";
    static constexpr auto MY_LOCKED = "MY_LOCKED";
    static constexpr auto MY_FAVORITED = "MY_FAVORITED";
    static constexpr auto MY_FAVORITES = "MY_FAVORITED";
    static constexpr auto MY_WISHLIST = "MY_WISHLIST";
    static constexpr auto MY_FLAGGED = "MY_FLAGGED";
    static constexpr auto FLAGGED = "MY_FLAGGED";
    static constexpr auto MY_TRADELIST = "MY_TRADELIST";
    static constexpr auto OTHER_COLLECTION = "OTHER_COLLECTION";
    static constexpr auto OTHER_LOCKED = "OTHER_LOCKED";
    static constexpr auto OTHER_FAVORITED = "OTHER_FAVORITED";
    static constexpr auto OTHER_WISHLIST = "OTHER_WISHLIST";
    static constexpr auto OTHER_TRADELIST = "OTHER_TRADELIST";
    static constexpr auto CARDGET_TARGETED = "TRADE_GET_TARGETED";
    static constexpr auto CARDGET_BLIND = "TRADE_GET_BLIND";
    static constexpr auto CARDSGIVE_BLIND = "TRADE_GIVE_BLIND";
    static constexpr auto CARDSGIVE_TARGETED = "TRADE_GIVE_TARGETED";
    static constexpr auto FUSION = "FUSION";
    static constexpr auto UNLOCKED = "FUSION";
    static constexpr auto CONTESTS = "CONTEST_LINEUP";
    static constexpr auto CURATED_COLLECTION = "CURATED_COLLECTION";
    static constexpr auto SET_VARIANTS = "SET_VARIANTS";
    static constexpr auto SETS = "sets";
};

/// A step in a card's history.
struct HistoryModel {
    RECORD(HistoryModel);
    FIELD(QString, Action, "action");
    FIELD(QString, OwnerId, "owner_id");
    FIELD(QString, OwnerType, "owner_type");
    FIELD(QString, Timestamp, "timestamp");
};

} // namespace Vexlin::Collectibles
