/*
 * Checks how a DirectorSetSequence turns requested group and set keys into director sets that can
 * be played. Init takes the requests, finds templates in the group map under the group key, or
 * under key and theme joined by an underscore, and instantiates them. The children of a template's
 * layers move into the scene's layers, its views are reported through ViewAdded, and the sets are
 * then reached by group key and set key. Complete takes the sets away again and calls back.
 */
#include "ui/directors/DirectorSetSequence.h"
#include "engine/timeline/TimelineDirector.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/directors/DirectorSet.h"
#include "ui/directors/DirectorSetMaps.h"

namespace Vexlin::Testing {
namespace {

/// Notes the views that it is given.
class Celebration : public DirectorSetSequence {
public:
    using DirectorSetSequence::DirectorSetSequence;

    // One entry for each call of ViewAdded: view name, group key and set key, separated by spaces.
    QStringList views;

protected:
    void ViewAdded(const Ref<SceneObject>& view, const QString& groupKey, const QString& setKey) override {
        views << view->Name() + " " + groupKey + " " + setKey;
    }
};

class DirectorSetSequenceTest : public EngineTest {
protected:
    // Builds a scene with two UI layers and three templates. A Component creates nothing until it
    // is instantiated and has its own scope for ids, so the templates can all use "map" and
    // "open", and "layers" inside the last one means its own layer map and not the scene's. The
    // key "pack" leads to one template and "pack_gold" to two, both of which offer "open".
    void SetUp() override {
        root = Instantiate(R"(SceneObject {
            SceneObject { id: ui; objectName: "Ui"
                SceneObject { id: back; objectName: "Back" }
                SceneObject { id: front; objectName: "Front" }
            }
            SceneObject { id: world; objectName: "World" }
            DirectorSetLayerMap { id: layers; layers: [back, front] }
            DirectorSetScene { uiRoot: ui; worldRoot: world; layerMap: layers }
            DirectorSetSequenceGroupMap {
                DirectorSetSequenceGroupPair { key: "pack"; groups: [plain] }
                DirectorSetSequenceGroupPair { key: "pack_gold"; groups: [openOnly, full] }
            }
            Component { id: plain; SceneObject {
                objectName: "Plain"
                DirectorSetSequenceGroup { directorSetMap: map }
                DirectorSetMap { id: map; DirectorSetPair { key: "open"; directorSet: open } }
                SceneObject { id: open; objectName: "PlainOpen"; TimelineDirector { minimumDuration: 1 } DirectorSet {} }
            } }
            Component { id: openOnly; SceneObject {
                DirectorSetSequenceGroup { directorSetMap: map }
                DirectorSetMap { id: map; DirectorSetPair { key: "open"; directorSet: open } }
                SceneObject { id: open; objectName: "FirstGoldOpen"; TimelineDirector { minimumDuration: 1 } DirectorSet {} }
            } }
            Component { id: full; SceneObject {
                DirectorSetSequenceGroup { directorSetMap: map; layerMap: layers; viewMap: views }
                DirectorSetMap {
                    id: map
                    DirectorSetPair { key: "open"; directorSet: open }
                    DirectorSetPair { key: "burst"; directorSet: burst }
                    DirectorSetPair { key: "unused"; directorSet: unused }
                }
                DirectorSetLayerMap { id: layers; layers: [frontLayer, loose] }
                DirectorSetViewMap { id: views; viewObjects: [slot] }
                SceneObject { id: open; objectName: "GoldOpen"; TimelineDirector { minimumDuration: 1 } DirectorSet {} }
                SceneObject { id: burst; objectName: "GoldBurst"; TimelineDirector { minimumDuration: 1; playOnAwake: true } DirectorSet {} }
                SceneObject { id: unused; objectName: "Unused"; TimelineDirector { minimumDuration: 1 } DirectorSet {} }
                SceneObject { id: frontLayer; objectName: "Front"; SceneObject { objectName: "Sparkle" } }
                SceneObject { id: loose; objectName: "Nowhere"; SceneObject { objectName: "Stray" } }
                SceneObject { id: slot; objectName: "CardSlot" }
            } }
        })");
        // The sequence comes after the scene, because the scene and group map it is given are
        // components of the finished root.
        sequence = SceneObject::Create("Celebration", root)->AddComponent<Celebration>();
        sequence->setProperty("scene",
                              QVariant::fromValue<QObject*>(root->GetComponent<DirectorSetScene>().Get()));
        sequence->setProperty("groupMap", QVariant::fromValue<QObject*>(
                                              root->GetComponent<DirectorSetSequenceGroupMap>().Get()));
    }

