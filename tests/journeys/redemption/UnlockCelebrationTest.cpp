/*
 * Plays the avatar, trophy and theme celebrations directly on a small stage, without a claim flow
 * around them, and also checks the avatar's material choice and the height of the upgrade list.
 * Stage builds the scene from a sequence type and its group templates; a case then calls Init with
 * data and callbacks, then Play or PlayTheme, and moves on with Skip, PlayNext or EndTheme. The
 * callbacks write to counters or a list of calls, so a case can tell whether something happened at
 * once, later or twice. Picture requests are counted and made to fail or hang through the sandbox.
 */
#include "cards/collectibles/CollectibleManager.h"
#include "engine/records/Json.h"
#include "engine/rendering/Material.h"
#include "engine/space/Renderer.h"
#include "features/redemption/data/RedemptionResponseData.h"
#include "features/redemption/presentation/themes/ThemeCelebrationSequence.h"
#include "features/redemption/presentation/unlocks/CustomizationCelebrationSequence.h"
#include "features/redemption/presentation/unlocks/TrophyCelebrationSequence.h"
#include "features/redemption/presentation/upgrade/UpgradeRedemptionSequenceController.h"
#include "features/trophies/presentation/TrophyItems.h"
#include "tests/support/app/Journey.h"
#include "ui/directors/DirectorSet.h"
#include "ui/loading/LoadingManager.h"

#include <boost/json/parse.hpp>

namespace Vexlin::Testing {
namespace {

using namespace Redemption;

// Shared by the request count and by the rules that fail or hold a download, so both name the same
// address for a picture.
constexpr auto AvatarImages = "assets://images/avatars/";

/// Each timeline celebration on a stage of its own, as a step template gives it one.
class UnlockCelebrations : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        LaunchSignedIn();
        WaitFor("Seasoned Collector");
    }

    // The sequence type is named twice by the caller, as the template argument to find it and as
    // text to create it, and the two must agree. The groups text fills the map called looks, from
    // which the sequence takes its templates. The result is empty if the scene holds no such
    // component.
    template <class Sequence>
    Ref<Sequence> Stage(const QString& sequence, const QString& groups) {
        const Ref<SceneObject> canvas = Show(QString(R"(Item { anchors.fill: parent
            Backdrop {}
            Item {
                anchors.fill: parent
                %1 { scene: stage.scene; groupMap: looks }
                DirectorSetSequenceGroupMap { id: looks; %2 }
                CelebrationStage { id: stage }
            } })")
                                                 .arg(sequence, groups));
        return canvas->GetComponentInChildren<Sequence>();
    }

    // Builds unlocks with nothing but the "avatar" kind, in the order of the ids given, repeats
    // included.
    static CustomizationUnlockMap Avatars(const QStringList& ids) {
        CustomizationUnlockMap unlocks;
        unlocks.Set("avatar", ids);
        return unlocks;
    }

    int AvatarImageRequests(const QString& id) { return int(Requests(AvatarImages + id + "_lg.png").size()); }

    void StepUntil(const QString& what, const std::function<bool()>& condition) {
        WaitUntilTrue(what, condition);
    }

    // Both add up over all runs within one test, so a test that calls Init again expects the sum.
    // Each test gets a fresh fixture and starts from zero.
    int completions = 0;
    int iterations = 0;
};

using AvatarState = CustomizationCelebrationSequence::SequenceState;
using TrophyState = TrophyCelebrationSequence::SequenceState;
using ThemeState = ThemeCelebrationSequence::SequenceState;

