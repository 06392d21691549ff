/*
 * Checks which announcements AnnouncementManager offers and how page positions and dismissals
 * survive as JSON text in AppSettings. The fixture switches announcements on, and StartWith stores
 * text in the settings before startup so that the manager reads it back. The offered list depends
 * on that switch, on the dismissals and on the loaded profile, so tests about users sign in and
 * fetch first. The last tests look at the content of the rating prompt and its poll.
 */
#include "features/announcements/business/AnnouncementManager.h"
#include "core/localization/StringTables.h"
#include "core/prefs/AppSettings.h"
#include "features/announcements/business/AnnouncementTracker.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Announcements;

class AnnouncementManagerTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        // The switch is added to the sandbox settings and not given alone, so that the server
        // stays configured as well.
        UseSettings(SandboxSettings() + "\n[UI]\nAnnouncements = true\n");
    }

    QStringList Ids() {
        QStringList ids;
        for (const AnnouncementModelPtr& announcement : manager->GetAnnouncements()) {
            ids.append(announcement->Id());
        }
        return ids;
    }

    // Both arguments are JSON objects keyed by announcement id, holding a page number in the first
    // and a dismissed flag in the second. They must be stored before StartupAsync, which loads
    // them.
    void StartWith(const QString& pages, const QString& dismissed) {
        AppSettings::announcementSaveStates.SetValue(pages);
        AppSettings::announcementVisibleStates.SetValue(dismissed);
        Await(manager->StartupAsync());
    }

    SingletonRef<Profile::ProfileManager> profiles = Profile::ProfileManager::Create();
    SingletonRef<AnnouncementManager> manager = AnnouncementManager::Create();
};

TEST_F(AnnouncementManagerTest, TheSwitchAndDismissalsDecideWhatIsOffered) {
    SignInAsGuest();
    Await(profiles->FetchBundleCurrentProfile());
    StartWith({}, {});
    EXPECT_EQ(Ids(), QStringList{"ANNOUNCEMENT.20.8.0"});

    manager->SaveAnnouncementDismissed("ANNOUNCEMENT.20.8.0", true);
    EXPECT_TRUE(Ids().isEmpty());
    // A dismissal is written to the settings at once, without a separate save.
    EXPECT_EQ(AppSettings::announcementVisibleStates.Value(), R"({"ANNOUNCEMENT.20.8.0":true})");
    manager->SaveAnnouncementDismissed("ANNOUNCEMENT.20.8.0", false);
    EXPECT_EQ(Ids().size(), 1);

    // Nothing is restarted in between, so the switch has to be looked up whenever the list is
    // requested.
    UseSettings(SandboxSettings() + "\n[UI]\nAnnouncements = false\n");
    EXPECT_TRUE(Ids().isEmpty());
}

TEST_F(AnnouncementManagerTest, OnlyAVerifiedUserWhoNeverChoseIsAskedAboutEmail) {
    SignInAs("DemoCollector");
    // Verified before the profile is fetched, so that the fetched copy already says so.
    sandbox.VerifyEmail();
    Await(profiles->FetchBundleCurrentProfile());
    StartWith({}, {});
    const bool asked = Ids().contains("ANNOUNCEMENT.20.8.0.EmailOptIn");
    // The expectation follows the user's own profile: with no stored choice the question is
    // offered, while a stored yes or no both suppress it.
    EXPECT_EQ(asked, !Profile::ProfileManager::CurrentProfile()->EmailOptIn().has_value());
}

TEST_F(AnnouncementManagerTest, PagesAreKeptPerIdAndBadStoredTextStartsEmpty) {
    StartWith(R"({"ANNOUNCEMENT.20.8.0":2})", "not json");
    EXPECT_EQ(manager->GetAnnouncementState("ANNOUNCEMENT.20.8.0"), 2);
    // An id without an entry starts at page 0.
    EXPECT_EQ(manager->GetAnnouncementState("never"), 0);
    EXPECT_FALSE(manager->GetAnnouncementDismissed("ANNOUNCEMENT.20.8.0"));
    manager->SaveAnnouncementState("ANNOUNCEMENT.20.8.0", 1);
    // The new page replaces the loaded 2 under the same id and adds no second entry.
    EXPECT_EQ(AppSettings::announcementSaveStates.Value(), R"({"ANNOUNCEMENT.20.8.0":1})");

    const auto prompt =
        std::dynamic_pointer_cast<RateAndReviewModel>(AnnouncementService::FetchAnnouncements()[0]);
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->GetFrontPage().PageBody, "Are you enjoying the latest update?");
    const PollPageData& poll = prompt->GetFeedbackData();
    // Asserted and not just expected, because the lines below index up to 7.
    ASSERT_EQ(poll.PollOptionData.size(), 8);
    EXPECT_EQ(poll.PollOptionData[0].SwrveKey, "poll1_992019.navigation");
    // The test edition is Zezezuve.
    EXPECT_EQ(poll.PollOptionData[7].Text, "CRAFTING");
    // The key says fusion where the text says CRAFTING, so it cannot be derived from the label.
    EXPECT_EQ(poll.PollOptionData[7].SwrveKey, "poll1_992019.fusion");
}

TEST_F(AnnouncementManagerTest, ThePromptAndItsPollReadTheSameInEveryLanguage) {
    StringTables::Instance()->SetCurrentLanguage("German");
    const auto prompt =
        std::dynamic_pointer_cast<RateAndReviewModel>(AnnouncementService::FetchAnnouncements()[0]);
    // Restored before the first assertion, since a failed ASSERT leaves the test early and would
    // keep German on for later tests.
    StringTables::Instance()->SetCurrentLanguage("English");
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->GetFrontPage().PageBody, "Are you enjoying the latest update?");
    EXPECT_EQ(prompt->GetFrontPage().PositiveText, "LOVE IT!");
    EXPECT_EQ(prompt->GetLoveItPage().NegativeText, "NOT RIGHT NOW");
    const PollPageData& poll = prompt->GetFeedbackData();
    EXPECT_EQ(poll.ReviewText, "LEAVE A REVIEW");
    ASSERT_EQ(poll.PollOptionData.size(), 8);
    EXPECT_EQ(poll.PollOptionData[1].Text, "CONTENT/ODDS");
    EXPECT_EQ(poll.PollOptionData[7].Text, "CRAFTING");
}

} // namespace
} // namespace Vexlin::Testing
