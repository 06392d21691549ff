#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "features/customization/data/CustomizationDefinition.h"
#include "features/redemption/business/NewCollectibleTracker.h"
#include "features/redemption/business/RedemptionStepData.h"
#include "features/sets/business/SetProgressTracker.h"
#include "features/sets/business/VariantProgressModel.h"
#include "features/trophies/business/TrophyModel.h"

#include <array>
#include <optional>

namespace Vexlin::Redemption {

enum class CurrencyRedemptionProperty { Amount = 0, Image = 10 };

/// One coin, gem, set-token or experience step.
class CurrencyRedemptionSequenceData : public RedemptionCelebrationStepData<CurrencyRedemptionProperty> {
public:
    using Property = CurrencyRedemptionProperty;

    CurrencyRedemptionSequenceData(QString key, QString overrideKey, int amount, QString imageUrl)
        : RedemptionCelebrationStepData(std::move(key), std::move(overrideKey)), amount(amount),
          imageUrl(std::move(imageUrl)) {}

    int Amount() const { return amount; }
    const QString& ImageUrl() const { return imageUrl; }

    using PropertyFieldModel::GetPropertyFieldValue;
    Value GetPropertyFieldValue(Property key) const override;

private:
    int amount = 0;
    QString imageUrl;
};

enum class ContainerRedemptionProperty {
    TextureKey = 0,
    MaterialKey = 1,
    Collectibles = 100,
    Collectibles_Count = 101
};

/// The cards of one opened pack, or the loose cards of a claim, with the keys of the pack's look.
class ContainerRedemptionSequenceData : public RedemptionCelebrationStepData<ContainerRedemptionProperty> {
public:
    using Property = ContainerRedemptionProperty;

    /// The key of loose cards, which come in no container.
    static constexpr auto NoContainer = "none";

    ContainerRedemptionSequenceData(QList<Collectibles::CollectibleModelPtr> collectibles,
                                    QString containerKey, QString textureKey, QString materialKey);
    ContainerRedemptionSequenceData(Collectibles::CollectibleModelPtr collectible, QString containerKey,
                                    QString textureKey, QString materialKey);

    using PropertyFieldModel::GetPropertyFieldValue;
    Value GetPropertyFieldValue(Property key) const override;
    QString ToString() const override;

    QList<Collectibles::CollectibleModelPtr> Collectibles;
    /// Finds the pack's authored assets; "none" for cards that came without a pack.
    QString ContainerKey;
    QString TextureKey;
    QString MaterialKey;
    NewCollectibleTrackerPtr NewCollectibleTracker;
    Ref<Vexlin::LayeredScene> LayeredScene;
};

using ContainerDataPtr = std::shared_ptr<ContainerRedemptionSequenceData>;

/// One unlocked avatar. Without a definition every key answers null.
class AvatarRedemptionSequenceData : public RedemptionCelebrationStepData<Customization::AvatarProperty> {
public:
    AvatarRedemptionSequenceData(QString key, QString overrideKey, Customization::AvatarDefinitionPtr avatar)
        : RedemptionCelebrationStepData(std::move(key), std::move(overrideKey)), avatar(std::move(avatar)) {}

    const Customization::AvatarDefinitionPtr& Avatar() const { return avatar; }

    using PropertyFieldModel::GetPropertyFieldValue;
    Value GetPropertyFieldValue(Customization::AvatarProperty key) const override;

private:
    Customization::AvatarDefinitionPtr avatar;
};

enum class UserTitleGroupRedemptionProperty { All = 0, Titles1 = 1, Titles2 = 2 };
using UserTitleList = QList<Customization::UserTitleDefinitionPtr>;

/// The titles one claim unlocked for the two title slots, shown as one step.
class UserTitleGroupRedemptionSequenceData
    : public RedemptionCelebrationStepData<UserTitleGroupRedemptionProperty> {
public:
    using Property = UserTitleGroupRedemptionProperty;

    UserTitleGroupRedemptionSequenceData(QString key, QString overrideKey, UserTitleList userTitles1,
                                         UserTitleList userTitles2)
        : RedemptionCelebrationStepData(std::move(key), std::move(overrideKey)),
          userTitles1(std::move(userTitles1)), userTitles2(std::move(userTitles2)) {}

    /// The first slot's titles in order, then those of the second slot whose text is not listed yet.
    UserTitleList GetCombinedTitles() const;

    using PropertyFieldModel::GetPropertyFieldValue;
    /// The lists are boxed `UserTitleList`s.
    Value GetPropertyFieldValue(Property key) const override;

private:
    UserTitleList userTitles1;
    UserTitleList userTitles2;
};

/// One earned trophy. Without a model every key answers null.
class TrophyRedemptionSequenceData : public RedemptionCelebrationStepData<Trophies::TrophyModelProperty> {
public:
    TrophyRedemptionSequenceData(QString key, QString overrideKey, Trophies::TrophyModelPtr trophy)
        : RedemptionCelebrationStepData(std::move(key), std::move(overrideKey)), trophy(std::move(trophy)) {}