TEST_F(UnlockCelebrations, TwoAvatarsComeInOneAfterAnotherAndEachTakesATapToFinishAndOneToLeave) {
    const auto sequence = Stage<CustomizationCelebrationSequence>(
        "CustomizationCelebrationSequence",
        R"(DirectorSetSequenceGroupPair { key: "Avatar"; groups: [Component { AvatarCelebrationTemplate {} }] })");
    ASSERT_TRUE(sequence);
    // An id the options do not know is left out; the others keep their order.
    sequence->Init(
        CustomizationCelebrationData(Avatars({"avatar-player-2", "avatar-unknown", "avatar-player-3"}), ""),
        {Lifetime::Forever(), [&] { ++completions; }}, {Lifetime::Forever(), [&] { ++iterations; }});
    sequence->Play();
    // Play returns while the pictures are still being fetched, so the first avatar cannot be open
    // yet.
    EXPECT_EQ(sequence->State(), AvatarState::Init);
    StepUntil("the first avatar comes in",
              [&] { return sequence->State() == AvatarState::OpenCustomization; });
    EXPECT_FALSE(LoadingManager::IsFullScreenLoadingScreenDisplayed()) << "the pictures have loaded";
    // Three ids went in and the unknown one was dropped, which leaves 2.
    EXPECT_EQ(sequence->AvatarCount(), 2);
    // The iterate callback fires as an avatar comes in: once here, and a second time with the next
    // avatar.
    EXPECT_EQ(iterations, 1);

    // A tap before the avatar is fully in view lands its entrance and brings its name; it stays.
    sequence->Skip();
    EXPECT_EQ(sequence->State(), AvatarState::OpenCustomization);
    StepTime(1s);
    const QString first = TextOf("AvatarName");
    EXPECT_FALSE(first.isEmpty());
    Screenshot("redemption/avatar-celebration");

    // The entrance is over by now, so this tap sends the avatar away. The same call a moment ago
    // just finished the entrance, which is why the state is checked after each tap.
    sequence->Skip();
    EXPECT_EQ(sequence->State(), AvatarState::CloseCustomization);
    StepUntil("the second avatar comes in", [&] { return sequence->CustomizationIndex() == 1; });
    EXPECT_EQ(sequence->State(), AvatarState::OpenCustomization);
    StepTime(1.5s);
    // Compared with the first name instead of a fixed text, so the case does not depend on how the
    // avatars are called.
    EXPECT_NE(TextOf("AvatarName"), first);
    EXPECT_EQ(iterations, 2);

    // A tap while it leaves ends it at once; after the last, the background closes.
    sequence->Skip();
    sequence->Skip();
    // The first of the two taps starts the exit and the second cuts it short. The index then moves
    // past the last avatar, to 2 of 2, while completion still waits for the background.
    EXPECT_EQ(sequence->CustomizationIndex(), 2);
    EXPECT_EQ(completions, 0) << "the background is still closing";
    StepUntil("the celebration completes", [&] { return completions == 1; });
    EXPECT_EQ(sequence->State(), AvatarState::None);
    EXPECT_EQ(AvatarImageRequests("avatar-player-2"), 1);
    EXPECT_EQ(AvatarImageRequests("avatar-player-3"), 1);
}

