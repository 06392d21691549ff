/*
 * Checks how the seasons of the hub become tabs, from planning their order to filling the cells of
 * a shown tab. Small JSON texts are parsed into season models; PlanTabs turns these into ordered
 * tabs with a chosen index, TabTemplates then drops the kinds the asset has no definition for, and
 * a tab controller shows the season it is given. The controller tests depend on frames: the bar's
 * callback and the cells out of sight come only after stepping, while the cells in sight are there
 * as soon as the tab is shown.
 */
#include "core/localization/I2Loc.h"
#include "engine/records/Json.h"
#include "engine/typography/TextItem.h"
#include "features/progression/presentation/ProgressionLevelItemView.h"
#include "features/progression/presentation/sequences/ProgressionSequenceActionAnimator.h"
#include "features/progression/presentation/tabs/ProgressionMultiTabSO.h"
#include "features/progression/presentation/tabs/ProgressionTabController.h"
#include "features/progression/presentation/tabs/TabProgressionsView.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Progression {
namespace {

using Key = ProgressionTabDefinition::KeyDefinitions;

/// A season of one level; `extra` adds fields of the instance, `definition` fields of its season.
ProgressionModelPtr Season(const QString& id, const QString& definition, const QString& extra = {},
                           int accrued = 140, int last = 100, int next = 200, const QString& claims = "{}") {
    // Both fragments follow a value inside an object, so they must be empty or begin with a comma.
    // With the id x the instance becomes i-x and the title Season x. The first arg call fills %1
    // and %2 together and the later ones take the lowest number still left, so their order must
    // follow the placeholders.
    const QString json = QString(R"({"id":"i-%1","current_level":1,"max_level":1,"accrued_value":%3,
        "last_required_value":%4,"next_required_value":%5 %6,
        "progression_definition":{"id":"%1","title":"Season %1" %2,
          "level_definitions":[{"id":"l0","sort_key":0,"level_requirement":0,"redeemable":{"coins":5},"claim_state":%7}]}})")
                             .arg(id, definition)
                             .arg(accrued)
                             .arg(last)
                             .arg(next)
                             .arg(extra, claims);
    return std::make_shared<ProgressionModel>(FromJson<ProgressionInstanceDTO>(json.toUtf8()));
}

/// A running season of `count` levels, the third reached.
ProgressionModelPtr Ladder(int count) {
    // In the level text %1 stands twice and one arg call fills both: level 2 becomes the id l2,
    // the sort key 2 and a requirement of 200.
    QStringList levels;
    for (int level = 0; level < count; ++level) {
        levels.append(QString(R"({"id":"l%1","sort_key":%1,"level_requirement":%2,"redeemable":{"coins":5}})")
                          .arg(level)
                          .arg(level * 100));
    }
    // The points are fixed whatever the count: 250 lies halfway between 200 and 300. A count below
    // 3 would put current_level above max_level.
    const QString json = QString(R"({"id":"i-s","current_level":3,"max_level":%1,"accrued_value":250,
        "last_required_value":200,"next_required_value":300,
        "progression_definition":{"id":"s","title":"Season s","status":"available","level_definitions":[%2]}})")
                             .arg(count)
                             .arg(levels.join(','));
    return std::make_shared<ProgressionModel>(FromJson<ProgressionInstanceDTO>(json.toUtf8()));
}

// No is_current is set, so a season made here does not compete with the current one for the
// selection.
ProgressionModelPtr Ended(const QString& id) {
    return Season(id, R"(,"status":"ended")");
}

ProgressionModelPtr Running(const QString& id, bool current = false) {
    return Season(id, R"(,"status":"available")", current ? R"(,"is_current":true)" : "");
}

