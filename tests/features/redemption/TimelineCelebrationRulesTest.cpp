/*
 * Plays the currency, container and set-progress celebrations on small stages and checks the order
 * in which their director sets run. Helper functions write the scene text: timed sets go into
 * groups, and groups go onto a stage that holds the sequence under test. The tests then call Init,
 * Play and Skip, where Skip stands for a tap, and move time forward with StepTime. Set lengths are
 * chosen so that each step lands between two events, so changing a length usually means changing
 * the steps too. Completion callbacks add to counters in the fixture.
 */
#include "cards/collectibles/CollectibleModel.h"
#include "engine/timeline/TimelineDirector.h"
#include "engine/typography/TextItem.h"
#include "features/redemption/presentation/timeline/CelebrationSummarySequence.h"
#include "features/redemption/presentation/timeline/ContainerCelebrationSequence.h"
#include "features/redemption/presentation/timeline/CurrencyCelebrationSequence.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/directors/DirectorSet.h"
#include "ui/directors/DirectorSetMaps.h"

namespace Vexlin::Testing {
namespace {

using namespace Redemption;
using Collectibles::CollectibleModel;
using Collectibles::CollectibleModelPtr;
using State = ContainerCelebrationSequence::SequenceState;

// The owned count is the user's total as the celebration sees it, and the definition carries no
// more than that and the id.
CollectibleModelPtr Card(const QString& id, int owned) {
    auto dto = std::make_shared<Collectibles::UnopenableCollectibleDefinitionDTO>();
    dto->Id = id;
    dto->OwnedCount = owned;
    return std::make_shared<CollectibleModel>(dto, "me");
}

// The key picks the director set group. Containers with the default key therefore share one group,
// and passing another key, such as "Box", makes the celebration change groups.
ContainerDataPtr Container(QList<CollectibleModelPtr> cards, const QString& key = "Pack") {
    return std::make_shared<ContainerRedemptionSequenceData>(std::move(cards), key, "", "");
}

// A set of the given key and length, with an optional event.
QString Set(const QString& key, double length, const QString& event = {}, double at = 0) {
    // Without an event the DirectorSet body stays empty. With one, as in Set("RigNext", 0.5,
    // "CollectibleShown", 0.2), the set reports that key 0.2 seconds into its 0.5.
    const QString events =
        event.isEmpty()
            ? QString()
            : QString("timelineEvents: DirectorTimelineEvent { key: \"%1\"; time: %2 }").arg(event).arg(at);
    // The id is the key with an "s" in front, so "Play" becomes sPlay. Group builds the same id
    // for its pairs, so the two must change together.
    return QString(
               R"(SceneObject { id: s%1; objectName: "%1"; TimelineDirector { minimumDuration: %2 } DirectorSet { %3 } })")
        .arg(key)
        .arg(length)
        .arg(events);
}

// Each entry in sets is a key, a space and the scene text of the set. The first space splits them:
// "Play SceneObject {...}" gives the key Play, and the rest is copied as an object, spaces
// included.
QString Group(const QString& id, const QList<QString>& sets, const QString& extra = {}) {
    QString pairs;
    QString objects;
    for (const QString& set : sets) {
        const QString key = set.section(' ', 0, 0);
        pairs += QString("DirectorSetPair { key: \"%1\"; directorSet: s%1 }\n").arg(key);
        objects += set.section(' ', 1) + "\n";
    }
    // When extra is given, the group also binds viewMap to the id views, so the extra text has to
    // define a map with that id. The five values go in through a single arg call, which leaves any
    // percent sign inside the inserted text alone.
    return QString("Component { id: %1; SceneObject {\n DirectorSetSequenceGroup { directorSetMap: map%2 }\n"
                   "DirectorSetMap { id: map\n%3 }\n %4 %5 } }")
        .arg(id, extra.isEmpty() ? QString() : "; viewMap: views", pairs, objects, extra);
}

class TimelineCelebrationRules : public EngineTest {
protected:
    // Takes the sequence's type name, the pairs that map group keys to template ids, and the
    // templates themselves. Every id named in pairs must be defined in groups, because all of it
    // ends up in one scene text.
    Ref<SceneObject> Stage(const QString& sequence, const QString& pairs, const QString& groups) {
        return Instantiate<SceneObject>(QString(R"(Item {
            Item { id: ui; Item { id: front; objectName: "Front" } }
            SpaceObject { id: world }
            DirectorSetLayerMap { id: layers; layers: [front] }
            DirectorSetScene { id: stage; uiRoot: ui; worldRoot: world; layerMap: layers }
            SceneObject { objectName: "Celebration"; %1 { scene: stage; groupMap: groups } }
            DirectorSetSequenceGroupMap { id: groups; %2 }
            %3
        })")
                                            .arg(sequence, pairs, groups));
    }

