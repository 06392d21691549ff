#pragma once

#include "cards/collectibles/CardMetadata.h"
#include "cards/collectibles/CollectibleModelProperty.h"
#include "cards/collectibles/CollectibleVfx.h"
#include "cards/collectibles/LayerTemplateType.h"
#include "cards/collectibles/ScoreModel.h"
#include "cards/collectibles/UpgradeFilters.h"
#include "cards/items/DisplayableItemModel.h"
#include "ui/fields/PropertyFieldModel.h"
#include "ui/templates/TemplateTypes.h"

namespace Vexlin::Collectibles {

/// One upgrade layer of a card; position n of the card's list belongs to level n + 1.
struct CollectibleLayerModel {
    CollectibleLayerModel() = default;
    CollectibleLayerModel(QString name, const LayerData* data);

    QString Name;
    int Depth = 0;
    QString LayerDefinitionId;
    std::optional<int> Level;
    int Rarity = 0;
    int RarityIndex = -1;
};

/// What every owned collectible has: its definition as one owner sees it, with that owner's marks.
class BaseCollectibleModel : public virtual ValueObject {
public:
    BaseCollectibleModel(std::shared_ptr<const CollectibleDefinitionDTO> dto, QString ownerProfileId);

    virtual QString Id() const { return definitionDto->Id; }
    virtual QString Video() const { return definitionDto->Video; }
    virtual QString Availability() const { return definitionDto->Availability; }
    virtual int OwnedCount() const { return definitionDto->OwnedCount; }
    virtual int MyOwnedCount() const { return definitionDto->MyOwnedCount; }
    virtual int RestrictedCount() const { return definitionDto->RestrictedCount; }
    /// Whether the signed-in user is the owner.
    virtual bool IsMyInstance() const;
    virtual bool Equals(const BaseCollectibleModel* other) const { return other && other->Id() == Id(); }

    QString MongoId() const { return definitionDto->MongoId; }
    QString InternalName() const { return definitionDto->InternalName; }
    QString PrimaryName() const { return definitionDto->PrimaryName; }
    QString SecondaryName() const { return definitionDto->SecondaryName; }
    int Year() const { return definitionDto->Year; }
    QString Image() const { return definitionDto->Image; }
    QString PublishStatus() const { return definitionDto->PublishStatus; }
    int LimitedCount() const { return definitionDto->LimitedCount; }
    int PrintedCount() const { return definitionDto->PrintedCount; }
    int ActiveCount() const { return definitionDto->ActiveCount; }
    int BurnedCount() const { return definitionDto->BurnedCount; }
    QString CollectibleType() const { return definitionDto->CollectibleType; }
    bool Untradable() const { return definitionDto->Untradable; }
    QStringList SearchFields() const { return definitionDto->SearchFields.value_or(QStringList{}); }
    float CalculatedBoost() const { return static_cast<float>(definitionDto->CalculatedBoost); }
    bool IsAward() const { return definitionDto->Options && definitionDto->Options->IsAward; }
    bool HideCount() const { return definitionDto->Options && definitionDto->Options->HideCount; }
    QString VideoTitle() const;
    QString VideoDescription() const;

    QString FullName() const;
    bool IsLimitedEdition() const { return LimitedCount() > 0; }
    int GetTotalCardInstanceCount() const { return ActiveCount(); }
    QString CalculatedBoostFormatted() const { return FormatBoost(CalculatedBoost()); }
    /// Two decimals, without a last "0": 1.5, 2.0, 1.25.
    static QString FormatBoost(float value);

