/*
 * Opens bottom sheets in a running app and checks what they show, which buttons they enable and
 * what they send. Most tests start with OpenFactory, which replaces two PopupPorts callbacks: one
 * loads the requested scene and builds the sheet from the blocks it is given, the other counts
 * closes. The fixture keeps the loaded sheet, the titles and the close count, so a test can ask
 * the factory for a sheet, tap through it and then read these. One test launches the whole app
 * instead and leaves the ports as the app has them.
 */
#include "core/config/SceneNames.h"
#include "core/localization/I2Loc.h"
#include "engine/objects/Scenes.h"
#include "features/ads/business/AdUnitsProvider.h"
#include "features/bottomsheet/presentation/BottomSheetFactory.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/support/app/Journey.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupPorts.h"
#include "ui/popups/sheets/BottomSheetBuilder.h"

namespace Vexlin::Testing {
namespace {

/// The sheets' scene, shown by hand in the place of the scene popup that navigation opens.
class BottomSheetsTest : public Journey {
protected:
    // ShowSheetsByHand comes last because it asserts that the factory instance exists, which has
    // to be true once the launch and both scenes are done.
    void OpenFactory(const QString& settings = {}) {
        LaunchBare({.settings = settings});
        Show("Item { BackButtonManager {} }");
        ShowScene("Popup");
        ShowScene("BottomSheets");
        ShowSheetsByHand();
    }

    void ShowSheetsByHand() {
        factory = BottomSheetFactory::Instance();
        ASSERT_TRUE(factory);
        // The callback captures the fixture, so it must not outlive it; TearDown clears it.
        PopupPorts::ShowScenePopup = [this](const ScenePopupData& data, const QString& sceneName,
                                            const QString& url, const Value& blocks) {
            EXPECT_EQ(url, "BottomSheetFactory/Canvas/Scripts");
            titles << data.TitleText;
            // At most one sheet is loaded at a time. Were the old one left in place, a search by
            // term could still find its rows after the next sheet had opened.
            if (sheet) {
                Scenes::Unload(sheet);
            }
            sheet = Scenes::Load(sceneName);
            sheet->Find("Canvas/Scripts")->GetComponent<BottomSheetBuilder>()->Initialize(blocks);
            return Task<>::Completed();
        };
        // Closing is counted but unloads nothing, so tests on this path check closes rather than
        // wait for the sheet to disappear.
        PopupPorts::ClosePopup = [this] {
            ++closes;
            return Task<>::Completed();
        };
    }

    void TearDown() override {
        // The ports outlive the fixture while their lambdas point to it, so both are emptied
        // before the fixture goes away.
        PopupPorts::ShowScenePopup = nullptr;
        PopupPorts::ClosePopup = nullptr;
        Journey::TearDown();
    }

    // Takes the button's visible, localized label. The result of Find is used at once, so wait for
    // the sheet before calling this.
    bool Usable(const QString& name) { return Find<ButtonPresenter>(name)->IsInteractable(); }

