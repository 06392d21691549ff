#include "core/config/ConfigManager.h"
#include "platform/device/Device.h"
#include "platform/sharing/LocalShareSheet.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/BackButtonManager.h"
#include "ui/navigation/web/WebBrowserView.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>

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

    /// Plays a gesture on the page, and lets the web engine catch up; true if the gesture started the
    /// desktop's drag and drop. Its loop would wait for a release that has come already, so after a while
    /// this sends one, as a person's next click would end it.
    bool StartsADragAndDrop(const std::function<void()>& gesture) {
        bool stuck = false;
        bool ended = false;
        QElapsedTimer clock;
        clock.start();
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (ended || clock.elapsed() < 15000) {
                return;
            }
            stuck = true;
            watch.stop();
            const QPointF place(10, 10);
            QMouseEvent release(QEvent::MouseButtonRelease, place, place, place, Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QCoreApplication::sendEvent(Engine::Window(), &release);
        });
        watch.start(250);
        gesture();
        (void)StepUntilInRealTime([] { return false; }, 3s, 10ms);
        ended = true;
        return stuck;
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

// Flings and drags from a link and over text, as a restless user plays them: on a desktop, one of them starts
// a drag and drop (of the link or of the text that an earlier gesture selected), which a phone's web view has
// not.
TEST_F(Browser, NoGestureOnAPageStartsADragAndDrop) {
    WebBrowserView::Launch("https://www.vexlin.test/help");
    WaitForPage("https://www.vexlin.test/help");
    const Vector2 link{530, 773};
    EXPECT_FALSE(StartsADragAndDrop([&] { hands.Fling(link, {900, 1600}, 8); })) << "a fling from a link";
    EXPECT_FALSE(StartsADragAndDrop([&] { hands.Drag(link, {900, 1600}, 12); })) << "a drag from a link";
    EXPECT_FALSE(StartsADragAndDrop([&] { hands.Fling({60, 520}, {1000, 600}, 8); })) << "a fling over text";
    EXPECT_FALSE(StartsADragAndDrop([&] { hands.Drag({300, 566}, {500, 1500}, 12); }))
        << "a drag of the text";
}

TEST_F(Browser, TheExtrasShelfCopiesAndOpensTheLaunchedAddress) {
    WebBrowserView::Launch("https://www.vexlin.test/legal/terms");
    WaitForPage("https://www.vexlin.test/legal/terms");
    Tap("More");
    WaitFor("Copy link");
    Screenshot("navigation/browser-extras");
    // The page's address goes to the device's share sheet.
    std::optional<ShareRequest> shared;
    LocalShareSheet::Instance().Show = [&](const ShareRequest& request) { shared = request; };
    Tap("Share");
    ASSERT_TRUE(shared.has_value());
    EXPECT_EQ(shared->text, "https://www.vexlin.test/legal/terms");
    LocalShareSheet::Instance().Decline();
    LocalShareSheet::Instance().Show = {};
    Tap("More");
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