TEST_F(UnlockCelebrations, AMissingPictureShowsTheDefaultAndAResetWhileLoadingReleasesTheOverlay) {
    const auto sequence = Stage<CustomizationCelebrationSequence>(
        "CustomizationCelebrationSequence",
        R"(DirectorSetSequenceGroupPair { key: "Avatar"; groups: [Component { AvatarCelebrationTemplate {} }] })");
    ASSERT_TRUE(sequence);

    // A claim without avatars ends at once.
    CustomizationUnlockMap titles;
    // Only a title is unlocked, so there is no avatar to show. Completion comes from within Play
    // itself, which is why it is checked without stepping time.
    titles.Set("user_title1", QStringList{"title1-rookie"});
    sequence->Init(CustomizationCelebrationData(titles, ""), {Lifetime::Forever(), [&] { ++completions; }},
                   {});
    sequence->Play();
    EXPECT_EQ(completions, 1);

    // Two avatars with one picture download it once; it fails, and the model shows its default.
    sandbox.FailNext(AvatarImages + QString("avatar-player-4_lg.png"), 404);
    AllowProblem("avatar-player-4_lg.png");
    sequence->Init(CustomizationCelebrationData(Avatars({"avatar-player-4", "avatar-player-4"}), ""),
                   {Lifetime::Forever(), [&] { ++completions; }}, {});
    sequence->Play();
    StepUntil("the avatar comes in", [&] { return sequence->State() == AvatarState::OpenCustomization; });
    // Two entries share the one picture, and the failed download is not tried again for the
    // second.
    EXPECT_EQ(AvatarImageRequests("avatar-player-4"), 1);
    // The renderer is looked up from the avatar's parent, as the avatar component itself does not
    // give it out.
    const Ref<Renderer> face = sequence->Avatar()->Object()->Parent()->GetComponentInChildren<Renderer>();
    ASSERT_TRUE(face);
    EXPECT_EQ(face->GetMaterial(1)->MainTexture(), sequence->Avatar()->DefaultTexture());
    // Two avatars need several taps each, depending on how far their entrance is. The loop ends as
    // soon as the second completion is counted, and twelve taps are the limit.
    for (int taps = 0; completions < 2 && taps < 12; ++taps) {
        sequence->Skip();
        StepTime(0.3s);
    }
    EXPECT_EQ(completions, 2);

    // Reset while a picture downloads: the overlay goes with the run, and the run stops there.
    sandbox.HoldNext(AvatarImages + QString("avatar-player-5_lg.png"));
    sequence->Init(CustomizationCelebrationData(Avatars({"avatar-player-5"}), ""),
                   {Lifetime::Forever(), [&] { ++completions; }}, {});
    sequence->Play();
    StepUntil("the picture is asked for", [&] { return AvatarImageRequests("avatar-player-5") == 1; });
    EXPECT_TRUE(LoadingManager::IsFullScreenLoadingScreenDisplayed());
    sequence->Reset();
    // Gives a run that wrongly went on the time to show itself before the checks below.
    StepTime(0.5s);
    EXPECT_FALSE(LoadingManager::IsFullScreenLoadingScreenDisplayed());
    EXPECT_EQ(sequence->State(), AvatarState::None);
    // Still 2 from the runs before: a reset run does not report completion.
    EXPECT_EQ(completions, 2);
}

TEST_F(UnlockCelebrations, TheAvatarsPictureGoesOnTheChosenMaterialOrElseOnTheMainOne) {
    // Three models differ in their materialIndex alone. Each has a main renderer and an optional
    // one with two materials apiece, so it can be seen which of the two materials takes the
    // picture on both renderers.
    const Ref<SceneObject> canvas = Show(R"(Item { anchors.fill: parent
        Repeater {
            model: [0, 1, 5]
            SpaceObject {
                required property int modelData
                objectName: "Model" + modelData
                CustomizationCelebrationAvatar {
                    meshRenderer: face
                    optionMeshRenderers: [rim]
                    defaultTexture: "qrc:/ui/design/images/placeholder.png"
                    materialIndex: modelData
                }
                SpaceObject { MeshFilter {} MeshRenderer { id: face; materials: [Material {}, Material {}] } }
                SpaceObject { MeshFilter {} MeshRenderer { id: rim; materials: [Material {}, Material {}] } }
            }
        } })");
    // Indices 0 and 1 exist and receive the picture themselves. 5 is beyond the two materials, so
    // the picture falls back to material 0.
    const struct {
        int materialIndex;
        int receiving;
    } cases[] = {{0, 0}, {1, 1}, {5, 0}};
    ExpectProblem("Texture is null, attempting to set to default");
    ExpectProblem("Invalid material index, setting main material!");
    for (const auto& entry : cases) {
        const Ref<SceneObject> model = canvas->Find("Model" + QString::number(entry.materialIndex));
        ASSERT_TRUE(model);
        const Ref<CustomizationCelebrationAvatar> avatar =
            model->GetComponent<CustomizationCelebrationAvatar>();
        // A null picture stands for one that could not be loaded and makes the avatar use its
        // default, so no download is needed here.
        avatar->SetTexture(nullptr);
        for (const Ref<Renderer>& renderer : model->GetComponentsInChildren<Renderer>()) {
            EXPECT_EQ(renderer->GetMaterial(entry.receiving)->MainTexture(), avatar->DefaultTexture())
                << entry.materialIndex;
            // With two materials, 1 - receiving is the other one: for index 5 the picture goes to
            // 0, and material 1 must stay without a texture.
            EXPECT_FALSE(renderer->GetMaterial(1 - entry.receiving)->MainTexture()) << entry.materialIndex;
        }
    }
}