TEST(HubTabsTest, EndedSeasonsComeFirstAndTheSeasonAskedForOrElseTheCurrentOneIsChosen) {
    // Hub order: running a, ended x, running b (current), ended y.
    const QList<ProgressionModelPtr> hub = {Running("a"), Ended("x"), Running("b", true), Ended("y")};
    struct Case {
        const char* name;
        QString deeplinkId;
        int selected;
    };
    // The ended seasons move to the front and both groups keep their hub order, which gives x, y,
    // a, b at 0 to 3. So the current b is 3, a is 2 and y is 1. An unknown id falls back to the
    // current season, not to the first tab.
    const QList<Case> cases = {
        {"no id: the current season", {}, 3},
        {"an id of a running season", "a", 2},
        {"an id of an ended season", "y", 1},
        {"an id of no season", "gone", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgressionMultiTabSO::Plan plan = ProgressionMultiTabSO::PlanTabs(hub, c.deeplinkId);
        QStringList order;
        for (const ProgressionMultiTabSO::PlannedTab& tab : plan.tabs) {
            order.append(tab.season->ProgressionDefinitionId() + ":" + EnumName(tab.key));
        }
        // The order is the same in all the cases, as the id asked for moves only the selection.
        EXPECT_EQ(order, QStringList({"x:Ended", "y:Ended", "a:Active", "b:Active"}));
        EXPECT_EQ(plan.tabs[0].buttonText, "Season x");
        EXPECT_EQ(plan.selectedIndex, c.selected);
    }
    // No current season and no id: the first tab.
    EXPECT_EQ(ProgressionMultiTabSO::PlanTabs(QList{Running("a"), Ended("x")}, {}).selectedIndex, 0);
}

TEST(HubTabsTest, WithoutSeasonsThereIsOneTabWithoutASeason) {
    for (const std::optional<QList<ProgressionModelPtr>>& hub :
         {std::optional<QList<ProgressionModelPtr>>(), std::optional(QList<ProgressionModelPtr>())}) {
        // An absent list and an empty one must give the same plan. The id passed here matches no
        // season and must not move the selection off the only tab.
        const ProgressionMultiTabSO::Plan plan = ProgressionMultiTabSO::PlanTabs(hub, "a");
        ASSERT_EQ(plan.tabs.size(), 1);
        EXPECT_EQ(plan.tabs[0].key, Key::Active);
        // There is no season to take a title from, so the button text is a localized term.
        EXPECT_EQ(plan.tabs[0].buttonText, I2Loc::Get("NavMenu/SEASON"));
        EXPECT_FALSE(plan.tabs[0].season);
        EXPECT_EQ(plan.selectedIndex, 0);
    }
}

TEST(HubTabsTest, ALevelIsNewUntilAQuarterOfItIsGained) {
    struct Case {
        const char* name;
        int accrued, last, next;
        bool exceeded;
    };
    // The gained points must be above a quarter of the level's span: 130 gives 30 of 100, while
    // 125 gives exactly 25 and is not enough. Three edges are not decided by that share. A level
    // that starts at 0 stays under the cap even with 90 of 100, so does one whose next value is 0,
    // and a span of nothing at the top, 500 to 500, counts as exceeded.
    const QList<Case> cases = {
        {"30 of 100", 130, 100, 200, true},       {"25 of 100 is not above the cap", 125, 100, 200, false},
        {"nothing gained", 100, 100, 200, false}, {"the first level, from 0", 90, 0, 100, false},
        {"no next level", 130, 100, 0, false},    {"at the season's top", 600, 500, 500, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgressionModelPtr season = Season("s", {}, {}, c.accrued, c.last, c.next);
        // The gain is the plain difference and does not depend on the next value: 600 and 500 give
        // 100 although the span is 0.
        EXPECT_EQ(TabProgressionsView::GainedXP(*season), c.accrued - c.last);
        EXPECT_EQ(TabProgressionsView::HasExceededProgressAnimationCap(*season), c.exceeded);
    }
}

class HubTabAssetTest : public Testing::EngineTest {};

TEST_F(HubTabAssetTest, ADefinitionIsFoundByTheExactNameOfItsKey) {
    const Ref<SceneObject> root = Instantiate<SceneObject>(R"(Item { ProgressionMultiTabSO {
        definitions: [
            ProgressionTabDefinition { myKey: ProgressionTabDefinition.Active; hideIfEmpty: true },
            ProgressionTabDefinition { myKey: ProgressionTabDefinition.Ended; interactiveIfEmpty: false }
        ] } })");
    ASSERT_TRUE(root);
    const ProgressionMultiTabSO* asset = root->Item()->findChild<ProgressionMultiTabSO*>();
    ASSERT_TRUE(asset);
    // The lookup gives null for an empty name and for one in the wrong case, so its result has to
    // be checked before it is read.
    EXPECT_FALSE(asset->GetTabDefinition({}));
    EXPECT_FALSE(asset->GetTabDefinition("ended"));
    ASSERT_TRUE(asset->GetTabDefinition("Active"));
    EXPECT_TRUE(asset->GetTabDefinition("Active")->hideIfEmpty);
    ASSERT_TRUE(asset->GetTabDefinition("Ended"));
    EXPECT_FALSE(asset->GetTabDefinition("Ended")->interactiveIfEmpty);
    // Only the Active definition sets hideIfEmpty, so this also shows that the switch is off by
    // default and that the two definitions are not mixed up.
    EXPECT_FALSE(asset->GetTabDefinition("Ended")->hideIfEmpty);
}

