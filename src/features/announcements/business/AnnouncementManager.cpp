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
    const char* term;
    const char* tag;
};

/// The last option names the edition's own workshop.
Option EditionOption() {
    switch (GameConfig::App()) {
    case GameConfig::AppName::Lumaro:
        return {"Announcements/POLL_WORKSHOP", "workshop"};
    case GameConfig::AppName::Halcyra:
        return {"Announcements/POLL_WORKBENCH", "workbench"};
    case GameConfig::AppName::Zezezuve:
        return {"Announcements/POLL_CRAFTING", "fusion"};
    default:
        return {"Announcements/POLL_FUSION", "fusion"};
    }
}

RateAndReviewPageData Page(const QString& body, const QString& positive, const QString& negative) {
    RateAndReviewPageData page;
    page.PageTitle = "";
    page.PageBody = I2Loc::Get(body);
    page.PositiveText = I2Loc::Get(positive);
    page.NegativeText = I2Loc::Get(negative);
    return page;
}

AnnouncementModelPtr RateAndReview() {
    RateAndReviewData data;
    data.FrontPageData =
        Page("Announcements/RATE_BODY", "Announcements/RATE_LOVE_IT", "Announcements/RATE_NOT_REALLY");
    data.LoveItData =
        Page("Announcements/REVIEW_BODY", "Announcements/REVIEW_SURE", "Announcements/REVIEW_NOT_NOW");
    PollPageData& poll = data.PollPageData;
    poll.PollInternalTag = PollTag;
    poll.Title = "";
    poll.Body = I2Loc::Get("Announcements/POLL_BODY");
    poll.ReviewText = I2Loc::Get("Announcements/POLL_REVIEW");
    const Option edition = EditionOption();
    const Option options[] = {{"Announcements/POLL_NAVIGATION", "navigation"},
                              {"Announcements/POLL_CONTENT_AND_ODDS", "content_and_odds"},
                              {"Announcements/POLL_COLLECTION", "sets_collection"},
                              {"Announcements/POLL_SOCIAL", "social"},
                              {"Announcements/POLL_AWARDS", "awards"},
                              {"Announcements/POLL_TRADING", "trading"},
                              {"Announcements/POLL_TRANSLATION", "localization"},
                              edition};
    for (const Option& option : options) {
        PollOptionData entry;
        entry.Text = I2Loc::Get(option.term);
        entry.InternalTag = option.tag;
        entry.SwrveKey = QString(PollTag) + '.' + option.tag;
        poll.PollOptionData.append(entry);
    }
    return std::make_shared<RateAndReviewModel>(data, AnnouncementType::RateAndReview,
                                                AnnouncementManager::RATE_AND_REVIEW_ID);
}

AnnouncementModelPtr EmailOptIn() {
    EmailOptInData data;
    data.FrontPageData = Page("Common/EMAIL_OPT_IN_TEXT", "Common/Yes", "Common/No");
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