TEST_F(UnlockCelebrations, TrophiesComeOnTheRigOneAfterAnotherAndEachIsGivenBackWhenTheNextComes) {
    // The trophies are granted in the sandbox because the models are built from trophy instances,
    // not from the bare ids in a bundle.
    const SandboxAnswer answer = sandbox.Grant(
        boost::json::parse(R"({"trophies": ["trophy-rising-star", "trophy-set-builder"]})").as_object());
    const auto claim = FromJson<RedemptionResponseData>(answer.body);
    ASSERT_TRUE(claim.Trophies && claim.Trophies->size() == 2);
    QList<Trophies::TrophyModelPtr> trophies;
    for (const Trophies::TrophyInstanceData& instance : *claim.Trophies) {
        trophies.append(std::make_shared<Trophies::TrophyModel>(instance));
    }
    const auto sequence = Stage<TrophyCelebrationSequence>(
        "TrophyCelebrationSequence",
        R"(DirectorSetSequenceGroupPair { key: "Trophy"; groups: [Component { TrophyCelebrationTemplate {} }] })");
    ASSERT_TRUE(sequence);
    sequence->Init(TrophyCelebrationData(trophies, ""), {Lifetime::Forever(), [&] { ++completions; }},
                   {Lifetime::Forever(), [&] { ++iterations; }});
    sequence->Play();
    // Checked straight after Play, before time is stepped. The number falls as trophies are given
    // back, which the later checks rely on.
    EXPECT_EQ(sequence->StoredTrophyCount(), 2) << "every trophy is made at the start";
    StepUntil("the first trophy comes in", [&] { return sequence->State() == TrophyState::OpenTrophy; });
    EXPECT_FALSE(LoadingManager::IsFullScreenLoadingScreenDisplayed());
    const Ref<Trophies::TrophyController> first = sequence->CurrentTrophy();
    ASSERT_TRUE(first);
    // The trophy hangs on the rig's attachment point, so it moves with the rig's timeline.
    EXPECT_EQ(first->Object()->Parent()->Name(), "TrophyAttach");

    // A tap before it is fully in view lands its entrance; the iterate callback hears every tap on a trophy.
    sequence->Skip();
    EXPECT_EQ(sequence->State(), TrophyState::OpenTrophy);
    // Here the callback answers to the tap, so it was still 0 when the trophy came in. The avatar
    // sequence differs: it calls back as an avatar enters.
    EXPECT_EQ(iterations, 1);
    StepTime(1.5s);
    EXPECT_TRUE(Sees("Rising Star"));
    Screenshot("redemption/trophy-celebration");

    sequence->Skip();
    EXPECT_EQ(sequence->State(), TrophyState::CloseTrophy);
    StepUntil("the second trophy comes in", [&] { return sequence->TrophyIndex() == 1; });
    EXPECT_EQ(sequence->StoredTrophyCount(), 1) << "the first one went back to its factory";
    // The index moves on before the entrance starts, so the state needs a wait of its own.
    StepUntil("the second trophy is on show", [&] { return sequence->State() == TrophyState::OpenTrophy; });
    StepTime(1.5s);
    EXPECT_TRUE(Sees("Set Builder"));

    // The first tap starts the exit of the last trophy and the second ends it. Both checks below
    // follow without a step of time, unlike the avatars, where the background still has to close.
    sequence->Skip();
    sequence->Skip();
    EXPECT_EQ(completions, 1) << "after the last trophy the celebration ends at once";
    EXPECT_EQ(sequence->StoredTrophyCount(), 0);
}

