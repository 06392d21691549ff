/*
 * Runs the splash scene and checks that tips are offered once a download is under way, and that
 * asking for the next one changes the text. Both tips are compared with the list from
 * TipCycler::FindTips, so the test depends on no particular wording.
 */
#include "core/localization/I2Loc.h"
#include "engine/objects/Scenes.h"
#include "engine/typography/TextItem.h"
#include "tests/support/app/Journey.h"
#include "ui/splash/SplashScreenController.h"
#include "ui/widgets/cyclers/TipCycler.h"

#include <QDate>

namespace Vexlin::Testing {
namespace {

using Cyclers = Journey;

TEST_F(Cyclers, TheSplashOffersTipsWhileContentDownloads) {
    LaunchBare();
    ShowScene("Splash");
    // The expected line is built with the current year, as a fixed year would fail when the
    // calendar moves on.
    const QString copyright = I2Loc::Get("Common/COPYRIGHT", {QDate::currentDate().year()});
    EXPECT_TRUE(Sees(Locator::Containing(copyright)));
    EXPECT_FALSE(Sees(Locator::Term("Tips/NEXT")));

    const auto controller = Scenes::FindComponent<SplashScreenController>();
    controller->SetStatus(SplashScreenController::UIState::Downloading, 50'000'000);
    controller->IncrementDownloadingBar(0.4F, 50'000'000);
    WaitFor(Locator::Term("Tips/NEXT"));
    const QStringList tips = TipCycler::FindTips();
    const auto tip = controller->Object()->FindDescendant("Tip")->GetComponent<TextItem>();
    const QString first = tip->Text();
    EXPECT_TRUE(tips.contains(first)) << first.toStdString();
    Screenshot("widgets/splash-tips");

    Tap(Locator::Term("Tips/NEXT"));
    StepTime(1.5s);
    EXPECT_NE(tip->Text(), first);
    EXPECT_TRUE(tips.contains(tip->Text()));
}

} // namespace
} // namespace Vexlin::Testing
