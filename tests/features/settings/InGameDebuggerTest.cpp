/*
 * Checks the in-game debugger's snapshots, differences, text reports and object tracking.
 * Snapshots are stored in numbered slots, GenerateDiff compares two filled slots, and ReportDiff
 * turns the latest difference into text. The tests create named objects between snapshots so that
 * a report has something known to show. Where objects are destroyed, a frame is stepped before the
 * debugger is asked to sort out the dead ones.
 */
#include "features/settings/presentation/debug/InGameDebugger.h"
#include "tests/support/engine/EngineTest.h"

#include <QRegularExpression>

namespace Vexlin::Testing {
namespace {

using Settings::InGameDebugger;
using Debugger = EngineTest;

TEST_F(Debugger, SizesTurnToMegabytesAtOneMebibyte) {
    // Sizes are cut down, not rounded: 2047 bytes are just under two kilobytes and read "1kb". The
    // cases 1048575 and 1048576 lie one byte either side of the change of unit.
    const std::pair<qint64, const char*> cases[] = {
        {0, "0kb"}, {2047, "1kb"}, {1048575, "1023kb"}, {1048576, "1Mb"}, {8 * 1048576, "8Mb"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(InGameDebugger::GenerateMemorySizeString(bytes), text) << bytes;
    }
}

TEST_F(Debugger, ASnapshotAgainstItselfDiffersInNothingAndSlotsStayInRange) {
    Instantiate("Item { objectName: \"Probe\"; Item { objectName: \"Child\" } }");
    const Ref<SceneObject> object = SceneObject::Create("Debugger");
    const Ref<InGameDebugger> debugger = object->AddComponent<InGameDebugger>();
    // The debugger fills slot 0 when it starts, which happens during this frame.
    StepFrames();
    EXPECT_TRUE(debugger->Snapshot(0).has_value()) << "the first slot is filled as it starts";
    EXPECT_TRUE(debugger->GenerateSnapshot(1, InGameDebugger::All));
    // A slot number outside the range, above or below, is refused with false.
    EXPECT_FALSE(debugger->GenerateSnapshot(10, InGameDebugger::All));
    EXPECT_FALSE(debugger->GenerateSnapshot(-1, InGameDebugger::All));
    EXPECT_FALSE(debugger->GenerateDiff(1, 5)) << "slot 5 was never filled";
    // Reporting a slot that holds no snapshot gives an empty text, whereas GenerateDiff returns
    // false for one.
    EXPECT_TRUE(
        debugger->ReportSnapshot(7, InGameDebugger::Kinds::Of(InGameDebugger::All), false, true).isEmpty());

    // Shows that the snapshot holds objects, so the empty difference below is not merely the
    // result of two empty sets.
    EXPECT_GT(debugger->Snapshot(1)->sceneObjects.size(), 0);
    ASSERT_TRUE(debugger->GenerateDiff(1, 1));
    EXPECT_TRUE(debugger->Diff()->all.isEmpty());
    EXPECT_TRUE(debugger->Diff()->sceneObjects.isEmpty());
    EXPECT_EQ(debugger->Diff()->totalAllocatedMemory, 0);

    // What appears after a snapshot is in the next one's difference.
    Instantiate("Item { objectName: \"Later\" }");
    // Only scene objects are gathered this time; slot 1 was taken with All and so has them to
    // compare with.
    ASSERT_TRUE(debugger->GenerateSnapshot(2, InGameDebugger::SceneObject));
    ASSERT_TRUE(debugger->GenerateDiff(1, 2));
    const QString report = debugger->ReportDiff(InGameDebugger::SceneObject, true, false);
    EXPECT_TRUE(report.contains("Later (")) << qPrintable(report);
    EXPECT_FALSE(report.contains(" -> ")) << "the roots alone name no parents";

    // With full paths, each object is followed by the chain of its parents.
    Instantiate("Item { objectName: \"Outer\"; Item { objectName: \"Inner\" } }");
    ASSERT_TRUE(debugger->GenerateSnapshot(3, InGameDebugger::SceneObject));
    // Slot 2 was taken after "Later" appeared and before "Outer" and "Inner", so those two are
    // what is new in slot 3.
    ASSERT_TRUE(debugger->GenerateDiff(2, 3));
    const QString paths = debugger->ReportDiff(InGameDebugger::SceneObject, false, false);
    // The bracketed part after a name may hold anything but a closing bracket; the pattern fixes
    // just the name, the arrow and the parent.
    EXPECT_TRUE(paths.contains(QRegularExpression("Inner \\([^)]*\\) -> Outer"))) << qPrintable(paths);
}

TEST_F(Debugger, TheUsageReportIsOneLineForEachKindUnderItsHeader) {
    const Ref<InGameDebugger> debugger = SceneObject::Create("Debugger")->AddComponent<InGameDebugger>();
    const QString report = debugger->ReportUsage("start");
    EXPECT_TRUE(report.startsWith("@ start\n"));
    // The labels are matched letter for letter, so "ParticalSystem" has to be spelled here as the
    // report spells it.
    EXPECT_TRUE(report.contains("ParticalSystem: Memory Usage: "));
    EXPECT_TRUE(report.contains("Texture2d: Memory Usage: "));
    EXPECT_FALSE(report.contains("***")) << "a summary has no headers";

    // These overloads pass the snapshot along as a value and use no slot.
    const QString onlyTextures = InGameDebugger::ReportSnapshot(
        debugger->GenerateSnapshot(InGameDebugger::Kinds::Of(InGameDebugger::Texture)),
        InGameDebugger::Kinds::Of(InGameDebugger::Texture), false, false);
    // The first three kinds were not asked for and leave bare labels; after "Texture2d: " the "***
    // " header begins.
    EXPECT_TRUE(onlyTextures.startsWith("Object: SceneObject: ParticalSystem: Texture2d: *** "))
        << "a kind left out gives only its label";
}

TEST_F(Debugger, TrackedObjectsThatGoAreMovedToTheLost) {
    const Ref<InGameDebugger> debugger = SceneObject::Create("Debugger")->AddComponent<InGameDebugger>();
    const Ref<SceneObject> kept = Instantiate("Item {}");
    const Ref<SceneObject> gone = Instantiate("Item {}");
    debugger->AddTrackObject(kept->Item());
    debugger->AddTrackObject(gone->Item());
    Destroy(gone);
    // The frame lets the destruction take effect. MoveLostObjects must then be called for the dead
    // entry to change lists.
    StepFrames();
    debugger->MoveLostObjects();
    EXPECT_EQ(debugger->TrackedObjects().size(), 1);
    EXPECT_EQ(debugger->LostTrackedObjects().size(), 1);
    debugger->RemoveTrackObject(kept->Item());
    EXPECT_TRUE(debugger->TrackedObjects().isEmpty());

    // Scrubbing keeps what is still there, in a list and in a snapshot's map.
    const Ref<SceneObject> alsoGone = Instantiate("Item {}");
    // The same pair, one living and one destroyed, goes into both containers. Scrubbing removes
    // the dead entry and leaves the other under its own key, so key 1 remains and key 2 goes.
    QList<Ref<QObject>> list{kept->Item(), alsoGone->Item()};
    InGameDebugger::ObjectMap map;
    map.insert(1, InGameDebugger::WeakRefWithId(kept->Item()));
    map.insert(2, InGameDebugger::WeakRefWithId(alsoGone->Item()));
    Destroy(alsoGone);
    StepFrames();
    InGameDebugger::ScrubGCObjects(list);
    InGameDebugger::ScrubGCObjects(map);
    EXPECT_EQ(list.size(), 1);
    EXPECT_EQ(map.keys(), QList<int>({1}));
}

} // namespace
} // namespace Vexlin::Testing
