/*
 * Checks how a DirectorSet plays its timeline, fires timed events and calls back, then how maps of
 * sets and track bindings are addressed. The fixture's scene writes each fired event into a QML
 * list, and the callbacks made by Noting write into the same list, so one log shows events,
 * callbacks and completion in their true order. Time moves through StepTime, which makes the
 * expected logs follow from the event times. Build has to run before the log is used.
 */
#include "ui/directors/DirectorSet.h"
#include "engine/timeline/TimelineDirector.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/directors/DirectorExtensions.h"
#include "ui/directors/DirectorSetMap.h"

namespace Vexlin::Testing {
namespace {

class DirectorSetTest : public EngineTest {
protected:
    /// Events A at 0.5 s, B at 1 s and C at 2 s of 3 s; everything that fires is noted in `log`.
    Ref<DirectorSet> Build(const QString& more = {}) {
        // The events are not listed in order of time, so the logs also show that firing follows
        // time and not position. The key "B" occurs twice, at 1 s and 2.5 s. The text in `more`
        // lands inside the DirectorSet, where it can set further properties.
        root = Instantiate(R"(SceneObject {
            id: root
            property var log: []
            TimelineDirector { minimumDuration: 3; TimelineTrack { name: "Glow" } TimelineTrack { name: "Glow" } }
            DirectorSet {
                timelineEvents: [
                    DirectorTimelineEvent { key: "C"; time: 2; onFired: root.log.push("C") },
                    DirectorTimelineEvent { key: "A"; time: 0.5; onFired: root.log.push("A") },
                    DirectorTimelineEvent { key: "B"; time: 1; onFired: root.log.push("B") },
                    DirectorTimelineEvent { key: "B"; time: 2.5; onFired: root.log.push("B again") }
                ]
                onCompleted: root.log.push("completed")
                )" + more + "} }");
        return root->GetComponent<DirectorSet>();
    }

    void Note(const QString& entry) {
        // The property hands out a copy of the list, so the longer list has to be written back.
        QVariantList log = root->Item()->property("log").toList();
        log.append(entry);
        root->Item()->setProperty("log", log);
    }

    QStringList Log() const { return root->Item()->property("log").toStringList(); }

    OwnedCallback<> Noting(const QString& entry) {
        return {Lifetime::Forever(), [this, entry] { Note(entry); }};
    }

