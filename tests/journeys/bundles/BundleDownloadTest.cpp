/*
 * Starts the app with the download prompt forced, makes the first bundle request fail with a 503,
 * retries from the error message and checks that the bundle is mounted. The failure has to be
 * armed while the prompt still waits, because Continue is what sets the download going.
 */
#include "core/assets/ContentBundles.h"
#include "core/localization/I2Loc.h"
#include "tests/support/app/Journey.h"
#include "tests/support/app/TrackedEvents.h"

#include <gmock/gmock.h>

namespace Vexlin::Testing {
namespace {

using BundleDownload = Journey;

TEST_F(BundleDownload, AsksFirstThenRetriesAFailureAndMountsTheSignedBundle) {
    Launch({.settings = "[Addressables]\nBuildAddressables = true\nForceDownloadPrompt = true"});
    // section counts from zero and includes both ends, so 0 to 2 keeps the first three words of
    // the text.
    WaitFor(Locator::Containing(I2Loc::Get("Common/CONNECT_TO_WIFI", {""}).section(' ', 0, 2)));
    Screenshot("bundles/download-prompt");
    EXPECT_FALSE(Sees(Locator::Containing("0B")));

    // The catalogue is known by now, so the next file asked for under the folder is the bundle.
    sandbox.FailNext("assets://bundles/*", 503);
    ExpectProblem("FAILED Download of Addressable Assets");
    Tap(I2Loc::Get("Common/Continue"));
    WaitFor(Locator::Containing(I2Loc::Get("Common/DOWNLOAD_FAIL").section(' ', 0, 3)));
    Screenshot("bundles/download-failed");
    Tap(I2Loc::Get("Error/Try Again"));
    WaitUntilTrue("the bundle is mounted",
                  [] { return !ContentBundles::Instance()->KeysOf("boot").isEmpty(); });

    // ElementsAre compares the whole list in order, so other events are filtered out first. The
    // failed attempt and the retried one each log a begin.
    QStringList downloads = TrackedEvents().Names().filter("addressables.download_");
    EXPECT_THAT(downloads, testing::ElementsAre("addressables.download_begin", "addressables.download_failed",
                                                "addressables.download_retry", "addressables.download_begin",
                                                "addressables.download_complete"));
    EXPECT_TRUE(
        ContentBundles::Instance()->Locate("BundleSampleTemplate").toString().startsWith("qrc:/bundles/"));
}

} // namespace
} // namespace Vexlin::Testing
