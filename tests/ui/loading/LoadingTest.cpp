/*
 * Checks how a loading bar eases and words its progress, and how a loading area swaps its content
 * for a placeholder. Each test builds a small scene from text, changes a value and steps time or
 * frames before reading the label or the visibility of the items. Reading the label without a step
 * shows that a change was applied at once.
 */
#include "engine/controls/Image.h"
#include "engine/objects/Scenes.h"
#include "engine/typography/TextItem.h"
#include "tests/support/engine/ToolkitTest.h"
#include "ui/loading/LoadingBar.h"
#include "ui/loading/LoadingScreenController.h"

namespace Vexlin::Testing {
namespace {

constexpr qint64 TenMegabytes = 10 * 1024 * 1024;

struct Loading : ToolkitTest {
    /// A bar with the settings given, such as `suffix: ""`.
    Ref<LoadingBar> ShowBar(const QString& settings = {}) {
        // The settings are spliced into the bar's own braces, so they must be valid properties
        // there, parted by semicolons.
        Show(R"(Item { objectName: "Holder"; width: 600; height: 200
                 LoadingBar { fill: meter.fill; percent: number; )" +
             settings + R"( }
                 ProgressBar { id: meter; width: 600; implicitHeight: 14 }
                 Label { id: number; objectName: "Number"; y: 40 } })");
        return Named("Holder")->GetComponent<LoadingBar>();
    }

    // Inactive items are included so that the number can still be read after the holder has been
    // switched off.
    QString Shown() const {
        return Named("Number")->GetComponentInChildren<TextItem>(Inactive::Include)->PlainText();
    }
};

TEST_F(Loading, TheBarEasesToItsValueAndWritesItOut) {
    const Ref<LoadingBar> bar = ShowBar();
    bar->SetPercent(0.42F);
    StepTime(0.25s);
    // The percent sign is cut off before the conversion, since toInt gives 0 for text that is not
    // wholly a number.
    const int halfway = Shown().chopped(1).toInt();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 42);
    StepTime(0.5s);
    EXPECT_EQ(Shown(), "42%");
    EXPECT_FLOAT_EQ(bar->GetPercent(), 0.42F);

    struct Case {
        float fraction;
        qint64 totalBytes;
        QString text;
    };
    // Half of 10MB is written as 5MB. Fractions outside 0 to 1 are held to the ends, so 1.2 reads
    // 100% and -0.1 reads 0%, and a total of 0 leaves the byte text out.
    for (const Case& test :
         {Case{0.5F, TenMegabytes, "50% (5MB / 10MB)"}, Case{1.2F, 0, "100%"}, Case{-0.1F, 0, "0%"}}) {
        bar->SetDownloadPercent(test.fraction, test.totalBytes);
        StepTime(1s);
        EXPECT_EQ(Shown(), test.text);
    }

    ShowBar(R"(suffix: "")")->SetDownloadPercent(0.5F, TenMegabytes);
    StepTime(1s);
    EXPECT_EQ(Shown(), "5MB / 10MB");
}

TEST_F(Loading, ALimitedBarShowsARisingValueAtItsRateAndAFallingOneAtOnce) {
    const Ref<LoadingBar> bar = ShowBar("updatesPerSec: 2; lerpDuration: 1");
    bar->SetPercent(0.8F);
    QStringList seen;
    for (int frame = 0; frame < 90; ++frame) {
        StepFrames();
        // Only changes of the text are kept, so the list's length tells how often the bar wrote
        // rather than how many frames ran.
        if (seen.isEmpty() || seen.last() != Shown()) {
            seen.append(Shown());
        }
    }
    // Twice a second over the easing's second, then its end.
    EXPECT_LE(seen.size(), 4) << seen.join(' ').toStdString();
    EXPECT_EQ(seen.last(), "80%");

    bar->SetPercent(0.2F);
    // No frame is stepped between setting and reading, so a falling value has to be written within
    // the call itself.
    EXPECT_EQ(Shown(), "20%");

    // A bar that is not on screen has nothing to ease.
    Named("Holder")->SetActive(false);
    bar->SetPercent(0.7F);
    EXPECT_EQ(Shown(), "70%");
}

TEST_F(Loading, AnAreaThatLoadsHidesItsContentAndBringsItAllBack) {
    ASSERT_TRUE(Await(Scenes::LoadAsync("Loading")->Finished()));
    Show(R"(Item { objectName: "Area"; width: 600; height: 400
             LoadingScreenController { gameObjectsToHide: [content, note]; gameObjectsToShow: [skeleton] }
             Item { id: content; objectName: "Content" }
             Item { id: note; objectName: "Note"; visible: false }
             Item { id: skeleton; objectName: "Skeleton" } })");
    const Ref<LoadingScreenController> area = Named("Area")->GetComponent<LoadingScreenController>();
    EXPECT_FALSE(Named("Skeleton")->IsActive());

    area->ShowDefault(true);
    EXPECT_TRUE(area->IsLoading());
    EXPECT_FALSE(Named("Content")->IsActive());
    EXPECT_TRUE(Named("Skeleton")->IsActive());
    area->Hide();
    EXPECT_FALSE(area->IsLoading());
    EXPECT_TRUE(Named("Content")->IsActive());
    EXPECT_FALSE(Named("Skeleton")->IsActive());
    // Brought back, though it was hidden before the area loaded.
    EXPECT_TRUE(Named("Note")->IsActive());

    // With false the content stays visible while the area loads, whereas the call with true above
    // hid it.
    area->Show(false);
    EXPECT_TRUE(Named("Content")->IsActive());
    area->Hide();
    EXPECT_FALSE(Named("Skeleton")->IsActive());
}

} // namespace
} // namespace Vexlin::Testing
