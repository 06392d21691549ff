/*
 * Checks which director set groups the celebration data classes declare for a given reward. Each
 * constructor turns its input into a map from group name to a theme and a list of set keys, and
 * leaves a group out when there is nothing to celebrate. These are plain value tests: no scene,
 * engine or playback is involved.
 */
#include "features/redemption/presentation/themes/ThemeCelebrationSequence.h"
#include "features/redemption/presentation/unlocks/CustomizationCelebrationSequence.h"
#include "features/redemption/presentation/unlocks/TrophyCelebrationSequence.h"

#include <gtest/gtest.h>

namespace Vexlin::Testing {
namespace {

using namespace Redemption;

// An empty optional and an optional holding an empty list are different inputs, for an absent list
// and one without entries. Both must count as no avatars.
CustomizationUnlockMap Unlocks(const QString& type, std::optional<QStringList> ids) {
    CustomizationUnlockMap unlocks;
    unlocks.Set(type, std::move(ids));
    return unlocks;
}

TEST(TimelineCelebrationData, OnlyAvatarsMakeACustomizationCelebrationAndItsGroupTakesTheTheme) {
    const struct {
        const char* name;
        std::optional<CustomizationUnlockMap> unlocks;
        bool hasAvatars;
    } cases[] = {
        {"no map", std::nullopt, false},
        {"titles only", Unlocks("user_title1", QStringList{"title1-rookie"}), false},
        {"an absent list", Unlocks("avatar", std::nullopt), false},
        {"an empty list", Unlocks("avatar", QStringList()), false},
        {"two avatars", Unlocks("avatar", QStringList{"avatar-a", "avatar-b"}), true},
    };
    for (const auto& entry : cases) {
        // The flag and the declared group are checked together, since they must agree: a group
        // without avatars would ask for sets that have nothing to show.
        const CustomizationCelebrationData data(entry.unlocks, "Campaign");
        EXPECT_EQ(data.HasAvatars(), entry.hasAvatars) << entry.name;
        EXPECT_EQ(data.DirectorySetGroups.Contains("Avatar"), entry.hasAvatars) << entry.name;
    }
    const CustomizationCelebrationData data(Unlocks("avatar", QStringList{"avatar-a"}), "Campaign");
    const DirectorSetGroupData& group = data.DirectorySetGroups.At("Avatar");
    EXPECT_EQ(group.Theme, "Campaign");
    // The lists are compared in order, so moving a key fails this test as well as adding or
    // dropping one.
    EXPECT_EQ(group.Keys, QStringList({"CamIn", "CamOut", "BGOpen", "BGClose", "CustomizationShow",
                                       "CustomizationHide", "InfoShow", "InfoHide"}));
}

TEST(TimelineCelebrationData, ATrophyCelebrationDeclaresItsGroupOnlyWithTrophies) {
    EXPECT_FALSE(TrophyCelebrationData({}, "").HasTrophies());
    EXPECT_TRUE(TrophyCelebrationData({}, "").DirectorySetGroups.IsEmpty());

    Trophies::TrophyDefinition definition;
    // Setting an id is enough; the data needs a trophy to be present, not its details.
    definition.Id = "trophy-a";
    const TrophyCelebrationData data({std::make_shared<Trophies::TrophyModel>(definition)}, "");
    ASSERT_TRUE(data.HasTrophies());
    EXPECT_EQ(data.DirectorySetGroups.At("Trophy").Keys,
              QStringList({"CamIn", "CamOut", "BGOpen", "BGClose", "TrophyShow", "TrophyHide", "InfoShow",
                           "InfoHide"}));
}

TEST(TimelineCelebrationData, ACampaignClosesWithIncrementOrCompleteAndEveryOtherThemeWithOutro) {
    // Completion decides the campaign's closing key, not the tier: tier 3 with false gives
    // "Increment" and tier 5 with true gives "Complete". A plain theme has no such state and gets
    // "Outro".
    const struct {
        ThemeDataPtr theme;
        const char* outro;
    } cases[] = {
        {std::make_shared<CampaignThemeData>("Campaign", "", 3, false), "Increment"},
        {std::make_shared<CampaignThemeData>("Campaign", "", 5, true), "Complete"},
        {std::make_shared<ThemeData>("MysteryBox"), "Outro"},
    };
    for (const auto& entry : cases) {
        const ThemeCelebrationSequenceData data(entry.theme);
        // The group is always named "Theme" here; the theme's own key, such as "MysteryBox", goes
        // into the group's Theme field.
        const DirectorSetGroupData& group = data.DirectorySetGroups.At("Theme");
        EXPECT_EQ(group.Theme, entry.theme->Key);
        // The first six keys are shared by the three cases and only the last one varies.
        EXPECT_EQ(group.Keys,
                  QStringList({"BGOpen", "BGClose", "CamIn", "CamOut", "Intro", "Next", entry.outro}));
    }
}

} // namespace
} // namespace Vexlin::Testing
