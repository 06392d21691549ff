#include "features/announcements/business/AnnouncementManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "features/announcements/business/AnnouncementTracker.h"
#include "features/profile/business/ProfileManager.h"

namespace Vexlin::Announcements {
namespace {

constexpr auto PollTag = "poll1_992019";

struct Option {
    const char* text;
    const char* tag;
};

/// The last option names the edition's own workshop.
Option EditionOption() {
    switch (GameConfig::App()) {
    case GameConfig::AppName::Lumaro:
        return {"WORKSHOP", "workshop"};
    case GameConfig::AppName::Halcyra:
        return {"WORKBENCH", "workbench"};
    case GameConfig::AppName::Zezezuve:
        return {"CRAFTING", "fusion"};
    default:
        return {"FUSION", "fusion"};
    }
}

RateAndReviewPageData Page(const QString& body, const QString& positive, const QString& negative) {
    RateAndReviewPageData page;
    page.PageTitle = "";
    page.PageBody = body;
    page.PositiveText = positive;
    page.NegativeText = negative;
    return page;
}

AnnouncementModelPtr RateAndReview() {
    RateAndReviewData data;
    data.FrontPageData = Page("Are you enjoying the latest update?", "LOVE IT!", "NOT REALLY");
    data.LoveItData =
        Page("Thanks for the feedback! Would you like to review the app?", "SURE!", "NOT RIGHT NOW");
    PollPageData& poll = data.PollPageData;
    poll.PollInternalTag = PollTag;
    poll.Title = "";
    poll.Body = "Which of the following could use the most improvement?";
    poll.ReviewText = "LEAVE A REVIEW";
    const Option edition = EditionOption();
    const Option options[] = {{"NAVIGATION", "navigation"},
                              {"CONTENT/ODDS", "content_and_odds"},
                              {"COLLECTION", "sets_collection"},
                              {"SOCIAL", "social"},
                              {"AWARDS", "awards"},
                              {"TRADING", "trading"},
                              {"TRANSLATION", "localization"},
                              edition};
    for (const Option& option : options) {
        PollOptionData entry;
        entry.Text = option.text;
        entry.InternalTag = option.tag;
        entry.SwrveKey = QString(PollTag) + '.' + option.tag;
        poll.PollOptionData.append(entry);
    }
    return std::make_shared<RateAndReviewModel>(data, AnnouncementType::RateAndReview,
                                                AnnouncementManager::RATE_AND_REVIEW_ID);
}

AnnouncementModelPtr EmailOptIn() {
    EmailOptInData data;
    data.FrontPageData =
        Page(I2Loc::Get("Common/EMAIL_OPT_IN_TEXT"), I2Loc::Get("Common/Yes"), I2Loc::Get("Common/No"));
    return std::make_shared<EmailOptInModel>(data, AnnouncementType::EmailOptIn,
                                             AnnouncementManager::EMAIL_OPT_IN_ID);
}

} // namespace

QList<AnnouncementModelPtr> AnnouncementService::FetchAnnouncements() {
    QList<AnnouncementModelPtr> announcements{RateAndReview()};
    const auto profile = Profile::ProfileManager::CurrentProfile();
    if (profile && !profile->IsGuest() && profile->Verified() && !profile->EmailOptIn()) {
        announcements.append(EmailOptIn());
    }
    return announcements;
}

Task<bool> AnnouncementManager::StartupAsync() {
    AnnouncementTracker::Instance()->Init();
    return Task<bool>::Completed(true);
}

QList<AnnouncementModelPtr> AnnouncementManager::GetAnnouncements() const {
    if (!ConfigManager::Get(ConfigSection::UI, "Announcements", false)) {
        return {};
    }
    QList<AnnouncementModelPtr> shown;
    for (const AnnouncementModelPtr& announcement : AnnouncementService::FetchAnnouncements()) {
        if (!GetAnnouncementDismissed(announcement->Id())) {
            shown.append(announcement);
        }
    }
    return shown;
}

void AnnouncementManager::SaveAnnouncementState(const QString& id, int page) {
    AnnouncementTracker::Instance()->SaveState(id, page);
}

int AnnouncementManager::GetAnnouncementState(const QString& id) const {
    return AnnouncementTracker::Instance()->GetState(id);
}

void AnnouncementManager::SaveAnnouncementDismissed(const QString& id, bool isDismissed) {
    AnnouncementTracker::Instance()->SaveVisibleState(id, isDismissed);
}

bool AnnouncementManager::GetAnnouncementDismissed(const QString& id) const {
    return AnnouncementTracker::Instance()->GetVisibleState(id);
}

} // namespace Vexlin::Announcements
