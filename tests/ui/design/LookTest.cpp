/*
 * Checks that each edition's theme colours contrast enough to be read, then saves a picture of its
 * whole control sheet. The edition's name is the test parameter: the fixture loads that edition's
 * settings before the sheet is built, and the picture's file name carries it. The sheet is filled
 * with sample values in two steps, then slid past the window page by page while the grabs are
 * painted side by side into one image. Colours are judged by number, but the picture is only
 * saved, not compared with another.
 */
#include "core/account/AccountSummary.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/ToolkitTest.h"
#include "ui/design/components/SliderPresenter.h"
#include "ui/design/components/ToggleButtonPresenter.h"
#include "ui/design/theme/Theme.h"
#include "ui/widgets/badges/ActivityCountSource.h"
#include "ui/widgets/meters/ComplexMeter.h"
#include "ui/widgets/meters/DynamicGraph.h"
#include "ui/widgets/meters/SteppedMeter.h"
#include "ui/widgets/meters/TimerView.h"
#include "ui/widgets/tabs/BaseTabItem.h"
#include "ui/widgets/tabs/TabBar.h"
#include "ui/widgets/tabs/TabBarController.h"
#include "ui/widgets/text/RatingStars.h"

#include <QDir>
#include <QPainter>

namespace Vexlin::Testing {
namespace {

constexpr int PageCount = 5;
constexpr double ReadableContrast = 4.5;

// Undoes the sRGB curve of each channel before weighting, as the weights hold for linear light
// only. They add up to 1, so black gives 0 and white 1.
double Luminance(const QColor& color) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

double Contrast(const QString& role, const QString& otherRole) {
    // Over an initializer list std::minmax returns values, not references, so the temporaries may
    // go. Sorting them makes the order of the roles irrelevant: black and white give 1.05 / 0.05 =
    // 21 either way, equal colours give 1.
    const auto [dark, light] =
        std::minmax({Luminance(Theme::ColorOf(role)), Luminance(Theme::ColorOf(otherRole))});
    return (light + 0.05) / (dark + 0.05);
}

/// The counts that the sheet's badges show.
class SheetCounts : public ActivityCountSource {
public:
    Task<std::optional<int>> GetRoosterCount(ActivityType type, bool, CancellationToken) override {
        return Task<std::optional<int>>::Completed(type == ActivityType::Trade ? 4 : 1);
    }
};

class LookTest : public ToolkitTest, public testing::WithParamInterface<const char*> {
protected:
    LookTest() {
        UseSettings("", GetParam());
        AccountSummary::Source = [] { return AccountSummary{.Username = "DemoCollector"}; };
    }
    // The source is static and would otherwise outlive this test and serve the next one.
    ~LookTest() override { AccountSummary::Source = nullptr; }

    /// The tabs, meters and graphs of the last page.
    static void FillInWidgets(const Ref<SceneObject>& sheet) {
        sheet->FindDescendant("Tabs")->GetComponent<TabBar>()->Init(
            0, {FeatureState::On, FeatureState::On, FeatureState::TempOff}, {"Offers", "Sent", "History"}, {},
            {ActivityType::Trade, ActivityType::Claim, ActivityType::Mail}, true);

        const auto strip = sheet->FindDescendant("Strip")->GetComponentInChildren<TabBarController>();
        const QStringList filters = {"All", "Rookies", "Veterans", "Signed", "Locked", "Duplicates"};
        for (const QString& filter : filters) {
            strip->AddButton(filter, {Lifetime::Forever(), [](int) {}});
        }
        // Tabs are addressed by index in the order they were added, so the buttons must exist
        // first. Only index 4, "Locked", is turned off, and the counter below goes to index 5,
        // "Duplicates".
        for (int index = 0; index < filters.size(); ++index) {
            strip->SetInteractivityOfTab(index, filters[index] != "Locked");
        }
        strip->HighlightTab(0);
        strip->SetCounterOfTab(5, 12);
        // Photograph looks for a descendant of this name on each page, and this tab is made in
        // code, so it gets the name here.
        strip->GetTabItem(1)->Object()->SetName("Held");

        sheet->FindDescendant("Progress")->GetComponent<CompletableComplexMeter>()->SetProgress(8, 12);
        sheet->FindDescendant("Complete")->GetComponent<CompletableComplexMeter>()->SetProgress(12, 12);
        sheet->FindDescendant("Steps")->GetComponent<SteppedMeter>()->SetValue(0.6F);
        sheet->FindDescendant("Timer")->GetComponentInChildren<TimerView>()->StartTimer(
            TimeSpan::FromSeconds(272), "Ends in");
        sheet->FindDescendant("Rating")->GetComponent<RatingStars>()->SetRatingCount(3.5F, 128);
        sheet->FindDescendant("Graph")->GetComponent<DynamicGraph>()->Generate({12, -4, 8, 0, 15, -9, 6, 10});
    }