    // A set that was never created counts as not playing, the same as one that has finished. A
    // false result therefore does not tell the two apart.
    static bool Plays(const Ref<DirectorSetSequence>& sequence, const QString& group, const QString& key) {
        const Ref<DirectorSet> set = sequence->GetDirectorSet(group, key);
        return set && !set->IsComplete();
    }
};

// The currency celebration.

QString CurrencyGroup(const QString& id, bool closes) {
    // The closings differ in length, 0.4 and 0.6 seconds, so there is a moment when one has ended
    // and the other has not. Without closes, the group has no closing sets at all.
    QList<QString> sets{"Play " + Set("Play", 2), "CamIn " + Set("CamIn", 0.5),
                        "BGOpen " + Set("BGOpen", 0.5)};
    if (closes) {
        sets << "BGClose " + Set("BGClose", 0.4) << "CamOut " + Set("CamOut", 0.6);
    }
    // The view counts from 0 up to the amount within 1 second, which is shorter than the 2 seconds
    // of Play, so the count can finish while the group is still playing.
    return Group(id, sets, QString(R"(DirectorSetViewMap { id: views; viewObjects: [view] }
        SceneObject { id: view; CurrencyCelebrationView { amountText: amount; currencyAnimationValues: CurrencyAnimatedData { duration: 1; startValue: 0 } }
            Text { id: amount } })"));
}

class CurrencyCelebration : public TimelineCelebrationRules {
protected:
    void SetUp() override {
        root = Stage("CurrencyCelebrationSequence",
                     R"(DirectorSetSequenceGroupPair { key: "Coin"; groups: [coin] }
                        DirectorSetSequenceGroupPair { key: "Gem"; groups: [gem] })",
                     CurrencyGroup("coin", true) + CurrencyGroup("gem", false));
        sequence = root->GetComponentInChildren<CurrencyCelebrationSequence>();
    }

    void Start(int coins, int gems) {
        // The counters are not reset here, so a second Start in the same test adds to the first
        // one's numbers.
        sequence->Init(CurrencyCelebrationData(coins, gems, ""),
                       {Lifetime::Forever(), [this] { ++completions; }},
                       {Lifetime::Forever(), [this] { ++iterations; }});
        sequence->Play();
    }

    // Reads the first text directly below the group's first view. The group must be among those
    // set up by Init; "none" means that the view has no text child.
    QString Amount(const QString& group) const {
        for (QQuickItem* child : sequence->ViewObjects().At(group).first()->Item()->childItems()) {
            if (const auto* text = qobject_cast<TextItem*>(child)) {
                return text->Text();
            }
        }
        return "none";
    }

    Ref<SceneObject> root;
    Ref<CurrencyCelebrationSequence> sequence;
    int completions = 0;
    int iterations = 0;
};

TEST_F(CurrencyCelebration, OnlyAnAmountAboveZeroPlaysAndAGroupWithoutClosingsEndsWithItsPlay) {
    Start(0, 25);
    // With no coins, the "Coin" group is not even set up, so the celebration opens with the gems.
    EXPECT_EQ(sequence->PlayableSets().Keys(), QStringList{"Gem"});
    EXPECT_EQ(sequence->CurrentGroup(), "Gem");
    EXPECT_TRUE(Plays(sequence, "Gem", "Play"));
    EXPECT_EQ(iterations, 1);
    EXPECT_EQ(Amount("Gem"), "25");
    // Play lasts 2 seconds and the gem group has no closings, so 2.2 seconds cover the whole
    // celebration.
    StepTime(2.2s);
    EXPECT_EQ(completions, 1) << "nothing to close: the celebration ends as its play does";
    EXPECT_TRUE(sequence->PlayableSets().IsEmpty());

    // The same sequence is started again after its end, which also shows that it can be reused.
    Start(0, 0);
    EXPECT_EQ(completions, 2) << "neither coins nor gems: it ends at once";
}

TEST_F(CurrencyCelebration, ATapClosesTheCoinsAtOnceAndTheGemsFollowBothClosings) {
    Start(1000, 5);
    const Ref<CurrencyCelebrationView> coins =
        sequence->ViewObjects().At("Coin").first()->GetComponent<CurrencyCelebrationView>();
    coins->AnimateAmount();
    EXPECT_EQ(Amount("Coin"), "0");
    StepTime(0.5s);
    // Halfway through the 1 second count the text must not show the final amount yet.
    EXPECT_NE(Amount("Coin"), "1000");
    StepTime(0.6s);
    EXPECT_EQ(Amount("Coin"), "1000") << "the count lands on the amount exactly";

    // About 1.1 seconds have passed and Play runs for 2, so this tap interrupts it rather than
    // arriving after its end.
    sequence->Skip();
    EXPECT_FALSE(Plays(sequence, "Coin", "Play"));
    EXPECT_TRUE(Plays(sequence, "Coin", "BGClose"));
    EXPECT_TRUE(Plays(sequence, "Coin", "CamOut"));
    // After 0.5 seconds BGClose (0.4) is done but CamOut (0.6) is not. The further 0.2 seconds end
    // CamOut as well, and only then do the gems start.
    StepTime(0.5s);
    EXPECT_EQ(sequence->CurrentGroup(), "Coin") << "one closing is still running";
    StepTime(0.2s);
    EXPECT_EQ(sequence->CurrentGroup(), "Gem");
    EXPECT_EQ(iterations, 2);
    // The gem group has nothing to close, so one tap ends the celebration without any more time.
    sequence->Skip();
    EXPECT_EQ(completions, 1);
}

// The container celebration.

TEST(ContainerCelebrationRules, ACardTheUserDidNotOwnIsNewOnlyOnItsFirstCopyOfTheClaim) {
    const ContainerCelebrationData data(
        {Container({Card("a", 2), Card("a", 2)}), Container({Card("b", 5), Card("a", 2)})}, "gold");
    // The count runs across the whole claim, not per container: "a" is 1 and 2 in the first
    // container and goes on to 3 in the second, while "b" starts at 1.
    EXPECT_EQ(data.ContainerCardCounts, (QList<QList<int>>{{1, 2}, {1, 3}}));
    EXPECT_EQ(data.CardCountsByCard.value("a"), 3);
    // Both containers have the key "Pack" and share one group. The effects form a group of their
    // own, which does not take the theme.
    EXPECT_EQ(data.DirectorySetGroups.Keys(), (QStringList{"Pack", "StatusFX"}));
    EXPECT_EQ(data.DirectorySetGroups.At("Pack").Theme, "gold");
    EXPECT_EQ(data.DirectorySetGroups.At("Pack").Keys.size(), 9);
    EXPECT_TRUE(data.DirectorySetGroups.At("StatusFX").Theme.isEmpty());

    // Two of the three copies of a card owned twice came in this claim... the first is the user's first.
    const auto single = Card("c", 2);
    EXPECT_EQ(ContainerCelebrationSequence::GetFxKeys(single, 1).Keys(), QStringList{"StatusFX"});
    EXPECT_TRUE(ContainerCelebrationSequence::GetFxKeys(single, 0).IsEmpty());
    // A missing card is accepted and has no effects.
    EXPECT_TRUE(ContainerCelebrationSequence::GetFxKeys(nullptr, 0).IsEmpty());
    EXPECT_EQ(ContainerCelebrationSequence::GetFxColor(single), Color(1, 1, 1, 1)) << "no parallel: white";
}

class ContainerCelebration : public TimelineCelebrationRules {
protected:
    void SetUp() override {
        // Two sets carry the CollectibleShown event: ContainerOpen after 1 second and RigNext
        // after 0.2. RigHide, at 1 second, is the longest of the closings and so decides how long
        // a container takes to close untouched.
        const QList<QString> sets{"CamIn " + Set("CamIn", 0.5),
                                  "CamOut " + Set("CamOut", 0.5),
                                  "BGOpen " + Set("BGOpen", 0.5),
                                  "BGClose " + Set("BGClose", 0.5),
                                  "ContainerOpen " + Set("ContainerOpen", 2, "CollectibleShown", 1),
                                  "ContainerClose " + Set("ContainerClose", 0.5),
                                  "RigShow " + Set("RigShow", 0.5),
                                  "RigNext " + Set("RigNext", 0.5, "CollectibleShown", 0.2),
                                  "RigHide " + Set("RigHide", 1)};
        // "Pack" and "Box" get the same sets under different keys, so a change of key is the one
        // difference between them. "New" lasts 3 seconds, longer than the other sets, so it is
        // still running when a test expects the next card to stop it.
        root = Stage("ContainerCelebrationSequence",
                     R"(DirectorSetSequenceGroupPair { key: "Pack"; groups: [pack] }
                        DirectorSetSequenceGroupPair { key: "Box"; groups: [box] }
                        DirectorSetSequenceGroupPair { key: "StatusFX"; groups: [status] })",
                     Group("pack", sets) + Group("box", sets) + Group("status", {"New " + Set("New", 3)}));
        sequence = root->GetComponentInChildren<ContainerCelebrationSequence>();
    }

