#pragma once

#include <QString>

namespace Vexlin::Home::AnnouncementActions {

// What home's announcement prompts do with an answer, in the spotlight and in the older module alike.

/// Opens the store's page for rating the app, and says so.
void RateApp();
/// Tells of the feedback, and of the option chosen under its own event name.
void SendFeedback(const QString& key);
void Dismissed();
/// An answer on a page of an announcement: "<id>.page_<page>.positive" or ".negative".
void Answered(const QString& id, int page, bool positive);
/// The announcement is not offered again.
void MarkDismissed(const QString& id);

} // namespace Vexlin::Home::AnnouncementActions

namespace Vexlin::Home {

/// The answers of home's announcement prompts, for the section that shows them: the spotlight or the older
/// module. Each says how an answered prompt goes.
class AnnouncementAnswers {
public:
    virtual void RemoveAnnouncement(const QString& id) = 0;
    void OnRateAndReview(const QString& id);
    void OnSendFeedback(const QString& id, const QString& key);
    void OnDismiss(const QString& id);
    void OnPositiveAction(const QString& id, int page);
    void OnNegativeAction(const QString& id, int page);

protected:
    ~AnnouncementAnswers() = default;
};

} // namespace Vexlin::Home
