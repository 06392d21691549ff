/*
 * Wraps card definition records in models that answer questions about one card: names, image URLs,
 * scoring, upgrade state and sort position. The record stays constant and holds ids, which the
 * lookup methods resolve through the metadata manager on each call, so a result can be null while
 * the manager or the entry is absent. GetPropertyFieldValue is the keyed entry point that routes a
 * property to those methods. The upgrade methods join two sources, the card's own layers, built
 * once and cached by Layers, and the variant configuration, which names levels and traits.
 * GetValue and the comparison functions at the end turn the same data into a score and an order.
 */
#include "cards/collectibles/CollectibleModel.h"

#include "cards/collectibles/CardPorts.h"
#include "cards/collectibles/CollectibleManager.h"
#include "core/config/URLs.h"
#include "core/localization/I2Loc.h"
#include "engine/text/Format.h"

#include <QUrl>

#include <algorithm>

namespace Vexlin::Collectibles {
namespace {

using Property = CollectibleModelProperty;

// Integer division by this turns a raw rarity into its index, so 3002 gives 3 and 999 gives 0.
constexpr int RarityDivisor = 1000;
// The three bonuses are a power of ten apart, so in GetValue the larger one decides as long as the
// rarity indexes added on top stay small.
constexpr int HighValueBonus = 10000;
constexpr int StreakBonus = 1000;
constexpr int FinalBonus = 100;

// Ordered by rarity index, which starts at 1: index 1 is the first color, index 6 the last.
// GetRarityColor takes its upper bound from the size, so appending a color extends the accepted
// range.
const QList<Color> RarityColors{
    Color::FromBytes(44, 85, 62),  Color::FromBytes(38, 54, 86),  Color::FromBytes(77, 30, 41),
    Color::FromBytes(122, 84, 18), Color::FromBytes(0, 134, 146), Color::FromBytes(131, 17, 191),
};

/// Border keys for which a front design's motion applies only to some cards.
const QHash<QString, QStringList> MotionBorderKeys{
    {"56", {"purple", "orange", "diamond", "magma", "water"}},
    {"57", {"006", "007", "009", "010", "016", "017", "018"}},
    {"2022", {"14", "15", "16", "17", "18", "19", "20", "21"}},
};

// The result can be null, and callers test it before use. A new lookup has to do the same.
CollectibleManager* Metadata() {
    return CollectibleManager::Instance().Get();
}

// Zero takes the plus sign too; a negative number already carries its minus from Format.
QString SignedText(float value) {
    const QString text = Format("{0}", value);
    return value < 0 ? text : "+" + text;
}

Value ColorText(const Color& color) {
    return color;
}

} // namespace

// With null data only the name is set and the other fields keep their defaults.
CollectibleLayerModel::CollectibleLayerModel(QString name, const LayerData* data) : Name(std::move(name)) {
    if (!data) {
        return;
    }
    Depth = data->Depth;
    LayerDefinitionId = data->LayerDefinitionId;
    Level = data->Level;
    Rarity = data->Rarity.value_or(-1);
    // The sign is tested first because integer division truncates toward zero: -1 / 1000 is 0,
    // which would make a missing rarity look like index 0 instead of -1.
    RarityIndex = Rarity < 0 ? -1 : Rarity / RarityDivisor;
}

// The definition must not be null, since it is dereferenced at once. The flags are read through
// definitionDto because dto has already been moved from. They are copies, so changing them on the
// model leaves the shared record alone.
BaseCollectibleModel::BaseCollectibleModel(std::shared_ptr<const CollectibleDefinitionDTO> dto,
                                           QString ownerProfileId)
    : definitionDto(std::move(dto)), OwnerProfileID(std::move(ownerProfileId)) {
    Locked = definitionDto->Locked;
    Favorited = definitionDto->Favorited;
    WishListed = definitionDto->WishListed;
    TradeListed = definitionDto->TradeListed;
    Flagged = definitionDto->Flagged;
}

bool BaseCollectibleModel::IsMyInstance() const {
    return OwnerProfileID == CardPorts::ProfileId();
}

// Options and its Details are both optional, and a null string is returned when either is absent.
QString BaseCollectibleModel::VideoTitle() const {
    const auto& options = definitionDto->Options;
    return options && options->Details ? options->Details->VideoTitle : QString();
}

QString BaseCollectibleModel::VideoDescription() const {
    const auto& options = definitionDto->Options;
    return options && options->Details ? options->Details->VideoDescription : QString();
}

// The space is added only when both parts have text, so a card with a single name gets no leading
// or trailing blank.
QString BaseCollectibleModel::FullName() const {
    if (SecondaryName().isEmpty()) {
        return PrimaryName();
    }
    if (PrimaryName().isEmpty()) {
        return SecondaryName();
    }
    return PrimaryName() + " " + SecondaryName();
}

// Formats with two decimals and then drops at most one trailing zero, so at least one decimal
// remains: 1.25 stays as it is, 1.50 becomes 1.5 and 2.00 becomes 2.0.
QString BaseCollectibleModel::FormatBoost(float value) {
    QString text = FormatLocal("{0:0.00}", value);
    if (text.endsWith('0')) {
        text.chop(1);
    }
    return text;
}

// Keys are template numbers written as decimal text, the form PrimaryTemplateId returns. The table
// is built on the first call and returned by reference, so iterators from separate calls belong to
// the same container and can be compared.
const QHash<QString, LayerTemplateType>& CollectibleModel::FrontTemplateTypeLookupDictionary() {
    static const QHash<QString, LayerTemplateType> table{
        {"36", LayerTemplateType::Motion},   {"53", LayerTemplateType::Motion},
        {"56", LayerTemplateType::Motion},   {"57", LayerTemplateType::Motion},
        {"2022", LayerTemplateType::Motion}, {"5", LayerTemplateType::Parallax},
        {"35", LayerTemplateType::Tilt},     {"54", LayerTemplateType::Tilt},
        {"202", LayerTemplateType::Video},   {"203", LayerTemplateType::Video},
        {"204", LayerTemplateType::Video},   {"205", LayerTemplateType::Video},
    };
    return table;
}

const QHash<QString, LayerTemplateType>& CollectibleModel::VfxTemplateTypeLookupDictionary() {
    static const QHash<QString, LayerTemplateType> table{{"touchpaint", LayerTemplateType::Paint}};
    return table;
}

// The initializers depend on order: Designation reads dto, so dto has to be declared before
// scoreModel in the class. The data pointer is copied, not moved, because later initializers and
// the body still use it. The score model receives the designation found at this moment, while
// other callers of Designation look it up again.
CollectibleModel::CollectibleModel(std::shared_ptr<const UnopenableCollectibleDefinitionDTO> data,
                                   QString ownerProfileId)
    : BaseCollectibleModel(data, std::move(ownerProfileId)), dto(data),
      scoreModel(data->ScoreDto, Designation(), static_cast<float>(data->CalculatedBoost)) {
    if (data->Options && data->Options->VfxChannels) {
        vfx = std::make_shared<const CollectibleVfxModel>(*data->Options->VfxChannels);
    }
}

// An empty id means the card has no designation, and the manager is not asked.
std::shared_ptr<const DesignationDTO> CollectibleModel::Designation() const {
    return dto->DesignationId.isEmpty() || !Metadata() ? nullptr
                                                       : Metadata()->GetDesignation(dto->DesignationId);
}

ParallelModelPtr CollectibleModel::Parallel() const {
    return Metadata() ? Metadata()->GetParallel(dto->ParallelId) : nullptr;
}

AffiliationModelPtr CollectibleModel::Affiliation() const {
    return Metadata() ? Metadata()->GetAffiliation(dto->AffiliationId) : nullptr;
}

std::shared_ptr<const LeagueDTO> CollectibleModel::League() const {
    const AffiliationModelPtr team = Affiliation();
    return team ? team->League() : nullptr;
}

std::shared_ptr<const TemplateDTO> CollectibleModel::PrimaryTemplate() const {
    return Metadata() ? Metadata()->GetTemplate(dto->PrimaryTemplateId) : nullptr;
}

std::shared_ptr<const TemplateDTO> CollectibleModel::SecondaryTemplate() const {
    return Metadata() ? Metadata()->GetTemplate(dto->SecondaryTemplateId) : nullptr;
}

// This is the Key of the template that was found, not the id stored in the record, which serves
// only to look the template up. It is null when there is no template, and LayerEffectTemplateTypes
// relies on that.
QString CollectibleModel::PrimaryTemplateId() const {
    const auto design = PrimaryTemplate();
    return design ? QString::number(design->Key) : QString();
}

std::shared_ptr<const UITemplateDTO> CollectibleModel::UITemplate() const {
    return Metadata() ? Metadata()->GetUITemplate(dto->UITemplateId) : nullptr;
}

std::shared_ptr<const MeshTemplateDTO> CollectibleModel::MeshTemplate() const {
    return Metadata() ? Metadata()->GetMeshTemplate(dto->MeshTemplateId) : nullptr;
}

QString CollectibleModel::UITemplateId() const {
    const auto found = UITemplate();
    return found ? found->Template : QString();
}

QString CollectibleModel::MeshTemplateId() const {
    const auto found = MeshTemplate();
    return found ? found->Template : QString();
}

// Pairs each view with its template group and the number of its design. A view whose template
// can't be found still gets an entry, with design "0", so both views are present in the result.
StringMap<Templates::SubTemplateRef> CollectibleModel::SubTemplates() const {
    // Every build of a card asks for these, so their words are made once.
    static const QString front = FRONT_VIEW_TEMPLATE_KEY;
    static const QString back = BACK_VIEW_TEMPLATE_KEY;
    static const QString frontGroup = QStringLiteral("UIFront");
    static const QString backGroup = QStringLiteral("UIBack");
    static const QString noDesign = QStringLiteral("0");
    const auto keyOf = [](const std::shared_ptr<const TemplateDTO>& design) {
        return design ? QString::number(design->Key) : noDesign;
    };
    return {{front, {frontGroup, keyOf(PrimaryTemplate())}}, {back, {backGroup, keyOf(SecondaryTemplate())}}};
}

// The first entry with a matching name wins. A missing key and an entry with an empty value both
// come back as empty text, so callers can't tell them apart.
QString CollectibleModel::GetCustomizationData(const QString& key) const {
    if (!dto->Options || !dto->Options->Customizations) {
        return "";
    }
    for (const CustomizationData& entry : *dto->Options->Customizations) {
        if (entry.Name == key) {
            return entry.Value;
        }
    }
    return "";
}

QString CollectibleModel::CollectibleAffiliation() const {
    const AffiliationModelPtr team = Affiliation();
    return team ? team->Name() : QString();
}

bool CollectibleModel::ShowAffiliation() const {
    const AffiliationModelPtr team = Affiliation();
    return team && team->ShowAffiliation();
}

QString CollectibleModel::BoostDisplay() const {
    return Format("{0:F1}", CalculatedBoost());
}

QString CollectibleModel::PropertyFieldMeta(Property key) const {
    return EnumName(key) + "[" + Id() + ": " + FullName() + "]";
}

QString CollectibleModel::ToString() const {
    return "Id=" + Id() + "PrimaryTemplateId=" + dto->PrimaryTemplateId;
}

// Collects effect types from three independent sources: the award flag, the front design and the
// card's visual effects. One card can therefore have several types or none.
LayerTemplateTypes CollectibleModel::LayerEffectTemplateTypes() const {
    Collectibles::LayerTemplateTypes types;
    if (IsAward()) {
        types.insert(LayerTemplateType::Award);
    }
    const QString frontKey = PrimaryTemplateId();
    const auto found = FrontTemplateTypeLookupDictionary().constFind(frontKey);
    if (!frontKey.isNull() && found != FrontTemplateTypeLookupDictionary().cend()) {
        // A design in the lookup table applies by default, and two kinds have an extra condition.
        // Design 53 needs a video, and designs listed in MotionBorderKeys need a matching border:
        // design 57 with border "007" counts as motion, with "008" it does not, while design 36
        // has no condition.
        bool applies = true;
        if (frontKey == "53") {
            applies = !Video().isEmpty();
        } else if (MotionBorderKeys.contains(frontKey)) {
            applies = !BorderKey().isEmpty() && MotionBorderKeys.value(frontKey).contains(BorderKey());
        }
        if (applies) {
            types.insert(*found);
        }
    }
    if (dto->Options && dto->Options->VfxChannels) {
        for (const VfxChannelDTO& channel : *dto->Options->VfxChannels) {
            // A channel without data yields an empty list, so the loop body is skipped. The
            // range-for keeps the temporary list from value_or alive until the loop ends.
            for (const VfxData& entry : channel.vfx_data.value_or(QList<VfxData>{})) {
                const auto definition = VfxManager::Instance()->TryGetDefinition(entry.id);
                // Effects unknown to the manager are passed over, and the remaining ones still
                // count.
                if (!definition) {
                    continue;
                }
                const auto type = VfxTemplateTypeLookupDictionary().constFind(definition->Template());
                if (type != VfxTemplateTypeLookupDictionary().cend()) {
                    types.insert(*type);
                }
            }
        }
    }
    return types;
}

// The image name goes into the URL without encoding, which is why it has to pass IsSafeName first.
// A name that fails gives a null string instead of a URL.
QString CollectibleModel::ImageUrl(const char* suffix) const {
    if (!URLs::IsSafeName(Image())) {
        return {};
    }
    return URLs::ENTITY_IMAGE_URL() + Image() + suffix;
}

// The image name is percent-encoded here, so a space becomes %20 and a slash becomes %2F and can't
// add a path segment. With the prefix "logo-color-", an image named "a b" ends up as
// "logo-color-a%20b.png".
QString CollectibleModel::TeamImageUrl(const char* prefix) const {
    const AffiliationModelPtr team = Affiliation();
    if (!team) {
        return {};
    }
    return URLs::TEAM_IMAGE_URL() + prefix + QString::fromUtf8(QUrl::toPercentEncoding(team->Image())) +
           ".png";
}

QString CollectibleModel::DesignationImageUrl(const char* folder, const QString& image) const {
    // Without this test an empty name would still produce a URL, one that ends in the folder
    // followed by ".png".
    if (image.isEmpty()) {
        return {};
    }
    return URLs::DESIGNATION_IMAGE_URL() + folder + QString::fromUtf8(QUrl::toPercentEncoding(image)) +
           ".png";
}

// Absence takes two forms here. A missing designation, parallel, team or league gives an empty
// Value, whereas helpers such as ImageUrl hand over a null string that is then converted to a
// Value. Code that checks for a missing property has to cope with both.
Value CollectibleModel::GetPropertyFieldValue(Property key) const {
    switch (key) {
    case Property::Name_Full:
        return FullName();
    case Property::Name_Primary:
        return PrimaryName();
    case Property::Name_Secondary:
        return SecondaryName();
    case Property::Name_Initials:
        // Taking one character from an empty name gives an empty string, so a card with a single
        // name has one initial.
        return PrimaryName().left(1) + SecondaryName().left(1);
    case Property::Bio:
        // Both arms are written as Value because a conditional needs a common type; without
        // details the result is an empty Value.
        return dto->Options && dto->Options->Details ? Value(dto->Options->Details->English) : Value();
    case Property::Identifier:
        return Identifier();
    case Property::Designation_Name:
    case Property::Designation_Abbreviation: {
        const auto designation = Designation();
        if (!designation) {
            return {};
        }
        return key == Property::Designation_Name ? designation->Name : designation->Abbreviation;
    }
    case Property::Image_FrontNormal:
        return ImageUrl(URLs::LARGE_IMAGE);
    case Property::Image_FrontSmall:
        return ImageUrl(URLs::HEAD_IMAGE);
    case Property::Image_BackNormal:
        return ImageUrl(URLs::LARGE_BACK_IMAGE);
    case Property::Image_BackSmall:
        return ImageUrl(URLs::HEAD_BACK_IMAGE);
    case Property::Image_FrontNormal_PNG:
        return ImageUrl(URLs::DIE_CUT_FRONT);
    case Property::Image_FrontSmall_PNG:
        return ImageUrl(URLs::DIE_CUT_FRONT_THUMBNAIL);
    case Property::Image_BackNormal_PNG:
        return ImageUrl(URLs::DIE_CUT_BACK);
    case Property::Image_BackSmall_PNG:
        return ImageUrl(URLs::DIE_CUT_BACK_THUMBNAIL);
    case Property::Image_Background:
        return ImageUrl(URLs::BACKGROUND);
    case Property::Image_Background_PNG:
        return ImageUrl(URLs::DIE_CUT_BACKGROUND);
    case Property::Image_Middleground_PNG:
        return ImageUrl(URLs::DIE_CUT_MIDDLEGROUND);
    case Property::Image_Foreground_PNG:
        return ImageUrl(URLs::DIE_CUT_FOREGROUND);
    case Property::Video:
        // A video id of "0" is treated like an empty one and gives no URL.
        if (Video().isEmpty() || Video() == "0" || !URLs::IsSafeName(Video())) {
            return {};
        }
        return URLs::GetPlayerVideoUrl(Video());
    case Property::Year:
        return Year();
    case Property::Parallel_Name:
    case Property::Parallel_Color: {
        const ParallelModelPtr parallel = Parallel();
        if (!parallel) {
            return {};
        }
        return key == Property::Parallel_Name ? parallel->Name() : parallel->HexColor();
    }
    case Property::BorderKey:
        return BorderKey();
    case Property::PrimaryTextColor:
        return PrimaryTextColor();
    case Property::SecondaryTextColor:
        return SecondaryTextColor();
    case Property::Team_Name:
    case Property::Team_Nickname:
    case Property::Team_Location:
    case Property::Team_Color: {
        const AffiliationModelPtr team = Affiliation();
        if (!team) {
            return {};
        }
        switch (key) {
        case Property::Team_Name:
            return team->Name();
        case Property::Team_Nickname:
            return team->Alias();
        case Property::Team_Location:
            return team->Location();
        // Only the four team keys of the enclosing case reach this switch, so the default stands
        // for Team_Color.
        default:
            return team->HexColor();
        }
    }
    case Property::Team_ImageNormal_OverDark:
        return TeamImageUrl("logo-color-");
    case Property::Team_ImageSmall_OverDark:
        return TeamImageUrl("logo-color-small-");
    case Property::Team_ImageNormal_OverLight:
        return TeamImageUrl("logo-color-lightbg-");
    case Property::Team_ImageSmall_OverLight:
        return TeamImageUrl("logo-color-lightbg-small-");
    case Property::League_Image: {
        const auto league = League();
        if (!league || !URLs::IsSafeName(league->ShortName)) {
            return {};
        }
        // This one league's logo file has a suffix in its name, giving "logo-color-qzv-2017.png";
        // other leagues use their short name unchanged.
        const QString name = league->ShortName == "qzv" ? league->ShortName + "-2017" : league->ShortName;
        return URLs::LEAGUE_IMAGE_URL() + "logo-color-" + name + ".png";
    }
    case Property::Scoring_Active:
        return IsScoring();
    case Property::Scoring_Boost:
        return CalculatedBoost();
    case Property::Scoring_Boost_Formatted:
        return Format("{0:F1}", CalculatedBoost());
    case Property::Scoring_AveragePoints:
        return scoreModel.CalculatedAverageGamePoints();
    case Property::Scoring_AveragePoints_Signed:
        return SignedText(scoreModel.CalculatedAverageGamePoints());
    case Property::Scoring_SeasonPoints:
        return scoreModel.CalculatedPoints();
    case Property::Scoring_SeasonPoints_Signed:
        return SignedText(scoreModel.CalculatedPoints());
    case Property::Scoring_Games: {
        ValueList games;
        for (const GameModelPtr& game : scoreModel.GameModels()) {
            games.append(Value(game));
        }
        return games;
    }
    case Property::Video_Title:
        return VideoTitle();
    case Property::Video_Description:
        return VideoDescription();
    case Property::WeightClass:
        return dto->Options && dto->Options->Details ? Value(dto->Options->Details->WeightClass) : Value();
    case Property::Designation_ImagePrimary:
    case Property::Designation_ImageSecondary: {
        const auto designation = Designation();
        if (!designation) {
            return {};
        }
        return key == Property::Designation_ImagePrimary
                   ? DesignationImageUrl(URLs::DESIGNATION_IMAGE_PRIMARY, designation->PrimaryImage)
                   : DesignationImageUrl(URLs::DESIGNATION_IMAGE_SECONDARY, designation->SecondayImage);
    }
    case Property::Heat_Index:
        return HeatIndexId();
    case Property::Heat_Boost:
    case Property::Heat_Boost_Formatted:
        return {};
    case Property::Upgradable:
        return IsUpgradable();
    case Property::Upgradable_Title:
        return UpgradableTitle();
    case Property::Upgradable_Abbr:
        return UpgradableAbbr();
    case Property::Upgradable_IsFinal:
        return IsFullyUpgraded();
    case Property::Upgradable_IsStreak:
        return IsUpgradeStreak();
    case Property::Upgradable_IsHighValue:
        return IsHighValueUpgrade();
    case Property::Upgradable_Level_Current:
        return CurrentUpgradeLevel();
    case Property::Upgradable_Level_Current_Name:
        return CurrentUpgradeLevelName();
    case Property::Upgradable_Level_Final:
        return FinalUpgradeLevel();
    case Property::Upgradable_Level_Progress: {
        const int final = FinalUpgradeLevel();
        return final == 0 ? 0 : CurrentUpgradeLevel() / final;
    }
    case Property::Upgradable_Trait_Current_Rarity:
        return CurrentUpgradeTraitRarity();
    case Property::Upgradable_Trait_Current_RarityIndex:
        return CurrentUpgradeTraitRarityIndex();
    case Property::Upgradable_Trait_Current_RarityColor:
        return ColorText(CurrentUpgradeTraitRarityColor());
    case Property::Upgradable_Trait_Current_IsHit:
        return CurrentUpgradeIsHit();
    case Property::Upgradable_Trait_Current_Name:
        return CurrentUpgradeTraitName();
    case Property::Upgradable_Trait_Current_Icon:
        return CurrentUpgradeTraitIcon();
    case Property::Upgradable_Trait_Current_Color:
        return ColorText(CurrentUpgradeTraitColor());
    }
    // The switch has no default label, so a compiler can warn when a new property lacks a case.
    // Such a key ends up here and gives an empty Value.
    return {};
}

// The cache is an optional inside an optional: the outer one tells whether the layers were built,
// the inner one whether the card has any. Assigning an empty inner value still fills the outer
// one, so a card without layers is examined only once. The list follows the iteration order of the
// options map, and CurrentUpgradeLevelLayer picks layers by that position, not by their Level
// field.
const std::optional<QList<CollectibleLayerModel>>& CollectibleModel::Layers() const {
    if (!layerModels) {
        std::optional<QList<CollectibleLayerModel>> built;
        if (dto->Options && dto->Options->Layers) {
            built.emplace();
            for (const auto& [name, data] : *dto->Options->Layers) {
                built->append(CollectibleLayerModel(name, &data));
            }
        }
        layerModels = std::move(built);
    }
    return *layerModels;
}

// No result means the card has no upgrade record or the manager is absent. An upgrade record
// without a layer combination still asks the manager, with an empty list.
std::optional<StringMap<LayerDefinitionModelPtr>> CollectibleModel::UpgradeLayerDefinitions() const {
    if (!dto->UpgradeDto || !Metadata()) {
        return std::nullopt;
    }
    return Metadata()->GetLayerDefinitions(dto->UpgradeDto->LayerCombination.value_or(QStringList()));
}

// Null when the card has no upgrade record, its variant id is empty or no configuration source is
// set. GetLevel and FinalUpgradeLevel both accept that.
UpgradeFiltersModelPtr CollectibleModel::UpgradeVariantConfig() const {
    const QString variantId = dto->UpgradeDto ? dto->UpgradeDto->VariantId : QString();
    if (variantId.isEmpty() || !CardPorts::UpgradeConfigs) {
        return nullptr;
    }
    return CardPorts::UpgradeConfigs->GetSetVariantConfig(variantId);
}

bool CollectibleModel::IsUpgradable() const {
    return dto->UpgradeDto && Layers() && !Layers()->isEmpty();
}

// The streak flag is ignored up to level 2; GetValue uses the same threshold.
bool CollectibleModel::IsUpgradeStreak() const {
    return dto->UpgradeDto && dto->UpgradeDto->Level > 2 && dto->UpgradeDto->IsStreak;
}

QString CollectibleModel::GenerateUpgradeTitle(const QString& prefix, int level) {
    const QString head = prefix.isEmpty() ? QString("") : prefix + " ";
    return head + QString(std::max(level, 0), 'I');
}

// The English text is used when the translation is missing or empty.
QString CollectibleModel::UpgradePrefix(const char* term, const char* english) {
    const QString text = I2Loc::TryGet(term);
    return text.isEmpty() ? QString(english) : text;
}

// Levels count from 1 and list positions from 0, so level 3 reads position 2. A level below 1 or
// beyond the last layer gives no result, which the trait methods turn into their own fallback.
std::optional<CollectibleLayerModel> CollectibleModel::CurrentUpgradeLevelLayer() const {
    const int level = CurrentUpgradeLevel();
    if (!Layers() || level < 1 || level > Layers()->size()) {
        return std::nullopt;
    }
    return Layers()->at(level - 1);
}

// The configuration has no entry for level 1: level 2 is at index 0 and level 5 at index 3, so
// level 1 gives no result. The entry is returned by value because the list it comes from is a
// local that ends with this call.
std::optional<UpgradeFiltersData::Level> CollectibleModel::GetLevel(int level) const {
    const UpgradeFiltersModelPtr config = UpgradeVariantConfig();
    const auto levels = config ? config->Levels() : std::nullopt;
    const int index = level - 2;
    if (!levels || index < 0 || index >= levels->size()) {
        return std::nullopt;
    }
    return levels->at(index);
}

QString CollectibleModel::CurrentUpgradeLevelName() const {
    const auto level = GetLevel(CurrentUpgradeLevel());
    return level ? level->Name : QString("");
}

// The configuration takes precedence over the card's own layers. One is added to its size because
// it starts at level 2, so four entries mean a final level of 5. The layers include the first
// level and are counted as they are. With neither source the result is 1.
int CollectibleModel::FinalUpgradeLevel() const {
    const UpgradeFiltersModelPtr config = UpgradeVariantConfig();
    const auto levels = config ? config->Levels() : std::nullopt;
    if (levels && !levels->isEmpty()) {
        return static_cast<int>(levels->size()) + 1;
    }
    if (Layers() && !Layers()->isEmpty()) {
        return static_cast<int>(Layers()->size());
    }
    return 1;
}

// The rarity argument is the index that starts at 1, not the raw rarity. A raw 3002 has index 3
// and selects the option at position 2. Zero and -1, which stand for no layer and no rarity, are
// rejected before the list is read.
std::optional<UpgradeFiltersData::Option> CollectibleModel::GetTrait(int level, int rarity) const {
    const auto entry = GetLevel(level);
    if (rarity <= 0 || !entry || !entry->Options || rarity - 1 >= entry->Options->size()) {
        return std::nullopt;
    }
    return entry->Options->at(rarity - 1);
}

std::optional<UpgradeFiltersData::Option> CollectibleModel::GetCurrentTrait() const {
    const auto layer = CurrentUpgradeLevelLayer();
    // A missing layer is passed on as 0, which GetTrait rejects.
    return GetTrait(CurrentUpgradeLevel(), layer ? layer->RarityIndex : 0);
}

// Zero means there is no current layer, and -1 means the layer exists but has no rarity.
int CollectibleModel::CurrentUpgradeTraitRarity() const {
    const auto layer = CurrentUpgradeLevelLayer();
    return layer ? layer->Rarity : 0;
}

int CollectibleModel::CurrentUpgradeTraitRarityIndex() const {
    const auto layer = CurrentUpgradeLevelLayer();
    return layer ? layer->RarityIndex : 0;
}

QString CollectibleModel::CurrentUpgradeTraitName() const {
    const auto trait = GetCurrentTrait();
    return trait ? trait->Name : QString("");
}

bool CollectibleModel::CurrentUpgradeIsHit() const {
    const auto trait = GetCurrentTrait();
    return trait && trait->Celebration == UPGRADE_HIT_KEY;
}

QString CollectibleModel::CurrentUpgradeTraitIcon() const {
    const auto trait = GetCurrentTrait();
    if (!trait || !trait->FilterIcon || trait->FilterIcon->Image.isEmpty()) {
        return "";
    }
    return URLs::GetSetCollectionImageUrl(trait->FilterIcon->Image);
}

// White is used when there is no trait, no icon or a color text that can't be parsed.
Color CollectibleModel::CurrentUpgradeTraitColor() const {
    const auto trait = GetCurrentTrait();
    if (!trait || !trait->FilterIcon) {
        return Color::White();
    }
    return Color::TryParse(trait->FilterIcon->Color).value_or(Color::White());
}

// The layer at position 0 is skipped, and the walk stops at the first index below 1 instead of
// stepping over it. Indexes -1, 3, 2, -1, 4 therefore give 3 and 2, and the 4 after the gap is
// left out.
QList<int> CollectibleModel::GetUpgradeTraitRarityIndexes() const {
    QList<int> indexes;
    if (!Layers()) {
        return indexes;
    }
    for (qsizetype position = 1; position < Layers()->size() && Layers()->at(position).RarityIndex >= 1;
         ++position) {
        indexes.append(Layers()->at(position).RarityIndex);
    }
    return indexes;
}

// Walks the layers as GetUpgradeTraitRarityIndexes does but tests the raw rarity, so the two lists
// can differ in length: a rarity of 500 is kept here, while its index of 0 ends the other list.
QList<int> CollectibleModel::GetUpgradeTraitRarities() const {
    QList<int> rarities;
    if (!Layers()) {
        return rarities;
    }
    for (qsizetype position = 1; position < Layers()->size() && Layers()->at(position).Rarity >= 1;
         ++position) {
        rarities.append(Layers()->at(position).Rarity);
    }
    return rarities;
}

// Adds up a ranking score. A final high-value card at level 3 with a streak and rarity indexes 3
// and 2 scores 10000 + 1000 + 100 + 5 = 11105.
int CollectibleModel::GetValue() const {
    int value = IsHighValueUpgrade() ? HighValueBonus : 0;
    if (const auto& upgrade = dto->UpgradeDto) {
        if (upgrade->Level > 2) {
            // Past level 2 a broken streak costs as much as a kept one earns, so the score can be
            // negative: without a streak or other bonus, indexes 3 and 2 give -995. Up to level 2
            // the streak changes nothing.
            value += upgrade->IsStreak ? StreakBonus : -StreakBonus;
        }
        if (upgrade->IsFinal) {
            value += FinalBonus;
        }
    } else {
        // A card without an upgrade record scores like one that has reached its final level.
        value += FinalBonus;
    }
    for (const int index : GetUpgradeTraitRarityIndexes()) {
        value += index;
    }
    return value;
}

Color CollectibleModel::GetRarityColor(int rarityIndex) {
    if (rarityIndex < 1 || rarityIndex > RarityColors.size()) {
        return Color::White();
    }
    return RarityColors.at(rarityIndex - 1);
}

// A negative result places a before b. Awards come first, then cards with a parallel ahead of
// those without, then the order of the parallels themselves. Lower printed counts and then lower
// active counts go first, and the full name and finally the id settle what is left.
int CollectibleModel::CompareByParallelAwardsFirst(const CollectibleModel& a, const CollectibleModel& b) {
    if (a.IsAward() != b.IsAward()) {
        return a.IsAward() ? -1 : 1;
    }
    const ParallelModelPtr parallelA = a.Parallel();
    const ParallelModelPtr parallelB = b.Parallel();
    if (!parallelA || !parallelB) {
        if (parallelA || parallelB) {
            return parallelA ? -1 : 1;
        }
    } else if (const int byParallel = parallelA->CompareTo(*parallelB); byParallel != 0) {
        return byParallel;
    }
    // A count of zero or less is unknown and skips this step, which is how a cycle can arise. Take
    // Ann with 5 printed, Bob with none set and Cat with 3, otherwise equal: Ann precedes Bob and
    // Bob precedes Cat by name, yet Cat precedes Ann by count.
    if (a.PrintedCount() > 0 && b.PrintedCount() > 0 && a.PrintedCount() != b.PrintedCount()) {
        return a.PrintedCount() < b.PrintedCount() ? -1 : 1;
    }
    if (a.ActiveCount() > 0 && b.ActiveCount() > 0 && a.ActiveCount() != b.ActiveCount()) {
        return a.ActiveCount() < b.ActiveCount() ? -1 : 1;
    }
    if (a.FullName().isNull() || a.FullName() == b.FullName()) {
        return QString::compare(a.Id(), b.Id(), Qt::CaseSensitive);
    }
    return QString::compare(a.FullName(), b.FullName(), Qt::CaseSensitive);
}

// Sorts in place, bottom up, by merging neighboring runs whose width doubles on each pass. The
// entries must not be null because the comparison dereferences them. A list of no cards or one
// card is left untouched.
void CollectibleModel::SortByParallelAwardsFirst(QList<CollectibleModelPtr>& cards) {
    // The counts are compared only when both are set, so the order need not be transitive; this merge sort
    // stays within its range whatever the comparison says, where std::sort may not.
    QList<CollectibleModelPtr> merged(cards.size());
    for (qsizetype width = 1; width < cards.size(); width *= 2) {
        for (qsizetype left = 0; left < cards.size(); left += 2 * width) {
            // Both bounds are cut to the list size. With five cards the first pass has a last run
            // of one card and an empty right half, so that card is simply copied; the pass of
            // width 4 merges positions 0 to 3 with position 4.
            const qsizetype middle = std::min(left + width, cards.size());
            const qsizetype right = std::min(left + 2 * width, cards.size());
            qsizetype a = left;
            qsizetype b = middle;
            for (qsizetype out = left; out < right; ++out) {
                // The bounds are tested before any card is read, and once the left run is used up
                // the right one is taken without comparing. The right card wins only when it is
                // strictly smaller, so equal cards keep their order.
                const bool takeRight =
                    b < right && (a >= middle || CompareByParallelAwardsFirst(*cards[b], *cards[a]) < 0);
                merged[out] = takeRight ? cards[b++] : cards[a++];
            }
        }
        // Each pass writes all cards to merged, so after the swap cards holds the newest result
        // and the older list becomes the buffer for the next pass. Swapping inside the loop also
        // means the final result is in cards, whatever the number of passes.
        std::swap(cards, merged);
    }
}

} // namespace Vexlin::Collectibles
