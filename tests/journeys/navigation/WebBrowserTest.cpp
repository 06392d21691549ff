#include "core/config/ConfigManager.h"
#include "platform/device/Device.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/BackButtonManager.h"
#include "ui/navigation/web/WebBrowserView.h"

namespace Vexlin {
namespace {

struct Browser : Testing::Journey {
    Browser() {
        ShowScene("WebView");
        SceneObject::Create("Back")->AddComponent<BackButtonManager>();
    }

    /// The web engine works in processes of its own, in real time.
    void WaitForPage(const QString& address, int times = 1) {
        const bool loaded = StepUntilInRealTime([&] { return Loads(address) >= times; }, 120s, 10ms);
        ASSERT_TRUE(loaded) << qPrintable(address);
        StepFrames(5);
    }

    int Loads(const QString& address) const { return int(LogLines().count("CallOnLoaded[" + address + "]")); }
};

TEST_F(Browser, OpensAPageBelowItsToolbarAndTheBackKeyWalksItsHistoryThenCloses) {
    WebBrowserView::Launch("https://www.vexlin.test/help");
    WaitFor("Close");
    WaitForPage("https://www.vexlin.test/help");
    Screenshot("navigation/browser-help");
    // A second page in the same view has the first behind it; the back key walks back, then closes.
    WebBrowserView::Instance()->LaunchURL("https://www.vexlin.test/help/faq");
    WaitForPage("https://www.vexlin.test/help/faq");
    PressBack();
    StepFrames(3);
    EXPECT_TRUE(Sees("Close"));
    PressBack();
    WaitUntilGone("Close");
    EXPECT_EQ(Requests("web://help").size(), 1);
}

TEST_F(Browser, TheExtrasShelfCopiesAndOpensTheLaunchedAddress) {
    WebBrowserView::Launch("https://www.vexlin.test/legal/terms");
    WaitForPage("https://www.vexlin.test/legal/terms");
    Tap("More");
    WaitFor("Copy link");
    EXPECT_FALSE(Sees("Share"));
    Screenshot("navigation/browser-extras");
    Tap("Copy link");
    EXPECT_EQ(Device::ClipboardText(), "https://www.vexlin.test/legal/terms");
    Tap("More");
    Tap("Open in browser");
    EXPECT_EQ(openedUrls, QStringList{"https://www.vexlin.test/legal/terms"});

    Tap("More");
    Tap("Refresh");
    WaitForPage("https://www.vexlin.test/legal/terms", 2);
    Tap("Close");
    WaitUntilGone("Close");
}

TEST_F(Browser, ThePagesThatTheSettingsNameAreServed) {
    for (const char* key : {"TermsOfServiceURL", "PrivacyPolicyURL", "GuidelinesURL", "ResetPasswordURL"}) {
        const QString address = ConfigManager::Get(ConfigSection::URLs, key, QString());
        ASSERT_TRUE(address.startsWith("https://www.vexlin.test/")) << key;
        const QString endpoint = "web://" + address.section('/', 3);
        WebBrowserView::Launch(address);
        const bool answered = StepUntilInRealTime(
            [&] {
                const auto requests = Requests(endpoint);
                return !requests.empty() && requests.back().status != 0;
            },
            120s, 10ms);
        ASSERT_TRUE(answered) << key;
        EXPECT_EQ(Requests(endpoint).back().status, 200) << key << " names " << qPrintable(address);
        Tap("Close");
        WaitUntilGone("Close");
    }
}

TEST_F(Browser, LoadsNothingForPlainWebAddressesOrOutsidePaths) {
    WebBrowserView::Launch("http://www.vexlin.test/help");
    WaitFor("Close");
    EXPECT_TRUE(LogLines().contains("Unsupported URL=http://www.vexlin.test/help - Link will not work"));
    Tap("Close");
    for (const char* outside : {"../../etc/passwd", "Https:/../../x.html", "pages/x.html"}) {
        WebBrowserView::Launch(outside);
    }
    WebBrowserView::Launch("");
    StepFrames(3);
    EXPECT_TRUE(Requests("web://help").empty());
    EXPECT_TRUE(LogLines().contains("Unsupported URL=../../etc/passwd - Link will not work"));
    EXPECT_TRUE(LogLines().contains("Unsupported URL=pages/x.html - Link will not work"));
}

} // namespace
} // namespace Vexlin
