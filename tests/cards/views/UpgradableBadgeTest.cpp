/*
 * Drives an UpgradableBadgePanel through Init and Reset inside a small declarative scene and
 * checks what ends up visible. The fixture builds the scene afresh for each test and keeps a
 * handle to the panel, and Badges() flattens the panel's trait objects into plain rows to compare.
 * Level text, tint, spacing and the two marker items are looked up by object name instead, so the
 * names in the scene and in the tests must match.
 */
#include "cards/views/UpgradableBadgePanel.h"
#include "engine/controls/Graphic.h"
#include "engine/controls/Image.h"
#include "engine/geometry/LinearLayoutGroup.h"
#include "engine/typography/TextItem.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Collectibles;

class UpgradableBadgeTest : public ToolkitTest {
protected:
    void SetUp() override {
        // The four icons make 0 to 3 the valid trait values here. The two spacings differ so that
        // a test can tell which one was applied.
        Show(R"(
            Item {
                objectName: "Panel"
                UpgradableBadgePanel {
                    levelText: level
                    traitLayoutGroup: traits
                    layoutSpacingDefault: 2
                    layoutSpacingFinal: 6
                    tintObjects: [tint]
                    brokenStreakObjects: [broken]
                    finalObjects: [finalMark]
                    traitTemplate: Component {
                        Item {
                            objectName: "Trait"
                            width: 30; height: 30
                            UpgradableBadgeTrait { badgeImage: gem; badgeIcons: ["qrc:/ui/design/images/card.png", "qrc:/ui/design/images/coin.png", "qrc:/ui/design/images/glow.png", "qrc:/ui/design/images/logo.png"]; brokenStreakObjects: [mark] }
                            Image { id: gem; objectName: "Gem" }
                            Item { id: mark; objectName: "Broken" }
                        }
                    }
                }
                Text { id: level; objectName: "Level" }
                HStack { id: traits; objectName: "Traits" }
                Image { id: tint; objectName: "Tint" }
                Item { id: broken; objectName: "BrokenStreak" }
                Item { id: finalMark; objectName: "Final" }
            })");
        // The lookup needs the scene, so it must come after Show.
        panel = Named<UpgradableBadgePanel>("Panel");
    }

    // An empty icon stands for an inactive gem, whatever source the image still holds.
    struct Badge {
        QString icon;
        bool broken;
        bool shown;
    };

    // Rows follow the order of Traits() and include inactive copies, so the size counts existing
    // objects, not visible ones; check shown for that.
    QList<Badge> Badges() const {
        QList<Badge> badges;
        for (const Ref<UpgradableBadgeTrait>& trait : panel->Traits()) {
            const Ref<SceneObject> object = trait->Object();
            const auto gem = Resolve<Image>(object->FindDescendant("Gem").Get());
            badges.append({gem->Object()->IsActive() ? gem->Source().fileName() : QString(),
                           object->FindDescendant("Broken")->IsActive(), object->IsActive()});
        }
        return badges;
    }

    Ref<UpgradableBadgePanel> panel;
};

TEST_F(UpgradableBadgeTest, ABrokenRunShowsABadgeForEachLevelAndGreysTheTint) {
    panel->Init(5, {2, 3}, false, false, "Lvl III");
    StepFrames();
    EXPECT_EQ(Named<TextItem>("Level")->Text(), "Lvl III");
    const QList<Badge> badges = Badges();
    // Five levels give four badges, one fewer than the level count. ASSERT stops the test here,
    // before a short list could be indexed out of range.
    ASSERT_EQ(badges.size(), 4);
    // Trait values are zero-based indexes into badgeIcons: 2 picks glow.png and 3 picks logo.png.
    EXPECT_EQ(badges[0].icon, "glow.png");
    EXPECT_EQ(badges[1].icon, "logo.png");
    EXPECT_EQ(badges[2].icon, "card.png") << "levels not reached yet show the first icon";
    EXPECT_TRUE(std::ranges::all_of(badges, [](const Badge& badge) { return badge.broken && badge.shown; }));
    EXPECT_TRUE(Named("BrokenStreak")->IsActive());
    EXPECT_FALSE(Named("Final")->IsActive());
    EXPECT_NEAR(Named<Graphic>("Tint")->GetColor().r, 0.5F, 0.01F);
    EXPECT_FLOAT_EQ(Named<LinearLayoutGroup>("Traits")->Spacing(), 2);
    EXPECT_TRUE(panel->IsShowing());

    // Fewer badges hide the extra copies instead of destroying them; an icon past the list hides the gem.
    panel->Init(3, {9}, true, false, "Lvl II");
    // Three levels need two badges, but the four copies from the first Init are still listed.
    const QList<Badge> fewer = Badges();
    ASSERT_EQ(fewer.size(), 4);
    EXPECT_TRUE(fewer[0].shown && fewer[1].shown);
    EXPECT_FALSE(fewer[2].shown || fewer[3].shown);
    // Trait 9 lies beyond the last index, 3, so the gem is inactive and Badges() reports no name.
    EXPECT_EQ(fewer[0].icon, "");
    EXPECT_FALSE(fewer[0].broken) << "one trait is no broken run";
    EXPECT_EQ(Named<Graphic>("Tint")->GetColor(), Color::White());
    EXPECT_TRUE(Named("Final")->IsActive());
    EXPECT_FLOAT_EQ(Named<LinearLayoutGroup>("Traits")->Spacing(), 6);
}

TEST_F(UpgradableBadgeTest, OnlyTheNewestTraitShowsWhenAskedAndNoneBeforeTheFirst) {
    // Set before Init, so that both calls below build their badges with it on.
    panel->setProperty("onlyShowCurrentTrait", true);
    panel->Init(4, {}, false, false, "Lvl I");
    EXPECT_TRUE(Badges().isEmpty()) << "no trait yet, so no newest one";
    panel->Init(4, {1, 3, 2}, false, true, "Lvl IV");
    const QList<Badge> badges = Badges();
    ASSERT_EQ(badges.size(), 1);
    // The last entry of {1, 3, 2} is the newest, and index 2 is glow.png.
    EXPECT_EQ(badges[0].icon, "glow.png");
    EXPECT_FALSE(badges[0].broken) << "a streak is not broken";
}

TEST_F(UpgradableBadgeTest, ACardThatCannotBeUpgradedHidesTheBadgeAndResetsTheTint) {
    // Two traits without a streak grey the tint first, so the white check below proves a reset.
    panel->Init(3, {2, 3}, false, false, "Lvl II");
    panel->Init(nullptr);
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_EQ(Named<Graphic>("Tint")->GetColor(), Color::White());
    panel->Reset();
    StepFrames();
    EXPECT_TRUE(panel->Traits().isEmpty());
    EXPECT_FALSE(root->FindDescendant("Trait"));
}

} // namespace
} // namespace Vexlin::Testing
