/*
 * Carries out a user's answer to an announcement prompt on home. The free functions open the
 * rating address, send analytics events or save a dismissal, and hold no state of their own. The
 * AnnouncementAnswers handlers combine them: rating, feedback and dismissal act first and then
 * call RemoveAnnouncement, which the showing section supplies, while the positive and negative
 * answers are only reported and leave the prompt in place.
 */
#include "features/home/presentation/announcements/AnnouncementActions.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/logging/VELog.h"
#include "features/announcements/business/AnnouncementManager.h"
#include "platform/device/Device.h"

#include <QUrl>

namespace Vexlin::Home::AnnouncementActions {

void RateApp() {
    // The address is a remote setting: only a secure web address goes to the system's opener.
    const QString address = ConfigManager::Get(ConfigSection::Store, "RateAppUrl", QString());
    const QUrl url(address, QUrl::StrictMode);
    // A missing setting gives an empty string, which QUrl counts as invalid, so that case ends in
    // the warning too. QUrl keeps the scheme in lower case, so one comparison also covers an
    // address written with HTTPS.
    if (url.isValid() && url.scheme() == "https" && !url.host().isEmpty()) {
        Device::OpenUrl(address);
    } else {
        VELog::LogWarning("The rate-the-app address is not a secure web address: " + address);
    }
    AnalyticsManager::TrackEvent("Announcements.RatedApp");
}

void SendFeedback(const QString& key) {
    AnalyticsManager::TrackEvent("Announcements.FeedbackReceived");
    AnalyticsManager::TrackEvent(key);
}

void Dismissed() {
    AnalyticsManager::TrackEvent("Announcements.Dismissed");
}

void Answered(const QString& id, int page, bool positive) {
    AnalyticsManager::TrackEvent(id + ".page_" + QString::number(page) +
                                 (positive ? ".positive" : ".negative"));
}

void MarkDismissed(const QString& id) {
    // Without a manager nothing is saved.
    if (const auto manager = Announcements::AnnouncementManager::Instance()) {
        manager->SaveAnnouncementDismissed(id, true);
    }
}

} // namespace Vexlin::Home::AnnouncementActions

namespace Vexlin::Home {

void AnnouncementAnswers::OnRateAndReview(const QString& id) {
    AnnouncementActions::RateApp();
    // Comes last because the removal may rebuild the section, and with it the card that raised
    // this answer.
    RemoveAnnouncement(id);
}

void AnnouncementAnswers::OnSendFeedback(const QString& id, const QString& key) {
    AnnouncementActions::SendFeedback(key);
    RemoveAnnouncement(id);
}

void AnnouncementAnswers::OnDismiss(const QString& id) {
    AnnouncementActions::Dismissed();
    RemoveAnnouncement(id);
}

void AnnouncementAnswers::OnPositiveAction(const QString& id, int page) {
    AnnouncementActions::Answered(id, page, true);
}

void AnnouncementAnswers::OnNegativeAction(const QString& id, int page) {
    AnnouncementActions::Answered(id, page, false);
}

} // namespace Vexlin::Home