    Ref<SceneObject> root;
    Ref<Celebration> sequence;
};

TEST_F(DirectorSetSequenceTest, AThemedGroupTakesItsSetsFromTheThemesTemplatesAndKeepsThePlainKey) {
    DirectorSetSequenceData data;
    // The theme "gold" makes the sequence look under "pack_gold", while the results are kept under
    // "pack". "burst" stands before "open" in the request, which decides the template that "open"
    // comes from. "missing" is in neither template.
    data.DirectorySetGroups.Set("pack", {"gold", {"burst", "open", "missing"}});
    ExpectProblem("Could not find and create director set [missing] in [pack_gold] group! GroupKey : pack");
    // The last template has a layer called Nowhere that the scene lacks. The problem is reported,
    // and the layer's child is still placed, directly under Ui.
    ExpectProblem("Could not find layer [Nowhere]!");
    int completions = 0;
    sequence->Init(data, {Lifetime::Forever(), [&] { ++completions; }}, {});
    StepFrames(1);

    const Ref<DirectorSet> burst = sequence->GetDirectorSet("pack", "burst");
    const Ref<DirectorSet> open = sequence->GetDirectorSet("pack", "open");
    ASSERT_TRUE(burst && open);
    // Of the two templates just the second has "burst". Its copy exists by the time "open" is
    // looked for and is used again, so the result is GoldOpen and not FirstGoldOpen, although that
    // template stands first in the group.
    EXPECT_EQ(open->Name(), "GoldOpen") << "one copy serves both keys";
    // The template asks for playOnAwake on this director, and the sequence has to hold it back
    // until someone plays the set.
    EXPECT_FALSE(burst->Director()->IsPlaying()) << "nothing plays by itself";
    EXPECT_EQ(burst->Object()->Parent(), sequence->Object());
    EXPECT_FALSE(root->Find("Ui/Unused")) << "a set that was not asked for goes with the copy";
    EXPECT_TRUE(root->Find("Ui/Front/Sparkle"));
    EXPECT_TRUE(root->Find("Ui/Stray"));
    // The copy serves two keys, but its view is reported once, with "burst", the key that caused
    // the copy to be made.
    EXPECT_EQ(sequence->views, QStringList({"CardSlot pack burst"}));
    EXPECT_EQ(sequence->GroupObjects().At("pack").size(), 2);

    sequence->GenerateDirectorSetGroup("pack", {"open"}, "pack");
    EXPECT_EQ(sequence->GetDirectorSet("pack", "open"), open) << "present keys make nothing new";

    bool destroyedFirst = false;
    // Within the callback the set's object must already be marked for destruction, so Complete has
    // to clear the sets before it calls back.
    sequence->Init(data, {Lifetime::Forever(), [&] { destroyedFirst = IsBeingDestroyed(burst->Object()); }},
                   {});
    sequence->Complete();
    EXPECT_TRUE(destroyedFirst);
    EXPECT_TRUE(sequence->PlayableSets().IsEmpty());
    StepFrames(1);
    // Objects go at the end of the frame, so the content moved into the scene's layers is checked
    // one frame after Complete.
    EXPECT_FALSE(root->Find("Ui/Front/Sparkle"));
    EXPECT_EQ(completions, 0) << "a new Init replaced the first callback";
}

TEST_F(DirectorSetSequenceTest, GroupsCanBeRenamedAndStoppedByKey) {
    DirectorSetSequenceData data;
    // With an empty theme the group key is used as it stands, which leads to the plain template.
    data.DirectorySetGroups.Set("pack", {"", {"open"}});
    sequence->Init(data, {}, {});
    EXPECT_EQ(sequence->GetDirectorSet("pack", "open")->Name(), "PlainOpen");

    // The first argument names the templates and the last the key under which the sets are kept,
    // so "gold" is taken before the renaming below.
    sequence->GenerateDirectorSetGroup("pack_gold", {"open"}, "gold");
    // Renaming onto a key in use replaces what was there: "gold" now gives PlainOpen and no longer
    // a gold set. Renaming an absent key must leave "gold" as it is.
    sequence->ChangeGroupKey("pack", "gold");
    sequence->ChangeGroupKey("absent", "gold");
    EXPECT_EQ(sequence->GetDirectorSet("gold", "open")->Name(), "PlainOpen");
    EXPECT_FALSE(sequence->PlayableSets().Contains("pack"));

    const Ref<DirectorSet> open = sequence->GetDirectorSet("gold", "open");
    open->Play(0);
    // The unknown key comes first, and it must not keep "open" from being stopped.
    sequence->StopDirectors("gold", {"missing", "open"});
    EXPECT_TRUE(open->IsComplete());

    DirectorSetSequence::SetKeys keys;
    DirectorSetSequence::AttemptToAddKey("pack", "open", keys);
    DirectorSetSequence::AttemptToAddKey("pack", "open", keys);
    // The data already asks for "open" in "pack", so adding it again by way of the collected keys
    // leaves a single entry.
    DirectorSetSequence::AttemptToAddKeys(keys, data.DirectorySetGroups);
    // A group that the data does not have yet is created with its keys.
    DirectorSetSequence::AttemptToAddKeys({{"trophy", {"shine"}}}, data.DirectorySetGroups);
    EXPECT_EQ(data.DirectorySetGroups.At("pack").Keys, QStringList({"open"}));
    EXPECT_EQ(data.DirectorySetGroups.At("trophy").Keys, QStringList({"shine"}));
}

} // namespace
} // namespace Vexlin::Testing