    Ref<SceneObject> root;
    Ref<ContainerCelebrationSequence> sequence;
    int completions = 0;
};

TEST_F(ContainerCelebration, TapsBringTheCardsOnAndEachContainerClosesIntoTheNext) {
    // The order of the containers matters: two with the key "Pack" and then a "Box" cover both a
    // change that keeps the light and one that replaces it.
    sequence->Init(ContainerCelebrationData({Container({Card("a", 1), Card("b", 4)}),
                                             Container({Card("c", 3)}), Container({Card("d", 9)}, "Box")},
                                            ""),
                   {Lifetime::Forever(), [this] { ++completions; }}, {});
    sequence->Play();
    EXPECT_EQ(sequence->State(), State::OpenContainer);
    EXPECT_TRUE(Plays(sequence, "Pack", "BGOpen"));
    EXPECT_TRUE(Plays(sequence, "Pack", "CamIn"));

    // A tap before the first card has come brings it at once, with its "New".
    sequence->Skip();
    EXPECT_TRUE(Plays(sequence, "Pack", "RigShow"));
    EXPECT_TRUE(Plays(sequence, "StatusFX", "New"));
    // The first card appears while the container still counts as opening; the state does not move
    // on until the second card is brought in.
    EXPECT_EQ(sequence->State(), State::OpenContainer);
    sequence->Skip();
    EXPECT_EQ(sequence->State(), State::ShowCollectible);
    EXPECT_EQ(sequence->CollectibleIndex(), 1);
    EXPECT_FALSE(Plays(sequence, "StatusFX", "New")) << "the next card stops the last one's effects";
    EXPECT_TRUE(Plays(sequence, "Pack", "RigNext"));

    // After the last card the container closes; a tap starts the next one without waiting.
    sequence->Skip();
    EXPECT_EQ(sequence->State(), State::CloseContainer);
    EXPECT_TRUE(Plays(sequence, "Pack", "RigHide"));
    EXPECT_TRUE(Plays(sequence, "Pack", "ContainerClose"));
    EXPECT_FALSE(Plays(sequence, "Pack", "BGClose"))
        << "the next container has the same key: its light stays";
    // RigHide and ContainerClose have not run out at this point, so it is the tap that starts the
    // second container.
    sequence->Skip();
    EXPECT_EQ(sequence->ContainerIndex(), 1);
    EXPECT_EQ(sequence->State(), State::OpenContainer);

    // Its single card closes the container at the next tap; the closings end on their own, and a new key
    // changes the light.
    StepTime(1.1s);
    // The 1.1 seconds went past the event at 1 second, so the card came on by itself. One tap is
    // then enough to close, where a tap before the event would have brought the card first.
    sequence->Skip();
    EXPECT_EQ(sequence->State(), State::CloseContainer);
    EXPECT_TRUE(Plays(sequence, "Pack", "BGClose"));
    // The new light opens while the old one closes, before the index moves on to the "Box"
    // container.
    EXPECT_TRUE(Plays(sequence, "Box", "BGOpen"));
    // No tap here: RigHide ends after 1 second, and with it the last of the closings.
    StepTime(1.1s);
    EXPECT_EQ(sequence->ContainerIndex(), 2);
    EXPECT_TRUE(Plays(sequence, "Pack", "CamOut"));
    EXPECT_TRUE(Plays(sequence, "Box", "CamIn"));

    StepTime(1.1s);
    // The first tap closes the "Box" container, whose card came on during the 1.1 seconds, and the
    // second skips its closings. With no container left, that ends the celebration.
    sequence->Skip();
    sequence->Skip();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(sequence->PlayableSets().IsEmpty());
    EXPECT_EQ(sequence->State(), State::None);
}