    Ref<BottomSheetFactory> factory;
    Ref<Scene> sheet;
    QStringList titles;
    int closes = 0;
};

TEST_F(BottomSheetsTest, AReportNeedsAReasonCountsItsNotesAndIsSent) {
    OpenFactory();
    const QString profileId = SignInAs();
    auto profile = std::make_shared<Profile::ProfileViewModel>();
    profile->Id = profileId;
    factory->ShowReportUserOptions(profile);
    WaitFor(Locator::Term("ReportUser/SPAM"));
    EXPECT_FALSE(Usable(I2Loc::Get("Common/Confirm")));
    Tap(Locator::Term("ReportUser/SPAM"));
    EXPECT_TRUE(Usable(I2Loc::Get("Common/Confirm")));
    Screenshot("popups/sheet-report-reasons");
    // The first tap selects this reason and the second takes it back, so the request below must
    // carry one reason, "spam", and not two.
    Tap(Locator::Term("ReportUser/BULLYING"));
    Tap(Locator::Term("ReportUser/BULLYING"));
    Tap(Locator::Term("Common/Confirm"));

    WaitFor("Notes");
    Type("Notes", "0123456789");
    // Ten characters were typed and 246 is expected, which fits a counter of the characters left
    // out of 256: 256 - 10 = 246.
    EXPECT_TRUE(Sees(Locator::Containing("246")));
    Screenshot("popups/sheet-report-notes");
    PressEnter();
    Tap(Locator::Term("Common/Confirm"));
    WaitFor(Locator::Term("ReportUser/REPORT_RECEIVED"));
    Screenshot("popups/sheet-report-received");

    const auto reports = Requests("users://profiles/report");
    ASSERT_EQ(reports.size(), 1);
    const auto body = reports[0].Json().as_object();
    EXPECT_EQ(body.at("reasons").as_array().size(), 1);
    EXPECT_EQ(body.at("reasons").as_array()[0].as_string(), "spam");
    EXPECT_EQ(titles.last(), I2Loc::Get("ProfileMenu/REPORT_USER"));
}

TEST_F(BottomSheetsTest, TheStatusSheetSavesOnlyAChangedChoice) {
    OpenFactory();
    QList<int> chosen;
    factory->ShowOnlineStatusBottomSheet({Lifetime::Forever(), [&](int index) { chosen << index; }});
    WaitFor(Locator::Term("ProfileMenu/STATUS_APPEAR_AWAY"));
    // No row has been tapped yet, so there is nothing to save.
    EXPECT_FALSE(Usable(I2Loc::Get("Common/SAVE")));
    Tap(Locator::Term("ProfileMenu/STATUS_APPEAR_AWAY"));
    EXPECT_TRUE(Usable(I2Loc::Get("Common/SAVE")));
    Screenshot("popups/sheet-online-status");
    Tap(Locator::Term("Common/SAVE"));
    // Gives the save some frames to run before the close count is read.
    StepFrames();
    EXPECT_EQ(closes, 1);
}

TEST_F(BottomSheetsTest, AChangedStatusIsShownAtOnceAndSentToTheServer) {
    Launch();
    Tap("Skip");
    Tap(I2Loc::Get("FTUE/CONTINUE_AS_GUEST"));
    WaitFor(I2Loc::Get("Common/Guest"));
    // In the whole app the sheet opens in the scene popup's tray.
    factory = BottomSheetFactory::Instance();
    ASSERT_TRUE(factory);
    const auto current = Profile::ProfileManager::Instance()->Current();
    ASSERT_TRUE(current);
    // Copied before any tap, because current changes its preference as soon as the choice is
    // saved.
    const QString before = current->StatusPreference();

    factory->ShowOnlineStatusBottomSheet({Lifetime::Forever(), [](int) {}});
    WaitFor(Locator::Term("ProfileMenu/STATUS_APPEAR_AWAY"));
    StepTime(1s);
    Screenshot("popups/sheet-in-tray");
    EXPECT_FALSE(Usable(I2Loc::Get("Common/SAVE")));
    Tap(Locator::Term("ProfileMenu/STATUS_APPEAR_AWAY"));
    Tap(Locator::Term("ProfileMenu/STATUS_ONLINE"));
    // Going back to online is a change only if the member did not start there. With before equal
    // to "normal" the choice matches the starting one again and Save must be disabled; with
    // another starting value it must be enabled.
    EXPECT_EQ(Usable(I2Loc::Get("Common/SAVE")), before != "normal");
    Tap(Locator::Term("ProfileMenu/STATUS_APPEAR_AWAY"));
    Tap(Locator::Term("Common/SAVE"));
    // Read straight after the tap, before waiting for the request: the local profile must not wait
    // for the server.
    EXPECT_EQ(current->StatusPreference(), "away_always");
    WaitUntilTrue("the status is sent",
                  [this] { return !Requests("users://profiles/set_online_status").empty(); });
    const auto body = Requests("users://profiles/set_online_status").front().Json().as_object();
    EXPECT_EQ(body.at("online_status_preference").as_string(), "away_always");
    WaitUntilGone(Locator::Term("ProfileMenu/STATUS_APPEAR_AWAY"));
    StepFrames(5);
    // Read again after the request and the closing of the sheet, to catch a late answer that puts
    // the old status back.
    EXPECT_EQ(current->StatusPreference(), "away_always");
}

TEST_F(BottomSheetsTest, MoreOptionsLeavesOutTheRowsThatLeadNowhere) {
    // Covers three feature states: the row of an On feature and that of a TempOff feature stay,
    // while the row of an Off feature is left out.
    OpenFactory("[FeatureStates]\nInbox = On\nThreads = Off\nSettings = TempOff");
    // Without a screen that opens a member's own profile, its row leads nowhere.
    const auto openOwnProfile = std::exchange(PopupPorts::OpenOwnProfile, nullptr);
    factory->ShowMoreOptionsBottomSheetAsync();
    WaitFor(Locator::Term("NavMenu/MY_INBOX"));
    // Put back once the sheet is on screen. The rows were built while the port was null, so the
    // check for the profile row below still holds.
    PopupPorts::OpenOwnProfile = openOwnProfile;
    EXPECT_TRUE(Sees(Locator::Term("NavMenu/SETTINGS")));
    EXPECT_FALSE(Sees(Locator::Term("NavMenu/MY_THREADS")));
    EXPECT_FALSE(Sees(Locator::Term("NavMenu/MY_PROFILE")));
    Screenshot("popups/sheet-more-options");
}

TEST_F(BottomSheetsTest, TheOtherSheetsShowTheirWords) {
    OpenFactory("[FeatureStates]\nAds = On\nWatchToEarn = On\nPlayToEarn = Off\nCoins = On");
    auto profile = std::make_shared<Profile::ProfileViewModel>();
    // The tags are part of the name, and the question is expected to contain them unchanged.
    profile->SetUsername("<b>Ana</b>");
    factory->ShowUnblockUserConfirmation(profile);
    WaitFor(Locator::Containing("Unblock <b>Ana</b>?"));
    Screenshot("popups/sheet-unblock");

    // The score is grouped by thousands and rounded to two decimals, so 1234.565 becomes 1,234.57.
    factory->ShowCollectionScoreBottomSheet(1234.565, 87, "Top 5%");
    WaitFor(Locator::Containing("1,234.57 | Top 5%"));
    Screenshot("popups/sheet-collection-score");

    // A video network that has nothing to show at the moment.
    const auto network = std::exchange(Ads::AdUnitsProvider::VideoNetwork, nullptr);
    // Runs while VideoNetwork is null; the mock is then added as a provider by hand.
    Ads::AdUnitsProvider::Initialize();
    auto videos = std::make_shared<Ads::MockAdUnitsProvider>();
    // With no video available, tapping the row must lead to the sheet that says so.
    videos->p_IsRewardedVideoAvailable = false;
    Ads::AdUnitsProvider::AddProvider(Ads::AdUnitsProvider::Provider::IronSource, videos);
    factory->ShowEarnFreeCoinsBottomSheet(TimeSpan::FromHours(3));
    WaitFor(Locator::Term("Game/WATCH_TO_EARN"));
    Screenshot("popups/sheet-earn-coins");
    Tap(Locator::Term("Game/WATCH_TO_EARN"));
    WaitFor(Locator::Term("Store/NO_VIDEOS_TITLE"));
    // The provider list and the network are shared by the whole process, so both are put back for
    // the tests that follow.
    Ads::AdUnitsProvider::Reset();
    Ads::AdUnitsProvider::VideoNetwork = network;
}

} // namespace
} // namespace Vexlin::Testing