    std::shared_ptr<const CollectibleDefinitionDTO> definitionDto;
    QString OwnerProfileID;
    bool Locked = false;
    bool Favorited = false;
    bool WishListed = false;
    bool TradeListed = false;
    bool Flagged = false;
};

/// The card as the whole app sees it: one definition seen by one owner. It resolves the card's metadata
/// through `CollectibleManager` on every read, and answers the values that views bind to by key.
class CollectibleModel : public BaseCollectibleModel,
                         public Fields::PropertyFieldModel<CollectibleModelProperty>,
                         public DisplayableItems::IDisplayableItemModel {
public:
    using Property = CollectibleModelProperty;

    static constexpr auto FRONT_VIEW_TEMPLATE_KEY = "front";
    static constexpr auto BACK_VIEW_TEMPLATE_KEY = "back";
    static constexpr auto MESHLAYER_VIEW_TEMPLATE_KEY = "meshlayer_";
    static constexpr auto IDENTIFIER_KEY = "identifier";
    static constexpr auto BORDER_TEMPLATE_KEY = "border_template_key";
    static constexpr auto PRIMARY_TEXT_COLOR_KEY = "primary_text_color";
    static constexpr auto SECONDARY_TEXT_COLOR_KEY = "secondary_text_color";
    static constexpr auto UPGRADE_TITLE = "Level";
    static constexpr auto UPGRADE_TITLE_ABBR = "Lvl";
    static constexpr auto UPGRADE_HIT_KEY = "special";
    static constexpr auto BOOST_FORMAT = "F1";

    static const QHash<QString, LayerTemplateType>& FrontTemplateTypeLookupDictionary();
    static const QHash<QString, LayerTemplateType>& VfxTemplateTypeLookupDictionary();

    /// The card metadata must be loaded first: the score model takes the designation now.
    CollectibleModel(std::shared_ptr<const UnopenableCollectibleDefinitionDTO> data, QString ownerProfileId);

    // The display and template contracts.
    using PropertyFieldModel::GetPropertyFieldValue;
    using PropertyFieldModel::PropertyFieldMeta;
    Value GetPropertyFieldValue(Property key) const override;
    /// The key's name and the card, as "Name_Full[c1: Ace]", for the messages of the fields that show it.
    QString PropertyFieldMeta(Property key) const override;
    QString Id() const override { return BaseCollectibleModel::Id(); }
    QString Name() const override { return dto->InternalName; }
    QString UITemplateId() const override;
    QString MeshTemplateId() const override;
    StringMap<Templates::SubTemplateRef> SubTemplates() const override;
    Collectibles::LayerTemplateTypes GetLayerTemplateTypes() const { return LayerEffectTemplateTypes(); }
    Collectibles::LayerTemplateTypes LayerEffectTemplateTypes() const;
    // What the overlay layers read; the marks and counts are the owner's.
    Collectibles::LayerTemplateTypes LayerTemplateTypes() const override {
        return LayerEffectTemplateTypes();
    }
    bool IsMyInstance() const override { return BaseCollectibleModel::IsMyInstance(); }
    int MyOwnedCount() const override { return BaseCollectibleModel::MyOwnedCount(); }
    int OwnedCount() const override { return BaseCollectibleModel::OwnedCount(); }
    QString Availability() const override { return BaseCollectibleModel::Availability(); }
    int RestrictedCount() const override { return BaseCollectibleModel::RestrictedCount(); }
    QString BoostDisplay() const override;
    QString HeatIndexId() const override { return scoreModel.HeatIndexId(); }
    ParallelModelPtr Parallel() const override;
    QString ToString() const override;

    const UnopenableCollectibleDefinitionDTO& Dto() const { return *dto; }
    int CheckListNum() const { return dto->ChecklistNum; }
    QString AffiliationId() const { return dto->AffiliationId; }
    QString DesignationId() const { return dto->DesignationId; }
    QString ParallelId() const { return dto->ParallelId; }
    QStringList CelebrationEffects() const { return dto->CelebrationEffects.value_or(QStringList{}); }
    const std::shared_ptr<OptionsDTO>& Options() const { return dto->Options; }
    const std::shared_ptr<CollectibleSetDTO>& Set() const { return dto->SetDto; }
    const std::shared_ptr<UpgradeAssociation>& GetUpgradeAssociation() const { return dto->UpgradeDto; }
    const ScoreModel& Scores() const { return scoreModel; }
    const std::shared_ptr<const CollectibleVfxModel>& Vfx() const { return vfx; }
    bool IsScoring() const { return dto->ScoreDto && dto->ScoreDto->IsScoring; }

    std::shared_ptr<const DesignationDTO> Designation() const;
    AffiliationModelPtr Affiliation() const;
    std::shared_ptr<const LeagueDTO> League() const;
    std::shared_ptr<const TemplateDTO> PrimaryTemplate() const;
    std::shared_ptr<const TemplateDTO> SecondaryTemplate() const;
    /// The front design's number; null when the design is unknown.
    QString PrimaryTemplateId() const;
    std::shared_ptr<const UITemplateDTO> UITemplate() const;
    std::shared_ptr<const MeshTemplateDTO> MeshTemplate() const;
    /// Empty when the card has no such value.
    QString GetCustomizationData(const QString& key) const;
    QString BorderKey() const { return GetCustomizationData(BORDER_TEMPLATE_KEY); }
    QString PrimaryTextColor() const { return GetCustomizationData(PRIMARY_TEXT_COLOR_KEY); }
    QString SecondaryTextColor() const { return GetCustomizationData(SECONDARY_TEXT_COLOR_KEY); }
    QString Identifier() const { return dto->Options ? dto->Options->Identifier : QString(); }
    QString CollectibleAffiliation() const;
    bool ShowAffiliation() const;

    /// Null for a card without options or layers.
    const std::optional<QList<CollectibleLayerModel>>& Layers() const;
    /// The definitions of the card's current layers, when they are all held; null otherwise.
    std::optional<StringMap<LayerDefinitionModelPtr>> UpgradeLayerDefinitions() const;
    UpgradeFiltersModelPtr UpgradeVariantConfig() const;

    // Upgrades.
    int CurrentUpgradeLevel() const { return dto->UpgradeDto ? dto->UpgradeDto->Level : 1; }
    bool IsUpgradable() const;
    bool IsFullyUpgraded() const { return !dto->UpgradeDto || dto->UpgradeDto->IsFinal; }
    bool IsUpgradeStreak() const;
    static QString GenerateUpgradeTitle(const QString& prefix, int level);
    /// The term's text, or the English word where no table names it.
    static QString UpgradePrefix(const char* term, const char* english);
    /// "Level III" and "Lvl III", the word in the user's language.
    QString UpgradableTitle() const {
        return GenerateUpgradeTitle(UpgradePrefix("Cards/UPGRADE_TITLE", UPGRADE_TITLE),
                                    CurrentUpgradeLevel());
    }
    QString UpgradableAbbr() const {
        return GenerateUpgradeTitle(UpgradePrefix("Cards/UPGRADE_TITLE_ABBR", UPGRADE_TITLE_ABBR),
                                    CurrentUpgradeLevel());
    }
    QString UpgradableSlashes() const { return GenerateUpgradeTitle({}, CurrentUpgradeLevel()); }
    std::optional<CollectibleLayerModel> CurrentUpgradeLevelLayer() const;
    std::optional<UpgradeFiltersData::Level> GetLevel(int level) const;
    QString CurrentUpgradeLevelName() const;
    int FinalUpgradeLevel() const;
    std::optional<UpgradeFiltersData::Option> GetTrait(int level, int rarity) const;
    std::optional<UpgradeFiltersData::Option> GetCurrentTrait() const;
    int CurrentUpgradeTraitRarity() const;
    int CurrentUpgradeTraitRarityIndex() const;
    Color CurrentUpgradeTraitRarityColor() const { return GetRarityColor(CurrentUpgradeTraitRarityIndex()); }
    QString CurrentUpgradeTraitName() const;
    bool CurrentUpgradeIsHit() const;
    bool IsHighValueUpgrade() const { return CurrentUpgradeIsHit() || IsUpgradeStreak(); }
    QString CurrentUpgradeTraitIcon() const;
    Color CurrentUpgradeTraitColor() const;
    QList<int> GetUpgradeTraitRarityIndexes() const;
    QList<int> GetUpgradeTraitRarities() const;
    /// The ranking value of an upgraded card.
    int GetValue() const;

    /// Opaque white outside 1 to 6.
    static Color GetRarityColor(int rarityIndex);
    /// Negative when `a` comes first. Cards whose parallel is unknown come after those whose is known.
    static int CompareByParallelAwardsFirst(const CollectibleModel& a, const CollectibleModel& b);
    /// Sorts stably by the order above, which need not be transitive for every catalogue.
    static void SortByParallelAwardsFirst(QList<std::shared_ptr<CollectibleModel>>& cards);

    std::shared_ptr<const UnopenableCollectibleDefinitionDTO> dto;
    ScoreModel scoreModel;
    std::shared_ptr<const CollectibleVfxModel> vfx;

private:
    QString ImageUrl(const char* suffix) const;
    QString TeamImageUrl(const char* prefix) const;
    QString DesignationImageUrl(const char* folder, const QString& image) const;

    mutable std::optional<std::optional<QList<CollectibleLayerModel>>> layerModels;
};

using CollectibleModelPtr = std::shared_ptr<CollectibleModel>;

/// A collectible that opens into others.
class CollectibleContainerModel : public BaseCollectibleModel {
public:
    CollectibleContainerModel(std::shared_ptr<const OpenableCollectibleDefinitionDTO> dto,
                              QString ownerProfileId)
        : BaseCollectibleModel(dto, std::move(ownerProfileId)), openableDto(std::move(dto)) {}

    std::shared_ptr<const OpenableCollectibleDefinitionDTO> openableDto;
};

} // namespace Vexlin::Collectibles