TEST_F(ContainerCelebration, NoContainerEndsAtOnce) {
    sequence->Init(ContainerCelebrationData({}, ""), {Lifetime::Forever(), [this] { ++completions; }}, {});
    // With an empty list there is no set to wait for, so Play reports completion before it
    // returns.
    sequence->Play();
    EXPECT_EQ(completions, 1);
}

// The set-progress summary.

std::shared_ptr<const Sets::VariantProgressModel> Variant(const QString& name, const QString& wave,
                                                          int before, int now, int total) {
    // The count before the claim is passed to the model next to the data, which holds the new
    // count. Variant("Gold", "", 3, 5, 10) goes from 3 to 5 out of 10, and the set is named "Set
    // Gold".
    Sets::VariantSummaryData data;
    data.SetId = "set-" + name;
    data.SetName = "Set " + name;
    data.WaveName = wave;
    data.VariantId = name;
    data.VariantName = name;
    data.OwnedCount = now;
    data.MaxCardCount = total;
    return std::make_shared<Sets::VariantProgressModel>(data, before);
}

class SummaryCelebration : public TimelineCelebrationRules {
protected:
    using State = CelebrationSummarySequence::SequenceState;

    void SetUp() override {
        // The progress group is registered once, under "SetProgress"; the sequence adds a number
        // per entry, which gives keys such as "SetProgress0". Show, Increment and Complete last
        // 0.5, 1 and 2 seconds, and the time steps below rely on these values.
        root = Stage("CelebrationSummarySequence",
                     R"(DirectorSetSequenceGroupPair { key: "Scene"; groups: [scene] }
                        DirectorSetSequenceGroupPair { key: "SetProgress"; groups: [progress] })",
                     Group("scene", {"CamIn " + Set("CamIn", 0.5), "BGOpen " + Set("BGOpen", 0.5)}) +
                         Group("progress",
                               {"Show " + Set("Show", 0.5), "Increment " + Set("Increment", 1),
                                "Complete " + Set("Complete", 2)},
                               R"(DirectorSetViewMap { id: views; viewObjects: [panel] }
                                  SceneObject { id: panel
                                      SetProgressCelebrationView { title: title; subTitle: subTitle; meter: meter }
                                      ComplexMeter { id: meter; count: count }
                                      Text { id: title } Text { id: subTitle } Text { id: count } })"));
        sequence = root->GetComponentInChildren<CelebrationSummarySequence>();
    }

