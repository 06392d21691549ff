/*
 * Builds small QML scenes, hands lists of rarities to a TraitBadgesView and compares, badge by
 * badge, which look ends up active. Open has to run first, since it sets the root and row that the
 * test bodies and Shown rely on. Shown turns the scene into a list of strings through LookOf, so
 * one comparison covers choice of look, order, hiding and number of copies.
 */
#include "features/fusion/presentation/upgrades/TraitBadgesView.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using Upgradeables::TraitBadgesView;

// A badge has a look for rarities 0 and 1, and one for any other.
constexpr auto Row = R"(Item {
    component Badge: Item {
        TraitBadgeView { badge: [common, rare]; unknownBadge: unknown }
        Item { id: common; objectName: "0" }
        Item { id: rare; objectName: "1" }
        Item { id: unknown; objectName: "?" }
    }
    TraitBadgesView {
        badgeViews: [first, second]
        container: copies
        badgeViewTemplate: Badge {}
    }
    Badge { id: first; objectName: "first" }
    Badge { id: second; objectName: "second" }
    Item { id: copies; objectName: "copies" }
})";

class TraitBadgesTest : public EngineTest {
protected:
    // Replaces the scene of an earlier call, so a test can go through several layouts; row then
    // belongs to the newest one.
    void Open(const QString& qml) {
        root = Instantiate(qml);
        StepFrames();
        row = root->GetComponent<TraitBadgesView>();
    }

    /// What a badge shows: the name of its active look, or "-" while it is hidden.
    static QString LookOf(const Ref<SceneObject>& badge) {
        // The badge itself is asked first, so a look left active inside a hidden badge does not
        // count.
        if (!badge->IsActive()) {
            return "-";
        }
        for (const Ref<SceneObject>& look : badge->Children()) {
            if (look->IsActive()) {
                return look->Name();
            }
        }
        // No expectation contains this word, so a visible badge without an active look fails the
        // comparison.
        return "none";
    }

    /// The placed badges, then the copies, in order.
    QStringList Shown(const QString& copiesName = "copies") const {
        QStringList looks;
        // A placed badge that the scene lacks adds no entry, which lets a scene with only "first"
        // use the same helper.
        for (const char* placed : {"first", "second"}) {
            if (const Ref<SceneObject> badge = root->FindDescendant(placed)) {
                looks << LookOf(badge);
            }
        }
        // The container is used without a null check, so each scene read through here needs an
        // item of this name, even an empty one.
        for (const Ref<SceneObject>& copy : root->FindDescendant(copiesName)->Children()) {
            looks << LookOf(copy);
        }
        return looks;
    }

    Ref<SceneObject> root;
    Ref<TraitBadgesView> row;
};

TEST_F(TraitBadgesTest, PlacedBadgesGoFirstThenCopiesThatLaterCallsReuse) {
    Open(Row);
    row->Show({0, 1, 0});
    EXPECT_EQ(Shown(), QStringList({"0", "1", "0"})) << "one copy for the third";

    row->Show({1, 0, 1, 0});
    EXPECT_EQ(Shown(), QStringList({"1", "0", "1", "0"})) << "the copy made before, and one more";
    row->Show({1});
    EXPECT_EQ(Shown(), QStringList({"1", "-", "-", "-"})) << "all hidden first, none destroyed";

    // A rarity without a look of its own.
    row->Show({-1, 2});
    EXPECT_EQ(Shown(), QStringList({"?", "?", "-", "-"}));

    row->Show({});
    EXPECT_TRUE(row->Object()->IsActive());
    EXPECT_EQ(Shown(), QStringList({"-", "-", "-", "-"}));
    row->Hide();
    EXPECT_FALSE(row->Object()->IsActive());
}

TEST_F(TraitBadgesTest, WithoutAContainerTheCopiesGoUnderTheRowAndWithoutATemplateNoneAreMade) {
    ExpectProblem("TraitBadgesView has invalid 'container' value");
    Open(R"(Item {
        objectName: "row"
        component Badge: Item {
            TraitBadgeView { badge: [common]; unknownBadge: unknown }
            Item { id: common; objectName: "0" }
            Item { id: unknown; objectName: "?" }
        }
        TraitBadgesView { badgeViewTemplate: Badge {} }
    })");
    // With no placed badges both rarities need copies, and these land under the root, which
    // carries the row. The badge lists one look, so 0 finds it and 3 falls to the unknown one.
    row->Show({0, 3});
    QStringList looks;
    for (const Ref<SceneObject>& copy : root->Children()) {
        looks << LookOf(copy);
    }
    EXPECT_EQ(looks, QStringList({"0", "?"}));

    Open(R"(Item {
        TraitBadgesView { badgeViews: [placed] }
        Item {
            id: placed
            objectName: "first"
            TraitBadgeView { badge: []; unknownBadge: unknown }
            Item { id: unknown; objectName: "?" }
        }
        Item { objectName: "copies" }
    })");
    // Two rarities meet one placed badge and no template to copy, and the placed badge is expected
    // to stay hidden as well.
    row->Show({0, 1});
    EXPECT_EQ(Shown(), QStringList({"-"})) << "only the placed badge, hidden";
}

} // namespace
} // namespace Vexlin::Testing