class ThemeFrame : public UnlockCelebrations {
protected:
    // Offers two looks. A theme finds its own by name: "Campaign" uses the group Theme_Campaign
    // and "Bare" uses Theme_Bare. The bare one has a set for Next and nothing else, so its intro
    // and outro are missing.
    Ref<ThemeCelebrationSequence> ThemeStage() {
        return Stage<ThemeCelebrationSequence>("ThemeCelebrationSequence", R"(
            DirectorSetSequenceGroupPair { key: "Theme_Campaign"; groups: [Component { ThemeCampaignTemplate {} }] }
            DirectorSetSequenceGroupPair { key: "Theme_Bare"; groups: [Component { SceneObject {
                DirectorSetSequenceGroup { directorSetMap: sets }
                DirectorSetMap { id: sets; DirectorSetPair { key: "Next"; directorSet: next } }
                SceneObject { id: next; TimelineDirector { minimumDuration: 0.5 } DirectorSet {} }
            } }] })");
    }
};

TEST_F(ThemeFrame, ACampaignTierShowsBothTiersRepeatsItsBeatAndClosesWithIncrement) {
    const auto sequence = ThemeStage();
    ASSERT_TRUE(sequence);
    QStringList calls;
    // The current tier is 3, from which the frame derives the previous one, 2.
    sequence->Init(
        ThemeCelebrationSequenceData(std::make_shared<CampaignThemeData>("Campaign", "", 3, false)),
        {Lifetime::Forever(), [&] { calls << "complete"; }}, {});
    sequence->PlayTheme({Lifetime::Forever(), [&] { calls << "intro"; }});
    StepUntil("the intro plays", [&] { return sequence->State() == ThemeState::Intro; });
    StepTime(0.8s);
    EXPECT_EQ(TextOf("PreviousTier"), "2");
    EXPECT_EQ(TextOf("CurrentTier"), "3");
    Screenshot("redemption/campaign-theme");
    StepTime(1.5s);
    // The intro callback is called twice, so code that hangs work on it must allow for that.
    EXPECT_EQ(calls, QStringList({"intro", "intro"})) << "its event, then its end";

    sequence->PlayNext();
    const Ref<DirectorSet> next = sequence->GetDirectorSet("Theme", "Next");
    ASSERT_TRUE(next);
    // Lets the first beat run for a while, so that starting over can be told from going on.
    StepTime(0.3s);
    sequence->PlayNext();
    EXPECT_FALSE(next->IsComplete()) << "a second beat starts again from the start";
    EXPECT_EQ(sequence->State(), ThemeState::Next);

    sequence->EndTheme({Lifetime::Forever(), [&] { calls << "outro"; }});
    EXPECT_EQ(sequence->State(), ThemeState::End);
    ASSERT_TRUE(sequence->GetDirectorSet("Theme", "Increment"));
    EXPECT_FALSE(sequence->GetDirectorSet("Theme", "Increment")->IsComplete());
    // The frame is already closing, so this second call is ignored: its callback is missing from
    // the calls checked at the end.
    sequence->EndTheme({Lifetime::Forever(), [&] { calls << "second outro"; }});
    StepTime(0.6s);
    Screenshot("redemption/campaign-theme-outro");
    StepUntil("the frame closes", [&] { return sequence->State() == ThemeState::None; });
    // The completion callback from Init comes before the outro callback given to EndTheme.
    EXPECT_EQ(calls, QStringList({"intro", "intro", "complete", "outro"}));
}

