/*
 * Checks how claim data becomes the records a celebration plays: their keys, their order and what
 * is left out. Most tests fill a RedemptionCelebrationData, pass it through Convert and read the
 * records by kind, often with Keys. The conversion also writes into the objects it is given, so
 * some checks look at the input afterwards. The last test builds theme models directly and needs
 * no server.
 */
#include "core/utility/ProgressValue.h"
#include "features/customization/business/CustomizationManager.h"
#include "features/redemption/business/RedemptionThemes.h"
#include "features/redemption/presentation/celebration/RedemptionCelebrationManager.h"
#include "tests/support/app/ServerTest.h"
#include "tests/support/app/TrackedEvents.h"

namespace Vexlin::Testing {
namespace {

using namespace Redemption;
using Collectibles::CollectibleModel;
using Collectibles::CollectibleModelPtr;
using Kind = RedemptionCelebrationType;

// `owned` is the total after the claim, so a card counts as new when the claim brought all its
// copies. Without `upgradeLevel` the card has no upgrade association at all, which is not the same
// as level 0.
CollectibleModelPtr Card(const QString& id, int owned, std::optional<int> upgradeLevel = std::nullopt) {
    auto dto = std::make_shared<Collectibles::UnopenableCollectibleDefinitionDTO>();
    dto->Id = id;
    dto->OwnedCount = owned;
    if (upgradeLevel) {
        dto->UpgradeDto = std::make_shared<Collectibles::UpgradeAssociation>();
        dto->UpgradeDto->Level = *upgradeLevel;
    }
    return std::make_shared<CollectibleModel>(dto, "me");
}

// Gives one "key/override" text per record, in record order. A record without an override ends in
// a slash, as in "Coin/".
QStringList Keys(const CreateDataPtr& created, Kind kind) {
    QStringList keys;
    const GeneratorDataPtr records = created->GeneratorData(kind);
    // A kind without records yields an empty list here, so the null pointer is not dereferenced.
    // The conditional makes a list by value, which the loop keeps alive until it ends.
    for (const RedemptionStepDataPtr& record : records ? *records->Data : RedemptionStepDataList()) {
        keys.append(record->Key + "/" + record->OverrideKey);
    }
    return keys;
}

// The settings text goes to the server fixture's constructor, so a subclass can change settings
// before any SetUp runs.
class CelebrationRules : public ServerTest {
protected:
    explicit CelebrationRules(const QString& settings = {}) : ServerTest(settings) {}

    void SetUp() override {
        // The base has to be set up before the guest signs in.
        ServerTest::SetUp();
        SignInAsGuest();
    }