TEST_F(HubTabAssetTest, ATabKindWithoutADefinitionIsLeftOutAndTheChosenTabStaysChosen) {
    const Ref<SceneObject> root = Instantiate<SceneObject>(R"(Item { ProgressionMultiTabSO {
        definitions: [ ProgressionTabDefinition { myKey: ProgressionTabDefinition.Active } ] } })");
    ASSERT_TRUE(root);
    const ProgressionMultiTabSO* asset = root->Item()->findChild<ProgressionMultiTabSO*>();
    ASSERT_TRUE(asset);
    // The expectation comes first because TabTemplates reports the missing kind while it runs.
    ExpectProblem("has no tab definition for Ended");
    // Ended x and y cannot be shown: running a and the current b remain, b still chosen.
    const QList<ProgressionModelPtr> hub = {Ended("x"), Running("a"), Ended("y"), Running("b", true)};
    // The plan holds x, y, a, b with b at index 3. Leaving out the two ended tabs in front moves b
    // to 1, so the index has to be worked out again; the old 3 would lie outside the two templates
    // that remain.
    const TabBaseScriptableObject::Data data = asset->TabTemplates(ProgressionMultiTabSO::PlanTabs(hub, {}));
    ASSERT_TRUE(data.templates);
    QStringList titles;
    for (const TabTemplate& tab : *data.templates) {
        titles.append(tab.buttonText);
    }
    EXPECT_EQ(titles, QStringList({"Season a", "Season b"}));
    EXPECT_EQ(data.selectedIndex, 1);
    // The season asked for cannot be shown: the first tab.
    EXPECT_EQ(asset->TabTemplates(ProgressionMultiTabSO::PlanTabs(hub, "y")).selectedIndex, 0);
}

class HubTabControllerTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        // The tests find objects by the names this template gives them, so renaming one there
        // breaks the lookups here.
        root = Instantiate<SceneObject>("ProgressionTabTemplate {}");
        ASSERT_TRUE(root);
        tab = root->GetComponent<ProgressionTabController>();
        ASSERT_TRUE(tab);
    }

    Ref<SceneObject> root;
    Ref<ProgressionTabController> tab;
};

TEST_F(HubTabControllerTest, ATabWithoutASeasonShowsItsEmptyContentAndAsksForNoBadge) {
    // All calls are kept and not just the last, so an unwanted second call would show in the size.
    QList<std::tuple<int, bool, std::optional<int>>> states;
    TabCallbacks callbacks;
    callbacks.setState = {Lifetime::Forever(), [&states](int index, bool state, std::optional<int> counter) {
                              states.append({index, state, counter});
                          }};
    // An empty value stands for no season. The index 2 must come back through setState, which is
    // how the bar knows which tab is meant.
    tab->MultiTabSetUp({}, 2, {}, std::move(callbacks));
    EXPECT_TRUE(root->FindDescendant("SeasonEmpty")->IsActiveInTree());
    EXPECT_FALSE(root->FindDescendant("SeasonContent")->IsActiveInTree());
    // The bar hears of the tab a frame later.
    EXPECT_TRUE(states.isEmpty());
    StepFrames(2);
    ASSERT_EQ(states.size(), 1);
    // The counter is an empty optional and not 0, so that no badge is asked for at all.
    EXPECT_EQ(states[0], std::make_tuple(2, true, std::optional<int>()));
}

TEST_F(HubTabControllerTest, ASeasonsTabCountsItsLevelsToClaimAndCannotBeASingleTab) {
    std::optional<int> badge;
    TabCallbacks callbacks;
    callbacks.setState = {Lifetime::Forever(),
                          [&badge](int, bool, std::optional<int> counter) { badge = counter; }};
    // The badge takes its number from claimable_count. The only level here has an empty claim
    // state, so counting the levels' own states could not give 2.
    const ProgressionModelPtr season = Season("s", R"(,"status":"available")", R"(,"claimable_count":2)");
    tab->MultiTabSetUp(Value::Box(season), 1, {}, std::move(callbacks));
    StepFrames(2);
    EXPECT_EQ(badge, 2);
    // Model pointers are compared, so boxing the season and taking it out again must hand on the
    // same object and not a copy.
    EXPECT_EQ(tab->Model(), season);
    // Hidden until the bar chooses it.
    EXPECT_FALSE(root->FindDescendant("SeasonTab")->IsActiveInTree());
    tab->ShowView();
    EXPECT_TRUE(root->FindDescendant("SeasonContent")->IsActiveInTree());
    EXPECT_FALSE(root->FindDescendant("SeasonEmpty")->IsActiveInTree());
    EXPECT_EQ(root->FindDescendant("SeasonTitle")->GetComponent<TextItem>()->PlainText(), "Season s");

    // TabSetUp is the way in for a tab that stands alone. This controller refuses it by reporting
    // a problem, so the expectation must be in place before the call.
    ExpectProblem("Not SingleTabable !!!");
    tab->TabSetUp({}, 0, {});
}