    void Start(VariantProgressList entries) {
        sequence->Init(CelebrationSummaryData(std::move(entries), ""),
                       {Lifetime::Forever(), [this] { ++completions; }}, {});
        sequence->Play();
    }

    /// The panel's texts: title, subtitle and count.
    QStringList Panel(int index) const {
        // The texts come in the order in which the panel's scene text declares them, so reordering
        // title, subTitle and count there would break the comparisons.
        QStringList texts;
        for (QQuickItem* child : sequence->SetViews().at(index)->Object()->Item()->childItems()) {
            if (const auto* text = qobject_cast<TextItem*>(child)) {
                texts << text->Text();
            }
        }
        return texts;
    }

    Ref<SceneObject> root;
    Ref<CelebrationSummarySequence> sequence;
    int completions = 0;
};

TEST_F(SummaryCelebration, OneVariantCountsFromItsOldCountToItsNewOneAndWaitsForATap) {
    // Show ends after 0.5 seconds and the count then takes 1 second. At 1.15 seconds it is a
    // little past the middle, so the panel reads 4, and at 1.75 it has reached 5.
    Start({Variant("Gold", "", 3, 5, 10)});
    EXPECT_TRUE(sequence->PlayableSets().Contains("SetProgress0"));
    EXPECT_EQ(Panel(0), (QStringList{"Set Gold", "Gold", "3 / 10"})) << "no wave: the variant alone";
    EXPECT_TRUE(Plays(sequence, "Scene", "CamIn"));
    EXPECT_TRUE(Plays(sequence, "SetProgress0", "Show"));
    StepTime(0.6s);
    EXPECT_EQ(sequence->State(), State::IncrementSetProgress);
    StepTime(0.55s);
    EXPECT_EQ(Panel(0).last(), "4 / 10");
    StepTime(0.6s);
    EXPECT_EQ(Panel(0).last(), "5 / 10");
    EXPECT_EQ(sequence->State(), State::WaitToContinue) << "not complete: no \"Complete\"";
    EXPECT_FALSE(Plays(sequence, "SetProgress0", "Complete"));
    // With 5 of 10 cards no completion plays, and the summary stays on screen until this tap ends
    // it.
    sequence->Skip();
    EXPECT_EQ(completions, 1);

    Start({});
    EXPECT_EQ(completions, 2) << "nothing changed: it ends at once";
}

