#include "core/config/SceneNames.h"
#include "core/localization/I2Loc.h"
#include "features/bottomsheet/presentation/BottomSheetFactory.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/popups/ScenePopupController.h"

namespace Vexlin {
namespace {

using ScenePopups = Testing::Journey;

TEST_F(ScenePopups, ShowAScreenInATrayOverTheCurrentScreenAndUnloadItWhenClosed) {
    Launch();
    Tap("Skip");
    Tap(I2Loc::Get("FTUE/CONTINUE_AS_GUEST"));
    WaitFor("ProfileHeader");
    StepTime(1s);

    const Ref<BottomSheetFactory> sheets = SceneObject::Create("Sheets")->AddComponent<BottomSheetFactory>();
    StepFrames();
    sheets->ShowCollectionScoreBottomSheet(87.5, 1200, "Top 10%");
    ASSERT_TRUE(StepUntil([] { return NavigationManager::Instance()->IsPopupVisible(); }, 10s));
    StepTime(1.5s);
    Screenshot("navigation/scene-popup");
    const QString popupScene = SceneNames::PopupLayoutContainer() + "0";
    EXPECT_TRUE(Scenes::IsLoaded(popupScene));

    EXPECT_TRUE(Await(Navigator::ClosePopup()));
    StepTime(1s);
    EXPECT_FALSE(Navigator::IsPopupVisible());
    EXPECT_FALSE(Scenes::IsLoaded(popupScene));
    EXPECT_FALSE(Await(Navigator::ClosePopup()));
    EXPECT_TRUE(Navigator::NavigatePopupBack());
}

} // namespace
} // namespace Vexlin