    Ref<SceneObject> root;
};

TEST_F(DirectorSetTest, EventsFromTheStartTimeOnFireInOrderWithTheirCallbacksThenTheCompletion) {
    const Ref<DirectorSet> set = Build();
    // Starting at 1 s skips A, which lies at 0.5 s. "Z" matches no event, so its callback must not
    // run, and the second entry for "B" is an empty callback that has to be tolerated.
    set->Play(1, Noting("done"), {{"B", Noting("B callback")}, {"Z", Noting("never")}, {"B", {}}});
    EXPECT_EQ(Log(), QStringList({"B", "B callback"})) << "what lies at the start fires inside the call";
    EXPECT_TRUE(set->GetActiveEvent("B")) << "the second B is still pending";
    EXPECT_FALSE(set->GetActiveEvent("A"));

    // This brings the time to 2.2 s, past C at 2 s but before the second B at 2.5 s. The next step
    // reaches 3.2 s, beyond the end at 3 s.
    StepTime(1.2s);
    EXPECT_EQ(Log().last(), "C");
    EXPECT_FALSE(set->IsComplete());
    StepTime(1s);
    EXPECT_TRUE(set->IsComplete());
    EXPECT_EQ(Log(), QStringList({"B", "B callback", "C", "B again", "completed", "done"}))
        << "a key's callbacks run at its first event only";
}

TEST_F(DirectorSetTest, JumpingToTheEndOrStoppingFiresNothingAndAFreshPlayRearms) {
    const Ref<DirectorSet> set = Build();
    set->Play(0, Noting("done"), {{"C", Noting("C callback")}});
    StepTime(0.7s);
    // At 0.7 s just A has fired. The jump skips the remaining events, the callback for C, and the
    // completion with its "done". The second jump meets a set that is already complete and changes
    // nothing.
    set->JumpToEnd();
    set->JumpToEnd();
    EXPECT_TRUE(set->IsComplete());
    StepTime(3s);
    EXPECT_EQ(Log(), QStringList({"A"}));

    // A new Play arms every event again but takes its callbacks from this call alone, so A fires a
    // second time with its callback and nothing is left of the earlier ones.
    set->Play(0, {}, {{"A", Noting("A callback")}});
    StepTime(0.7s);
    set->Stop();
    StepTime(3s);
    EXPECT_EQ(Log(), QStringList({"A", "A", "A callback"}));
}

TEST_F(DirectorSetTest, ALoopingSetCompletesEveryPassButCallsTheCallerBackOnce) {
    const Ref<DirectorSet> set = Build("loop: true");
    int callbacks = 0;
    set->Play(0, {Lifetime::Forever(), [&] { ++callbacks; }});
    StepTime(10s);
    // Ten seconds hold three full passes, which end at 3, 6 and 9 s. A fires at 0.5, 3.5, 6.5 and
    // 9.5 s, so the fourth pass adds one more A but no completion.
    EXPECT_EQ(Log().count("completed"), 3);
    EXPECT_EQ(Log().count("A"), 4);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(DirectorSetTest, ACallbackMayResetItsOwnSet) {
    const Ref<DirectorSet> set = Build();
    set->Play(0, Noting("done"),
              {{"A", {Lifetime::Forever(), [&] { set->Reset(); }}}, {"A", Noting("second A callback")}});
    StepTime(4s);
    EXPECT_EQ(Log(), QStringList({"A", "second A callback"})) << "the taken callbacks all run; nothing after";
    EXPECT_FALSE(set->GetActiveEvent("B"));
}

TEST_F(DirectorSetTest, ACallerThatHasGoneMeanwhileIsNotCalledBack) {
    const Ref<DirectorSet> set = Build();
    auto caller = std::make_unique<QObject>();
    QStringList heard;
    // Both callbacks belong to `caller` and may run just as long as it exists. It is destroyed at
    // 1 s, before C at 2 s and the end at 3 s, so neither is heard, while the set's own events and
    // completion go on.
    set->Play(0, {caller.get(), [&] { heard << "done"; }}, {{"C", {caller.get(), [&] { heard << "C"; }}}});
    StepTime(1s);
    caller.reset();
    StepTime(3s);
    EXPECT_TRUE(set->IsComplete());
    EXPECT_EQ(heard, QStringList()) << "a screen closed during the play is not reached";
    EXPECT_EQ(Log(), QStringList({"A", "B", "C", "B again", "completed"}));
}

TEST_F(DirectorSetTest, MapsPlayByKeyOrPlaceAndWarnOfWhatTheyLack) {
    const Ref<SceneObject> scene = Instantiate(R"(SceneObject {
        SceneObject { id: intro; TimelineDirector { minimumDuration: 1 } DirectorSet {} }
        SceneObject { id: outro; TimelineDirector { minimumDuration: 1 } DirectorSet {} }
        DirectorSetMap {
            DirectorSetPair { key: "intro"; directorSet: intro }
            DirectorSetPair { key: "outro"; directorSet: outro }
        } })");
    const Ref<DirectorSetMap> map = scene->GetComponent<DirectorSetMap>();
    map->Play("outro");
    EXPECT_TRUE(map->Lookup()["outro"]->directorSet->Director()->IsPlaying());
    // A number is a place in the order of the pairs, so 0 means "intro".
    map->Play(0);
    EXPECT_TRUE(map->Lookup()["intro"]->directorSet->Director()->IsPlaying());
    map->StopAll();
    EXPECT_TRUE(map->Lookup()["intro"]->directorSet->IsComplete());

    ExpectProblem("Could not find director set with key: credits");
    map->Play("credits");
    // These are the nearest invalid places on either side, as the map has two pairs at 0 and 1.
    for (const int index : {-1, 2}) {
        ExpectProblem(QString("Could not find director set at index: %1").arg(index));
        map->Play(index);
    }
}

TEST_F(DirectorSetTest, BindingByPlaceChecksTheIndexAndByNameBindsEveryTrackOfIt) {
    const Ref<DirectorSet> set = Build();
    const Ref<TimelineDirector> director = set->Director();
    // The timeline has two tracks, both called "Glow", so 0 and 1 are the valid places. A place
    // outside them gives false.
    EXPECT_FALSE(DirectorExtensions::SetBinding(director, 2, root));
    EXPECT_FALSE(DirectorExtensions::SetBinding(director, -1, root));
    EXPECT_TRUE(DirectorExtensions::SetBinding(director, 1, root));
    // Binding by place touched the second track alone. That leaves the first free to show, after
    // the binding by name, that the name reaches every track and not just one.
    EXPECT_FALSE(director->Tracks()[0]->Binding());
    DirectorExtensions::SetBinding(director, "Glow", root);
    EXPECT_TRUE(director->Tracks()[0]->Binding());
}

} // namespace
} // namespace Vexlin::Testing