TEST_F(ThemeFrame, WithoutIntroOrOutroTheFrameMovesOnAtOnce) {
    const auto sequence = ThemeStage();
    ASSERT_TRUE(sequence);
    QStringList calls;
    // The missing intro and outro sets are reported as problems, which would otherwise count
    // against this case.
    AllowProblem("in [Theme_Bare] group!");
    sequence->Init(ThemeCelebrationSequenceData(std::make_shared<ThemeData>("Bare")),
                   {Lifetime::Forever(), [&] { calls << "complete"; }}, {});
    sequence->PlayTheme({Lifetime::Forever(), [&] { calls << "intro"; }});
    // Any first call will do here; the full comparison at the end shows that it was the intro, and
    // that it came once.
    StepUntil("the intro is over", [&] { return !calls.isEmpty(); });
    EXPECT_EQ(sequence->State(), ThemeState::Intro);
    sequence->EndTheme({Lifetime::Forever(), [&] { calls << "outro"; }});
    // Without an outro there is nothing to wait for, so completion and outro have both been called
    // by the time EndTheme returns.
    EXPECT_EQ(calls, QStringList({"intro", "complete", "outro"}));
}

TEST_F(UnlockCelebrations, TheUpgradeListIsAsHighAsItsRowsAndDividersUpToItsLimitPastWhichItScrolls) {
    // The summary takes loaded card models, so the cards are fetched first. The number is asserted
    // because the expected height counts on three rows.
    const auto page = Await(Collectibles::CollectibleManager::Instance()->GetCollectiblesByIdAndProfileAsync(
        {"card-1", "card-2", "card-3"}, QString()));
    ASSERT_TRUE(page && page->Cards.size() == 3);
    // Content: 6 + 10 + 10 + 4 spacings of 4 + 3 rows of 100 + 2 dividers of 2 = 346.
    const Ref<SceneObject> canvas = Show(R"(Item { anchors.fill: parent
        Repeater {
            model: [300, 346]
            Item {
                required property int modelData
                objectName: "List" + modelData
                width: 600; height: 800
                UpgradeRedemptionSummary {
                    itemTemplate: Item { LayoutElement { minHeight: 100 } }
                    divider: Item { LayoutElement { minHeight: 2 } }
                    scrollView: scroller
                    verticalLayoutGroup: rows
                    resizeRoot: area
                    resizeOffset: 6
                    maxHeight: modelData
                    hideOnScrollable: [fits]
                    showOnScrollable: [scrolls]
                }
                Item { id: area; objectName: "Area"; width: 600; height: 0
                    ScrollRect { id: scroller; anchors.fill: parent; content: rows
                        VStack { id: rows; width: 600; padding: 10; spacing: 4 } } }
                Item { id: fits; objectName: "Fits" }
                Item { id: scrolls; objectName: "Scrolls" }
            }
        } })");
    for (const int limit : {300, 346}) {
        const Ref<SceneObject> list = canvas->Find("List" + QString::number(limit));
        ASSERT_TRUE(list);
        const Ref<UpgradeRedemptionSummary> summary = list->GetComponent<UpgradeRedemptionSummary>();
        EXPECT_TRUE(Await(summary->Init(page->Cards)).success);
        EXPECT_EQ(summary->RowCount(), 3);
        // Dividers go between rows and not after the last one. Three rows and two dividers are
        // five children, hence the four spacings in the sum above.
        EXPECT_EQ(summary->DividerCount(), 2);
        // The content height is the full sum for both limits; the limit applies to the area around
        // it.
        EXPECT_FLOAT_EQ(summary->ContentHeight(), 346);
        // Content exactly as high as the limit still fits, so 346 does not scroll and 300 does.
        const bool scrolls = limit < 346;
        EXPECT_EQ(summary->Scrolls(), scrolls) << limit;
        EXPECT_EQ(list->Find("Scrolls")->Item()->isVisible(), scrolls) << limit;
        EXPECT_EQ(list->Find("Fits")->Item()->isVisible(), !scrolls) << limit;
        // The area is min(346, 300) = 300 high in the first list and 346 in the second.
        EXPECT_DOUBLE_EQ(list->Find("Area")->Item()->height(), std::min(346, limit))
            << "the area stops at the limit";
    }
}

} // namespace
} // namespace Vexlin::Testing