TEST_F(HubTabControllerTest, ANewerModelOfTheSeasonRefillsTheCellsItShowsInPlace) {
    // The two models share their id and points and differ only in the claim state, so a change in
    // the view can come from nothing else.
    const auto season = [](const char* claims) {
        return Season("s", R"(,"status":"available")", R"(,"claimable_count":1)", 140, 100, 200, claims);
    };
    tab->MultiTabSetUp(Value::Box(season(R"({"redeemable":"claimable"})")), 0, {}, {});
    tab->ShowView();
    StepFrames(1);
    // The list holds references to the cells, so comparing it after the update shows that the
    // objects themselves were kept and not merely their number.
    const QList<Ref<ProgressionLevelItemView>> cells = tab->View()->LevelViews();
    ASSERT_EQ(cells.size(), 1);
    EXPECT_TRUE(root->FindDescendant("ClaimFree")->IsActiveInTree());

    // Cells made afresh would stand beside the old ones until the end of the frame, and the list would jump.
    const ProgressionModelPtr claimed = season(R"({"redeemable":"claimed"})");
    tab->View()->UpdateProgressionModel(claimed);
    StepFrames(1);
    EXPECT_EQ(tab->View()->LevelViews(), cells);
    // A reused cell must point to the level of the newer model, or it would go on working with the
    // old claim state.
    EXPECT_EQ(cells[0]->Level(), claimed->Levels[0]);
    EXPECT_FALSE(root->FindDescendant("ClaimFree")->IsActiveInTree());
    EXPECT_TRUE(root->FindDescendant("FreeClaimed")->IsActiveInTree());
}

TEST_F(HubTabControllerTest, AShownTabMakesTheCellsInSightAtOnceAndAHiddenOneMakesItsCellsOneAFrame) {
    const ProgressionModelPtr season = Ladder(12);
    ASSERT_EQ(season->Levels.size(), 12);
    tab->MultiTabSetUp(Value::Box(season), 0, {}, {});
    EXPECT_TRUE(tab->View()->LevelViews().isEmpty()) << "no tab is shown yet";

    tab->ShowView();
    // Cells of 330 from the top until they fill the tab: the season's last levels.
    const QList<Ref<ProgressionLevelItemView>> inSight = tab->View()->LevelViews();
    // Rounded up, because a cell cut off at the bottom edge is in sight too: a height of 1000
    // would hold 3.03 cells and so needs 4.
    const qsizetype fit = std::ceil(root->FindDescendant("SeasonTab")->Item()->height() / 330);
    // With at most 10 cells in sight, at least two of the 12 are left over, enough to see them
    // arrive one a frame.
    ASSERT_LT(fit, 11);
    ASSERT_EQ(inSight.size(), fit);
    for (qsizetype cell = 0; cell < inSight.size(); ++cell) {
        // The list runs from the highest level down: cell 0 shows Levels[11], cell 1 shows
        // Levels[10].
        EXPECT_EQ(inSight[cell]->Level(), season->Levels[11 - cell]);
    }
    StepFrames(1);
    EXPECT_EQ(tab->View()->LevelViews().size(), fit + 1);
    // One frame has already added a cell, so 12 - (fit + 1) are left to make; with 4 in sight that
    // is 7 frames.
    StepFrames(int(11 - fit));
    ASSERT_EQ(tab->View()->LevelViews().size(), 12);
    EXPECT_TRUE(tab->View()->HasAllLevels());
    // Later cells join at the end of the list, and those made first stay the same objects in the
    // same places.
    EXPECT_EQ(tab->View()->LevelViews().mid(0, fit), inSight);
    EXPECT_EQ(tab->View()->LevelViews().last()->Level(), season->Levels[0]);

    // A tab that is never shown has its cells made all the same, for a quick switch to it.
    const Ref<SceneObject> other = Instantiate<SceneObject>("ProgressionTabTemplate {}");
    const Ref<ProgressionTabController> hidden = other->GetComponent<ProgressionTabController>();
    hidden->MultiTabSetUp(Value::Box(Ladder(3)), 1, {}, {});
    EXPECT_TRUE(hidden->View()->LevelViews().isEmpty());
    // Three levels at one cell a frame, with no ShowView in between.
    StepFrames(3);
    EXPECT_EQ(hidden->View()->LevelViews().size(), 3);
}

} // namespace
} // namespace Vexlin::Progression
