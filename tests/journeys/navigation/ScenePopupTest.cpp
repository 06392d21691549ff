/*
 * Exercises pages shown in a floating tray over a guest's home screen, and the ways to leave them:
 * a direct ClosePopup, the buttons on the page and the back key. OpenSheets has to run before
 * ShowPage, because it makes the factory and the boxed `blocks` that each page is given. Pages
 * report their end into `completed`, so the tests can check the order in which stacked pages are
 * released as well as whether the tray's scene is unloaded.
 */
#include "core/config/SceneNames.h"
#include "core/localization/I2Loc.h"
#include "features/bottomsheet/presentation/BottomSheetFactory.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/popups/ScenePopupController.h"
#include "ui/popups/trays/FloatingPopupController.h"

namespace Vexlin {
namespace {

class ScenePopups : public Testing::Journey {
protected:
    /// A guest's home screen, with the factory of the sheets that the pages show.
    void OpenSheets() {
        LaunchAsGuest();
        StepTime(1s);
        sheets = SceneObject::Create("Sheets")->AddComponent<BottomSheetFactory>();
        StepFrames();
        blocks = Value::Box(sheets->GetReportUserCompleteData());
    }

    /// Shows a page with a close button, which notes in `completed` how it ended.
    void ShowPage(const QString& name) {
        // Pages made here share the same blocks and differ by title alone, which is also the text
        // that the wait below looks for.
        ScenePopupData data;
        data.ShowCloseButton = true;
        data.TitleText = name;
        data.OnComplete = {
            Lifetime::Forever(), [this, name](bool result, GeneralResponseCode code, const QString&) {
                // An end counts as done only if the result is true and the code is SUCCESS; a page
                // titled "Second" then adds "Second done".
                completed.append(name +
                                 (result && code == GeneralResponseCode::SUCCESS ? " done" : " failed"));
            }};
        Navigator::ShowScenePopupAsync(data, SceneNames::BottomSheetFactory(), BottomSheetFactory::Url,
                                       blocks);
        WaitFor(name);
    }

    Ref<BottomSheetFactory> sheets;
    Value blocks;
    QStringList completed;
};

TEST_F(ScenePopups, ShowAScreenInATrayOverTheCurrentScreenAndUnloadItWhenClosed) {
    OpenSheets();
    sheets->ShowCollectionScoreBottomSheet(87.5, 1200, "Top 10%");
    ASSERT_TRUE(StepUntil([] { return NavigationManager::Instance()->IsPopupVisible(); }, 10s));
    StepTime(1.5s);
    Screenshot("navigation/scene-popup");
    // The loaded scene is named after the container with a number behind it, 0 for the one tray
    // open here.
    const QString popupScene = SceneNames::PopupLayoutContainer() + "0";
    EXPECT_TRUE(Scenes::IsLoaded(popupScene));

    EXPECT_TRUE(Await(Navigator::ClosePopup()));
    StepTime(1s);
    EXPECT_FALSE(Navigator::IsPopupVisible());
    EXPECT_FALSE(Scenes::IsLoaded(popupScene));
    // With no tray left, ClosePopup answers false, while NavigatePopupBack still answers true.
    EXPECT_FALSE(Await(Navigator::ClosePopup()));
    EXPECT_TRUE(Navigator::NavigatePopupBack());
}

TEST_F(ScenePopups, StackPagesWithABackButtonAndReportEachAsItIsReleased) {
    OpenSheets();
    ShowPage("First");
    EXPECT_FALSE(Sees("Back"));
    // A short page lowers the tray to its height, from the resting margin it was authored with.
    const auto tray = Find<FloatingPopupController>("FloatingTray");
    StepTime(1s);
    EXPECT_GT(tray->Margin(), 615.0F);
    // The lowered margin has to be taken over as the initial margin too, not just as the current
    // one.
    EXPECT_EQ(static_cast<float>(tray->InitMargin()), tray->Margin());
    ShowPage("Second");
    WaitFor("Back");
    StepTime(1s);
    Screenshot("navigation/scene-popup-second-page");

    Tap("Back");
    WaitFor("First");
    StepTime(1s);
    // Going back releases the top page alone; "First" is uncovered and has not reported yet.
    EXPECT_EQ(completed, QStringList{"Second done"});
    EXPECT_FALSE(Sees("Back"));

    Tap("Close");
    StepTime(1.5s);
    // The list follows the order of release, so the page opened last comes first.
    EXPECT_EQ(completed, (QStringList{"Second done", "First done"}));
    EXPECT_FALSE(Navigator::IsPopupVisible());
    EXPECT_FALSE(Scenes::IsLoaded(SceneNames::PopupLayoutContainer() + "0"));
}

TEST_F(ScenePopups, TheBackKeyGoesAPageBackAndThenClosesTheTray) {
    OpenSheets();
    ShowPage("First");
    ShowPage("Second");
    WaitFor("Back");
    StepTime(1s);

    PressBack();
    WaitFor("First");
    StepTime(1s);
    EXPECT_EQ(completed, QStringList{"Second done"});
    // No page is left behind "First", so this second press ends the tray itself.
    PressBack();
    StepTime(1.5s);
    EXPECT_EQ(completed, (QStringList{"Second done", "First done"}));
    EXPECT_FALSE(Navigator::IsPopupVisible());
}

} // namespace
} // namespace Vexlin