    static void FillIn(const Ref<SceneObject>& sheet) {
        const auto slider = sheet->GetComponentInChildren<SliderPresenter>();
        slider->SetText(0, StringAndParams::Raw("Copies owned"));
        slider->SetRange(0, 20, true);
        slider->SetValue(6);
        // The mark is set apart from the value, so both can be told apart in the picture: 6 of 20
        // lies at 30% of the range, 15 at 75%.
        slider->SetMark(15);
        slider->SetMarkVisible(true);
        sheet->GetComponentInChildren<ToggleButtonPresenter>()->SetText(
            0, StringAndParams::Raw("Duplicates only"));
    }

    /// The window is one page wide, so the sheet is slid past it. One control on each page is held down.
    QImage Photograph(const Ref<SceneObject>& sheet) {
        const QSize page = Grab().size();
        QImage picture(page.width() * PageCount, page.height(), QImage::Format_RGB32);
        QPainter painter(&picture);
        for (int index = 0; index < PageCount; ++index) {
            // The sheet is PageCount pages wide, so page 2 of a sheet 5000 wide moves it to x =
            // -2000. The slide comes before the press, because the control's centre must lie
            // inside the window by then.
            sheet->Item()->setX(-index * sheet->Item()->width() / PageCount);
            hands.Press(Hands::CentreOf(sheet->Child(index)->FindDescendant("Held")));
            // Gives the pressed look time to show. The release has to wait until after the grab,
            // and comes before the next slide so that no press carries over to another page.
            StepTime(0.2s);
            painter.drawImage(index * page.width(), 0, Grab());
            hands.Release();
        }
        return picture;
    }
};

TEST_P(LookTest, DrawsEveryControlReadably) {
    for (const char* ground : {"background", "surface", "raised"}) {
        for (const char* ink :
             {"text", "textSecondary", "textMuted", "accent", "danger", "success", "epic"}) {
            EXPECT_GE(Contrast(ink, ground), ReadableContrast) << ink << " on " << ground;
        }
    }
    EXPECT_GE(Contrast("textOnAccent", "accent"), ReadableContrast);
    EXPECT_GE(Contrast("accentLight", "accentSoft"), ReadableContrast);

    // Declared before the sheet, so it exists while the sheet is built and is destroyed after the
    // sheet's handle.
    const SheetCounts counts;
    const auto sheet = Instantiate("import \"qrc:/tests/ui/design\"\nControlSheet {}");
    FillIn(sheet);
    StepFrames(2);
    FillInWidgets(sheet);
    // Long enough for the sparkles to show.
    StepTime(2s);

    // QImage::save makes no folders and would just return false without this one.
    QDir().mkpath(VEXLIN_BUILD_DIR "/screenshots");
    EXPECT_TRUE(
        Photograph(sheet).save(QString(VEXLIN_BUILD_DIR "/screenshots/design-%1.png").arg(GetParam())));
}

// The last argument names each test after its edition instead of a number. GoogleTest needs such
// names to be unique and made of letters, digits or underscores, which binds any edition added
// here.
INSTANTIATE_TEST_SUITE_P(Editions, LookTest,
                         testing::Values("Zezezuve", "Halcyra", "Zarora", "Soccer", "Vesk", "Brask", "Tavion",
                                         "Lumaro", "Quennel"),
                         [](const auto& edition) { return edition.param; });

} // namespace
} // namespace Vexlin::Testing
