#pragma once

#include "ui/fields/PropertyFieldModel.h"

#include <memory>

namespace Vexlin::Redemption {

/// Names the feature a celebration's rewards came from. Its key picks the outer flow and is the override key
/// under which every step template may hold a themed variant; themed templates show its values.
template <Enumeration KT>
class RedemptionThemeModel : public Fields::PropertyFieldModel<KT>,
                             public Fields::IPropertyFieldWrapper,
                             public std::enable_shared_from_this<RedemptionThemeModel<KT>> {
public:
    QString Key() const override { return QStringLiteral("default"); }
    Fields::PropertyFieldModelPtr GetProperyFieldModel() const override {
        return std::const_pointer_cast<RedemptionThemeModel>(this->shared_from_this());
    }

    using Fields::PropertyFieldModel<KT>::GetPropertyFieldValue;
    Value GetPropertyFieldValue(KT /*key*/) const override { return {}; }
};

enum class BurnThemeProperty {};
enum class ContestThemeProperty {};
enum class CraftingThemeProperty {};
enum class MysteryBoxThemeProperty {};

/// Burning upgradeable cards for set tokens.
class BurnThemeModel : public RedemptionThemeModel<BurnThemeProperty> {
public:
    using Property = BurnThemeProperty;
    QString Key() const override { return QStringLiteral("Burn"); }
};

/// A contest's prizes.
class ContestThemeModel : public RedemptionThemeModel<ContestThemeProperty> {
public:
    using Property = ContestThemeProperty;
    QString Key() const override { return QStringLiteral("Contest"); }
};

/// A finished craft.
class CraftingThemeModel : public RedemptionThemeModel<CraftingThemeProperty> {
public:
    using Property = CraftingThemeProperty;
    QString Key() const override { return QStringLiteral("Crafting"); }
};

/// The free mystery box.
class MysteryBoxThemeModel : public RedemptionThemeModel<MysteryBoxThemeProperty> {
public:
    using Property = MysteryBoxThemeProperty;
    QString Key() const override { return QStringLiteral("MysteryBox"); }
};

enum class CampaignThemeProperty {
    Image = 0,
    Progress_Complete = 1,
    Progress_Previous = 2,
    Progress_Current = 3,
    Progress_Total = 4,
    Progress_OverTime = 5
};

/// A campaign objective's claim, with the journey's tiers before and after it.
class CampaignThemeModel : public RedemptionThemeModel<CampaignThemeProperty> {
public:
    using Property = CampaignThemeProperty;

    /// `currentTier` counts from `startingOffset`, so it is kept with the offset added.
    CampaignThemeModel(QString imageURL, int currentTier, int tierCount, int startingOffset)
        : imageURL(std::move(imageURL)), currentTier(currentTier + startingOffset), tierCount(tierCount),
          startingOffset(startingOffset) {}

    QString Key() const override { return QStringLiteral("Campaign"); }
    bool IsComplete() const { return currentTier >= tierCount + startingOffset; }
    int PreviousTier() const { return currentTier - 1; }
    const QString& ImageURL() const { return imageURL; }
    int CurrentTier() const { return currentTier; }

    using RedemptionThemeModel::GetPropertyFieldValue;
    Value GetPropertyFieldValue(Property key) const override;

private:
    QString imageURL;
    int currentTier = 0;
    int tierCount = 0;
    int startingOffset = 0;
};

/// The key of a timeline celebration's theme, which picks its closing timeline.
class ThemeData {
public:
    static constexpr auto OUTRO = "Outro";

    explicit ThemeData(QString key) : Key(std::move(key)) {}
    virtual ~ThemeData() = default;

    virtual QString OutroKey() const { return OUTRO; }

    QString Key;
};

/// A campaign tier's timeline celebration: the last tier closes with its own timeline.
class CampaignThemeData : public ThemeData {
public:
    static constexpr auto INCREMENT = "Increment";
    static constexpr auto COMPLETE = "Complete";

    CampaignThemeData(QString key, QString imageURL, int tier, bool isFinal)
        : ThemeData(std::move(key)), ImageURL(std::move(imageURL)), Tier(tier), IsFinal(isFinal) {}

    QString OutroKey() const override { return IsFinal ? COMPLETE : INCREMENT; }

    QString ImageURL;
    int Tier = 0;
    bool IsFinal = false;
};

} // namespace Vexlin::Redemption
