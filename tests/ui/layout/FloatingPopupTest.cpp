/*
 * Opens a tray with popup data, acts as the user who maximises or minimises it, and checks that
 * the choice lands in PlayerPrefs under the data's SettingsKey. The fixture shows one scene and
 * keeps its tray and blocker for the test, which reads the stored value both directly and through
 * GetWasMaximized.
 */
#include "platform/storage/PlayerPrefs.h"
#include "tests/ui/layout/RememberingTray.h"
#include "tests/ui/popups/PopupsTest.h"

namespace Vexlin::Testing {
namespace {

struct FloatingPopup : PopupsTest {
    void SetUp() override {
        LaunchBare();
        const Ref<SceneObject> shown = Show(R"(Item { anchors.fill: parent
            FloatingTray { id: tray; RememberingTray { popupController: tray.controller; backgroundBlocker: blocker } }
            Item { id: blocker; objectName: "Blocker" } })");
        tray = shown->GetComponentInChildren<RememberingTray>(Inactive::Include);
        blocker = shown->FindDescendant("Blocker");
    }

    Ref<RememberingTray> tray;
    Ref<SceneObject> blocker;
};

TEST_F(FloatingPopup, RemembersPerKeyThatTheUserLeftItMaximised) {
    FloatingPopupData<> sets;
    sets.SettingsKey = "Sets";
    tray->Open(sets);
    StepTime(1s);
    EXPECT_FALSE(tray->GetWasMaximized(sets));
    EXPECT_TRUE(blocker->IsActive());

    tray->UserMaximizes();
    EXPECT_EQ(PlayerPrefs::GetInt("RememberingTray['Sets']"), 1);
    EXPECT_TRUE(tray->GetWasMaximized(sets));

    // Another key, and no key at all, remember nothing of it.
    FloatingPopupData<> other;
    other.SettingsKey = "Cards";
    EXPECT_FALSE(tray->GetWasMaximized(other));
    FloatingPopupData<> unkeyed;
    unkeyed.AllowBackgroundInteraction = true;
    // The unkeyed popup is the open one now, so minimising it must leave the 1 stored for Sets
    // alone. It allows background interaction, hence the blocker that was active for Sets is off.
    tray->Open(unkeyed, true);
    tray->UserMinimizes();
    EXPECT_EQ(PlayerPrefs::GetInt("RememberingTray['Sets']"), 1);
    EXPECT_FALSE(blocker->IsActive());

    tray->Open(sets);
    tray->UserMinimizes();
    EXPECT_FALSE(tray->GetWasMaximized(sets));
}

} // namespace
} // namespace Vexlin::Testing
