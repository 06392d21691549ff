/*
 * Plays both the running app and a later launch in one process, with a data folder deciding which
 * run a launch finds. A test listens on a folder, hands links over, lets the engine step, and
 * compares what the fixture collected.
 */
#include "platform/links/LinkActivation.h"

#include "tests/support/engine/EngineTest.h"

#include <QTemporaryDir>

namespace Vexlin {
namespace {

struct LaterLaunches : Testing::EngineTest {
    LaterLaunches() {
        LinkActivation::Activated.Add(&listener, [this](const QString& link) { received.append(link); });
    }
    // The listener is not owned by the fixture, so without this it would carry on into the next
    // test.
    ~LaterLaunches() override { LinkActivation::StopListening(); }

    // A timeout is ignored here, as the comparison that follows then fails on an empty list. The
    // extra frames let unwanted further links arrive too.
    void Settle() {
        (void)StepUntil([this] { return !received.isEmpty(); }, 2s);
        StepFrames(3);
    }

    QTemporaryDir folder;
    QTemporaryDir otherFolder;
    QObject listener;
    QStringList received;
};

TEST_F(LaterLaunches, HandTheirLinkToTheRunOnTheSameDataFolder) {
    LinkActivation::Listen(folder.path(), "vexlin://store");
    EXPECT_EQ(LinkActivation::AbsoluteUrl(), "vexlin://store");

    EXPECT_FALSE(LinkActivation::HandOverToRunningApp(otherFolder.path(), "vexlin://sets"));
    // True means that a running app was found; the blank and line break around the link are
    // trimmed.
    EXPECT_TRUE(LinkActivation::HandOverToRunningApp(folder.path(), " vexlin://product:p1\n"));
    Settle();
    EXPECT_EQ(received, QStringList{"vexlin://product:p1"});
}

TEST_F(LaterLaunches, WithoutALinkOrWithAHugeOneHandOverNothing) {
    LinkActivation::Listen(folder.path(), {});
    EXPECT_TRUE(LinkActivation::HandOverToRunningApp(folder.path(), ""));
    EXPECT_TRUE(
        LinkActivation::HandOverToRunningApp(folder.path(), QString(LinkActivation::MaxLinkBytes + 1, 'a')));
    // Sent last, so that its arrival alone shows the two before it delivered nothing.
    EXPECT_TRUE(LinkActivation::HandOverToRunningApp(folder.path(), "vexlin://home"));
    Settle();
    EXPECT_EQ(received, QStringList{"vexlin://home"});
}

TEST_F(LaterLaunches, FindNobodyOnceTheRunHasEnded) {
    LinkActivation::Listen(folder.path(), {});
    LinkActivation::StopListening();
    EXPECT_FALSE(LinkActivation::HandOverToRunningApp(folder.path(), "vexlin://home"));
}

} // namespace
} // namespace Vexlin