    const Trophies::TrophyModelPtr& Trophy() const { return trophy; }

    using PropertyFieldModel::GetPropertyFieldValue;
    Value GetPropertyFieldValue(Trophies::TrophyModelProperty key) const override;

private:
    Trophies::TrophyModelPtr trophy;
};

enum class SummaryRedemptionProperty { ProgressModels = 0 };
using VariantProgressList = QList<std::shared_ptr<const Sets::VariantProgressModel>>;

/// The variants whose collection grew with the claim. A summary whose variants did not grow is dropped.
///
/// Shared from itself so that the wait for the tracker keeps it: a celebration that is left early drops its
/// steps while that wait goes on.
class SummaryRedemptionSequenceData : public RedemptionCelebrationStepData<SummaryRedemptionProperty>,
                                      public std::enable_shared_from_this<SummaryRedemptionSequenceData> {
public:
    using Property = SummaryRedemptionProperty;

    SummaryRedemptionSequenceData(QString key, QString overrideKey)
        : RedemptionCelebrationStepData(std::move(key), std::move(overrideKey)) {}

    /// Progress that the tracker is still working out; the step waits for it.
    void SetProgressTracker(std::shared_ptr<Sets::SetProgressTracker> tracker);
    /// Progress that is known already.
    void SetProgressDataStores(const QList<VariantProgressList>& stores) { ProcessData(stores); }

    /// Keeps the variants whose owned count grew, and reports each completed one.
    void ProcessData(const QList<VariantProgressList>& stores);
    const VariantProgressList& ProgressModels() const { return progressModels; }

    Task<bool> AwaitLoading() override;
    bool HasData() const override { return !progressModels.isEmpty(); }

    using PropertyFieldModel::GetPropertyFieldValue;
    Value GetPropertyFieldValue(Property key) const override;

private:
    Task<bool> ProcessTrackerAsync(std::shared_ptr<Sets::SetProgressTracker> tracker);

    VariantProgressList progressModels;
    std::optional<Task<bool>> trackerLoad;
};

enum class UpgradeRedemptionProperty {
    Upgradables = 0,
    Upgradables_Count = 1,
    Upgradables_HasStreak = 10,
    Upgradables_HasHighValue = 100,
    Set_Name = 200,
    Set_Image = 201
};
ENUM_RANGE(UpgradeRedemptionProperty, 200, 201);

/// The cards an upgrade produced, highest value first, with the name and image of the first card's set.
class UpgradeRedemptionSequenceData : public RedemptionCelebrationStepData<UpgradeRedemptionProperty> {
public:
    using Property = UpgradeRedemptionProperty;

    UpgradeRedemptionSequenceData(QString key, QString overrideKey,
                                  QList<Collectibles::CollectibleModelPtr> upgradables, QString setName,
                                  QString setImage)
        : RedemptionCelebrationStepData(std::move(key), std::move(overrideKey)),
          Upgradables(std::move(upgradables)), setName(std::move(setName)), setImage(std::move(setImage)) {}

    using PropertyFieldModel::GetPropertyFieldValue;
    Value GetPropertyFieldValue(Property key) const override;

    QList<Collectibles::CollectibleModelPtr> Upgradables;
    Ref<Vexlin::LayeredScene> LayeredScene;

private:
    QString setName;
    QString setImage;
};

/// The record of a whole celebration: the theme, and each kind's records for that kind's template.
class RedemptionCelebrationCreateData : public RedemptionCelebrationStepData<RedemptionCelebrationType> {
public:
    using RedemptionCelebrationStepData::RedemptionCelebrationStepData;

    /// True when any kind has at least one record; the theme does not count.
    bool HasData() const override;

    using PropertyFieldModel::GetPropertyFieldValue;
    /// The theme for `Theme`, the kind's generator record for the others.
    Value GetPropertyFieldValue(RedemptionCelebrationType kind) const override;

    /// Each kind's records, by kind; a kind without rewards has none.
    GeneratorDataPtr GeneratorData(RedemptionCelebrationType kind) const;
    void SetGeneratorData(RedemptionCelebrationType kind, RedemptionStepDataList records,
                          Ref<Vexlin::LayeredScene> scene);

    std::shared_ptr<Fields::IPropertyFieldWrapper> ThemeData;

private:
    std::array<GeneratorDataPtr, 9> generators;
};

using CreateDataPtr = std::shared_ptr<RedemptionCelebrationCreateData>;

} // namespace Vexlin::Redemption
