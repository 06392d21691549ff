#pragma once

#include "engine/records/Record.h"

#include <memory>

namespace Vexlin::Announcements {

enum class AnnouncementType : qint32 { RateAndReview = 0, EmailOptIn = 1, Poll = 2 };

struct RateAndReviewPageData {
    RECORD(RateAndReviewPageData);
    FIELD(QString, PageTitle, "title");
    FIELD(QString, PageBody, "body");
    FIELD(QString, PositiveText, "positive_text");
    FIELD(QString, NegativeText, "negative_text");
};

struct PollOptionData {
    RECORD(PollOptionData);
    FIELD(QString, Text, "text");
    FIELD(QString, InternalTag, "internal_tag");
    /// The analytics event sent when the option is picked.
    FIELD(QString, SwrveKey, "swrve_key");
};

struct PollPageData {
    RECORD(PollPageData);
    FIELD(QString, PollInternalTag, "poll_internal_tag");
    FIELD(QString, Title, "title");
    FIELD(QString, Body, "body");
    /// The label of the page's review button.
    FIELD(QString, ReviewText, "review_text");
    FIELD(QList<PollOptionData>, PollOptionData, "button_data");
};

struct RateAndReviewData {
    RECORD(RateAndReviewData);
    FIELD(RateAndReviewPageData, FrontPageData, "frontPageData");
    FIELD(RateAndReviewPageData, LoveItData, "loveItPageData");
    FIELD(PollPageData, PollPageData, "pollPageData");
};

using EmailOptInPageData = RateAndReviewPageData;

struct EmailOptInData {
    RECORD(EmailOptInData);
    FIELD(EmailOptInPageData, FrontPageData, "frontPageData");
};

/// An announcement as a server would send it.
struct AnnouncementData {
    RECORD(AnnouncementData);
    FIELD(QString, id, "id");
    FIELD(QString, AnnouncementType, "announcement_type");
    FIELD(RateAndReviewData, RateAndReviewData, "rate_and_review_data");
};

/// One announcement: its kind and its id, under which its page and its dismissal are stored.
class AnnouncementModel {
public:
    AnnouncementModel(AnnouncementType type, QString id) : type(type), id(std::move(id)) {}
    virtual ~AnnouncementModel() = default;

    AnnouncementType GetAnnouncementType() const { return type; }
    const QString& Id() const { return id; }

private:
    AnnouncementType type;
    QString id;
};

using AnnouncementModelPtr = std::shared_ptr<AnnouncementModel>;

/// The rate-the-app prompt: a question, a request for a review, and a poll.
class RateAndReviewModel : public AnnouncementModel {
public:
    RateAndReviewModel(RateAndReviewData data, AnnouncementType type, QString id)
        : AnnouncementModel(type, std::move(id)), data(std::move(data)) {}

    const RateAndReviewPageData& GetFrontPage() const { return data.FrontPageData; }
    const RateAndReviewPageData& GetLoveItPage() const { return data.LoveItData; }
    const PollPageData& GetFeedbackData() const { return data.PollPageData; }

private:
    RateAndReviewData data;
};

/// Whether the user wants e-mails.
class EmailOptInModel : public AnnouncementModel {
public:
    EmailOptInModel(EmailOptInData data, AnnouncementType type, QString id)
        : AnnouncementModel(type, std::move(id)), data(std::move(data)) {}

    const EmailOptInPageData& GetFrontPage() const { return data.FrontPageData; }

private:
    EmailOptInData data;
};

} // namespace Vexlin::Announcements