TEST_F(SummaryCelebration, EachVariantHasItsOwnGroupAndATapDuringACompletionMovesOnAtOnce) {
    // The three entries play different parts: A grows without completing, B reaches 10 of 10, and
    // C is there for B's completion to run into.
    Start(
        {Variant("A", "Series 1", 2, 4, 10), Variant("B", "Series 1", 8, 10, 10), Variant("C", "", 1, 2, 5)});
    EXPECT_EQ(sequence->PlayableSets().Keys(),
              (QStringList{"Scene", "SetProgress0", "SetProgress1", "SetProgress2"}));
    // When there is a wave, it stands in front of the variant's name.
    EXPECT_EQ(Panel(0).at(1), "Series 1 - A");

    // A tap during the show lands the meter at once and moves on, as if the count had finished.
    sequence->Skip();
    // The tap came before any time had passed, so the meter jumps from 2 to 4 without counting.
    EXPECT_EQ(Panel(0).last(), "4 / 10");
    EXPECT_EQ(sequence->SetProgressIndex(), 1);
    EXPECT_TRUE(Plays(sequence, "SetProgress1", "Show"));
    EXPECT_FALSE(Plays(sequence, "SetProgress0", "Show"));

    // The completed variant plays its completion; a tap then goes on without waiting for it.
    sequence->Skip();
    EXPECT_EQ(sequence->State(), State::CompleteSetProgress);
    EXPECT_EQ(Panel(1).last(), "10 / 10");
    EXPECT_TRUE(Plays(sequence, "SetProgress1", "Complete"));
    // B's completion lasts 2 seconds and has only just begun, so from here on it overlaps with C's
    // panel.
    sequence->Skip();
    EXPECT_EQ(sequence->SetProgressIndex(), 2);
    EXPECT_TRUE(Plays(sequence, "SetProgress1", "Complete")) << "entering the next panel leaves it playing";
    StepTime(0.6s);
    EXPECT_EQ(sequence->State(), State::IncrementSetProgress);
    // Together with the 0.6 seconds before, this makes 2.1: enough for C's show and count, and
    // also for B's completion to run out in the meantime.
    StepTime(1.5s);
    EXPECT_EQ(sequence->State(), State::WaitToContinue);
    // The index is one past the last panel, as there are three. If the end of B's completion had
    // also moved the sequence on, the state and index would not match here.
    EXPECT_EQ(sequence->SetProgressIndex(), 3) << "the earlier completion's end did not move it on again";
    sequence->Skip();
    EXPECT_EQ(completions, 1);
}