    // Uses a new manager for each call. The data is shared, not copied, so the caller sees what
    // the conversion changes in it, such as the tracker of a container or the order of the
    // upgradables.
    CreateDataPtr Convert(CelebrationDataPtr data) {
        const Ref<RedemptionCelebrationManager> manager =
            Instantiate<RedemptionCelebrationManager>("Item { RedemptionCelebrationManager {} }");
        return Await(manager->ConvertData(std::move(data), {}));
    }
};

// Runs the same fixture with currency and XP celebrations switched off by settings.
class CelebrationRulesWithoutCurrencies : public CelebrationRules {
protected:
    CelebrationRulesWithoutCurrencies()
        : CelebrationRules("[Celebrations]\nshowCurrencyRedemptions = false\nshowXPRedemptions = false\n") {}
};

TEST_F(CelebrationRules, EveryRecordTakesTheThemesKeyAndContainersKeepTheirOwn) {
    const auto data = std::make_shared<RedemptionCelebrationData>();
    data->Coins = 100;
    data->XP = 50;
    data->Theme = std::make_shared<CampaignThemeModel>("tier", 3, 5, 1);
    // Two copies of a came and 2 are owned, so none was there before; one copy of b came and 2 are
    // owned, so 1 was. This container sets no override key and takes the theme's.
    const auto loose = std::make_shared<ContainerRedemptionSequenceData>(
        QList<CollectibleModelPtr>{Card("a", 2), Card("b", 2), Card("a", 2)}, "none", QString(), QString());
    const auto themed = std::make_shared<ContainerRedemptionSequenceData>(
        QList<CollectibleModelPtr>{Card("c", 1)}, "Pack", "p", "m");
    // A key set before the conversion wins over the theme's, hence "Pack/Gold" below.
    themed->OverrideKey = "Gold";
    data->CollectibleContainers = {loose, themed};

    const CreateDataPtr created = Convert(data);
    ASSERT_TRUE(created && created->HasData());
    EXPECT_EQ(created->Key, "Campaign");
    EXPECT_EQ(Keys(created, Kind::Currency), QStringList{"Coin/Campaign"});
    EXPECT_EQ(Keys(created, Kind::Progress), QStringList{"XP/Campaign"});
    EXPECT_EQ(Keys(created, Kind::Container), (QStringList{"none/Campaign", "Pack/Gold"}));
    // One tracker for the claim: both copies of a came with it, b was owned before.
    ASSERT_EQ(loose->NewCollectibleTracker, themed->NewCollectibleTracker);
    EXPECT_EQ(loose->NewCollectibleTracker->NewCollectibleIds(), (QStringList{"a", "c"}));
    // Clears c, which came in the other container, to show that the tracker really is shared.
    EXPECT_TRUE(loose->NewCollectibleTracker->ClearNew("c"));
    EXPECT_FALSE(loose->NewCollectibleTracker->IsNew("c"));

    // Without a theme the whole celebration gets the key "default", while the record's override
    // stays empty.
    const CreateDataPtr plain =
        Convert(std::make_shared<RedemptionCelebrationData>(5, 0, 0, 0, std::nullopt, nullptr));
    EXPECT_EQ(plain->Key, "default");
    EXPECT_EQ(Keys(plain, Kind::Currency), QStringList{"Coin/"});
}

TEST_F(CelebrationRules, UpgradedCardsGoHighestValueFirstAndEqualOnesLaterFirst) {
    const auto data = std::make_shared<RedemptionCelebrationData>();
    const CollectibleModelPtr a = Card("a", 1, 1);
    const CollectibleModelPtr b = Card("b", 1);
    const CollectibleModelPtr c = Card("c", 1, 1);
    // These two asserts hold up the expected order: b must be worth more than a, and a and c must
    // tie.
    ASSERT_GT(b->GetValue(), a->GetValue());
    ASSERT_EQ(a->GetValue(), c->GetValue());
    data->Upgradables = {a, b, c};
    const CreateDataPtr created = Convert(data);
    ASSERT_TRUE(created);
    // From a, b, c the order becomes b, c, a. A stable descending sort would give b, a, c, so it
    // is the tie between a and c that this pins down. The new order is written back into the
    // input's own list.
    EXPECT_EQ(data->Upgradables, (QList<CollectibleModelPtr>{b, c, a}));
    const auto upgrade = std::dynamic_pointer_cast<UpgradeRedemptionSequenceData>(
        created->GeneratorData(Kind::Upgrade)->Data->first());
    ASSERT_TRUE(upgrade);
    EXPECT_EQ(upgrade->GetPropertyFieldValue(UpgradeRedemptionProperty::Upgradables_Count).ToString(), "3");
}

TEST_F(CelebrationRules, UnlocksKeepTheirKnownDefinitionsAndLeaveTheUnknownOut) {
    const auto customizations = Customization::CustomizationManager::Create();
    Await(customizations->StartupAsync());
    // Set before Convert, because the unknown avatar is reported while the data is converted.
    ExpectProblem("id=no-such-avatar");
    const auto data = std::make_shared<RedemptionCelebrationData>();
    // The unknown id comes first, so the known one must survive a failed lookup ahead of it.
    data->CustomizationUnlocks.Set("avatar", QStringList{"no-such-avatar", "avatar-player-1"});
    data->CustomizationUnlocks.Set("user_title2", QStringList{"title2-trader"});
    const CreateDataPtr created = Convert(data);
    ASSERT_TRUE(created);
    EXPECT_EQ(Keys(created, Kind::Avatar), QStringList{"Avatar/"});
    EXPECT_EQ(Keys(created, Kind::UserTitle), QStringList{"UserTitle/"});
    const auto titles = std::dynamic_pointer_cast<UserTitleGroupRedemptionSequenceData>(
        created->GeneratorData(Kind::UserTitle)->Data->first());
    // Titles of both slots share one record, and each slot has its own property. A slot with no
    // unlocks gives an empty list, not a null value.
    const Value second = titles->GetPropertyFieldValue(UserTitleGroupRedemptionProperty::Titles2);
    ASSERT_TRUE(second.Unbox<UserTitleList>());
    ASSERT_EQ(second.Unbox<UserTitleList>()->size(), 1);
    EXPECT_EQ(second.Unbox<UserTitleList>()->first()->Title(), "Trader");
    EXPECT_TRUE(titles->GetPropertyFieldValue(UserTitleGroupRedemptionProperty::Titles1)
                    .Unbox<UserTitleList>()
                    ->isEmpty());
}

TEST_F(CelebrationRulesWithoutCurrencies, SetTokensStillShowAndExperienceAloneHasNothingToPlay) {
    // The 100 coins would make a Coin record under the default settings; here only the set tokens
    // remain, even though their set id is not a known one.
    const auto tokens = std::make_shared<RedemptionCelebrationData>(100, 0, 0, 0, std::nullopt, nullptr);
    tokens->SetTokens = QList<SetTokenAmount>{{"no-such-set", 4}};
    const CreateDataPtr created = Convert(tokens);
    EXPECT_EQ(Keys(created, Kind::Currency), QStringList{"SetToken/"});

    // Convert still returns an object when nothing is left to play, so callers have to ask
    // HasData.
    const CreateDataPtr experience =
        Convert(std::make_shared<RedemptionCelebrationData>(0, 0, 50, 0, std::nullopt, nullptr));
    EXPECT_FALSE(experience->HasData());
}

TEST_F(CelebrationRules, TheTitleStepListsTheFirstSlotWholeAndOnlyTheSecondSlotsNewTexts) {
    // The title's text sits inside the definition's JSON data, so the lambda must not be given
    // quotes or backslashes.
    const auto title = [](const QString& text) {
        auto data = std::make_shared<Customization::CustomizationDefinitionData>();
        data->Data = QString(R"({"title": "%1"})").arg(text);
        return std::make_shared<const Customization::UserTitleCustomizationDefinition>(data);
    };
    // The first slot A, B, A stays whole, repeat included. From the second slot B goes because the
    // first has it, and the second C because one was just added, which leaves A, B, A, C.
    const UserTitleGroupRedemptionSequenceData titles("UserTitle", "", {title("A"), title("B"), title("A")},
                                                      {title("B"), title("C"), title("C")});
    const Value all = titles.GetPropertyFieldValue(UserTitleGroupRedemptionProperty::All);
    ASSERT_TRUE(all.Unbox<UserTitleList>());
    QStringList combined;
    for (const Customization::UserTitleDefinitionPtr& listed : *all.Unbox<UserTitleList>()) {
        combined.append(listed->Title());
    }
    EXPECT_EQ(combined, QStringList({"A", "B", "A", "C"}));
}

TEST_F(CelebrationRules, TheSummaryKeepsTheVariantsThatGrewAndReportsEachCompletedOneOnce) {
    // `before` is the count owned ahead of the claim, `now` the count after it, out of 4 cards.
    const auto variant = [](const QString& name, int before, int now) {
        Sets::VariantSummaryData summary;
        summary.SetId = "set-" + name;
        summary.VariantId = name;
        summary.OwnedCount = now;
        summary.MaxCardCount = 4;
        return std::make_shared<const Sets::VariantProgressModel>(summary, before);
    };
    const auto data = std::make_shared<RedemptionCelebrationData>();
    // Only growth counts: 2 to 2 and 4 to 4 drop out, 1 to 2 and 3 to 4 stay. The two lists end up
    // as one, in their order.
    data->SetProgress = QList<VariantProgressList>{{variant("same", 2, 2), variant("grew", 1, 2)},
                                                   {variant("done", 3, 4), variant("full", 4, 4)}};
    const CreateDataPtr created = Convert(data);
    const auto progress = std::dynamic_pointer_cast<SummaryRedemptionSequenceData>(
        created->GeneratorData(Kind::Summary)->Data->first());
    ASSERT_TRUE(progress);
    // The progress models are read only after loading has finished.
    ASSERT_TRUE(Await(progress->AwaitLoading()));
    QStringList grown;
    for (const auto& entry : progress->ProgressModels()) {
        grown.append(entry->VariantId());
    }
    EXPECT_EQ(grown, QStringList({"grew", "done"}));
    // Only "done" goes from incomplete to complete, 3 to 4 of 4. "full" was complete before the
    // claim and must not be reported again.
    EXPECT_EQ(TrackedEvents().Count("store.purchase.completed_set"), 1);
}

TEST(CelebrationThemes, ACampaignCountsItsTiersFromItsOffset) {
    // Three tiers done plus the offset of 1 makes tier 4 of 5 the current one, with 3 as the
    // previous.
    const CampaignThemeModel midway("tier", 3, 5, 1);
    EXPECT_EQ(midway.CurrentTier(), 4);
    EXPECT_EQ(midway.GetPropertyFieldValue(CampaignThemeProperty::Progress_Previous).ToString(), "3");
    EXPECT_EQ(midway.GetPropertyFieldValue(CampaignThemeProperty::Progress_Current).ToString(), "4");
    EXPECT_EQ(midway.GetPropertyFieldValue(CampaignThemeProperty::Progress_Total).ToString(), "5");
    EXPECT_EQ(midway.GetPropertyFieldValue(CampaignThemeProperty::Progress_Complete).ToString(), "False");
    const Value overTime = midway.GetPropertyFieldValue(CampaignThemeProperty::Progress_OverTime);
    // Unbox gives a pointer, so it is asserted before it is dereferenced.
    const ProgressValue* over = overTime.Unbox<ProgressValue>();
    ASSERT_TRUE(over);
    EXPECT_EQ(*over, (ProgressValue{.Total = 5, .Current = 4, .Previous = 3}));
    // With all five tiers done the current tier is 5 + 1 = 6. It is not capped at the total.
    const CampaignThemeModel done("", 5, 5, 1);
    EXPECT_EQ(done.GetPropertyFieldValue(CampaignThemeProperty::Progress_Complete).ToString(), "True");
    EXPECT_EQ(done.GetPropertyFieldValue(CampaignThemeProperty::Progress_Current).ToString(), "6");
    EXPECT_TRUE(done.GetPropertyFieldValue(CampaignThemeProperty::Image).IsNull());
    EXPECT_EQ(ContestThemeModel().Key(), "Contest");
    // A campaign can answer with an outro key of its own, where the plain theme data answers
    // "Outro".
    EXPECT_EQ(CampaignThemeData("c", "", 2, false).OutroKey(), "Increment");
    EXPECT_EQ(ThemeData("t").OutroKey(), "Outro");
}

} // namespace
} // namespace Vexlin::Testing