// Uses the authored SetProgressGroupTemplate in place of the fixture's small panel, because the
// position and visibility of the panels come from it.
TEST_F(SummaryCelebration, TheAuthoredPanelsStandInRowsAndMoveUpOnceTheRowsAreFull) {
    root = Stage("CelebrationSummarySequence",
                 R"(DirectorSetSequenceGroupPair { key: "Scene"; groups: [scene] }
                    DirectorSetSequenceGroupPair { key: "SetProgress"; groups: [progress] })",
                 Group("scene", {"CamIn " + Set("CamIn", 0.5)}) +
                     "Component { id: progress; SetProgressGroupTemplate {} }");
    // SetUp has already filled both members from its own scene. The root is replaced first, so the
    // sequence must be looked up again in the new one.
    sequence = root->GetComponentInChildren<CelebrationSummarySequence>();
    VariantProgressList entries;
    for (const QString& name : {"A", "B", "C", "D", "E"}) {
        // None of the five variants completes, going from 1 to 2 out of 10, so a single tap is
        // enough to leave each panel.
        entries.append(Variant(name, "Series 1", 1, 2, 10));
    }
    Start(entries);
    // Both helpers read the item anew at each call, so they give the position and opacity of that
    // moment, after whatever movement has run.
    const auto top = [this](int panel) { return sequence->SetViews().at(panel)->Object()->Item()->y(); };
    const auto shown = [this](int panel) {
        return sequence->SetViews().at(panel)->Object()->Item()->opacity() > 0;
    };

    // A tap lands each panel and moves on to the next one.
    for (int panel = 1; panel <= 3; ++panel) {
        sequence->Skip();
    }
    // Three taps have brought on the panel at index 3, the fourth. The second of waiting lets the
    // panels reach their places before they are measured.
    StepTime(1s);
    const qreal height = sequence->SetViews().at(0)->Object()->Item()->height();
    // Each top must lie between one and two panel heights below the one above it: less would
    // overlap, and more would leave room for another panel.
    for (int panel = 1; panel <= 3; ++panel) {
        EXPECT_GE(top(panel), top(panel - 1) + height) << "panel " << panel << " covers the one above it";
        EXPECT_LT(top(panel), top(panel - 1) + 2 * height) << "panel " << panel << " leaves a row empty";
    }
    // The place of the fourth panel is noted before the fifth arrives, because the panels move up
    // at that point and it could not be read afterwards.
    const qreal lastRow = top(3);
    sequence->Skip();
    StepTime(1s);
    EXPECT_FALSE(shown(0)) << "the rows are full: the top one goes";
    EXPECT_TRUE(shown(1));
    // The comparison allows a difference of 1, since the position is the result of a movement and
    // need not be exact.
    EXPECT_NEAR(top(4), lastRow, 1) << "the new panel takes the last row";
}

} // namespace
} // namespace Vexlin::Testing
