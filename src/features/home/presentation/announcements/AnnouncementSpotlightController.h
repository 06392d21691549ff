#pragma once

#include "core/config/FeatureState.h"
#include "features/articles/data/ArticleModel.h"
#include "features/home/presentation/announcements/AnnouncementActions.h"
#include "features/home/presentation/announcements/AnnouncementSpotlightPages.h"
#include "features/home/presentation/spotlight/FeatureSpotlightItem.h"

namespace Vexlin::Home {

class FeatureSpotlightView;

struct AnnouncementSpotlightData : FeatureSpotlightData {
    Announcements::AnnouncementModelPtr Data;
    OwnedCallback<QString> OnDismiss;
    OwnedCallback<QString, int> OnPositiveAction;
    OwnedCallback<QString, int> OnNegativeAction;
};

struct RateAndReviewSpotlightData : AnnouncementSpotlightData {
    OwnedCallback<QString> OnRateAndReview;
    OwnedCallback<QString, QString> OnSendFeedback;
};

struct EmailOptInSpotlightData : AnnouncementSpotlightData {};

/// The card of one announcement: it keeps, under its id, the page the user has reached.
class AnnouncementSpotlightPanel : public Component {
    Q_OBJECT

public:
    using Component::Component;

    virtual void Init(const std::shared_ptr<const AnnouncementSpotlightData>& data);
    void SetToCurrentState();
    void SetState(int state);
    virtual void UpdateState(int state) {}

protected:
    QString id;
};

/// The rate-the-app prompt: a question, then a request for a review or a poll of what to improve.
class RateAndReviewSpotlightPanel : public AnnouncementSpotlightPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Page { Front = 0, LoveIt = 1, HateIt = 2 };

    using AnnouncementSpotlightPanel::AnnouncementSpotlightPanel;

    void Init(const std::shared_ptr<const AnnouncementSpotlightData>& data) override;
    void UpdateState(int state) override;

private:
    AUTHORED_REQUIRED(AnnouncementChoicePage, frontPage);
    AUTHORED_REQUIRED(AnnouncementChoicePage, loveItPage);
    AUTHORED_REQUIRED(PollSpotlightPage, hateItPage);
};

/// Whether the user would like e-mails; an answer is sent and the question goes.
class EmailOptInSpotlightPanel : public AnnouncementSpotlightPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    using AnnouncementSpotlightPanel::AnnouncementSpotlightPanel;

    void Init(const std::shared_ptr<const AnnouncementSpotlightData>& data) override;
    void UpdateState(int state) override;
    static Task<> PostChoice(bool isEmailOptedIn);

private:
    AUTHORED_REQUIRED(AnnouncementChoicePage, frontPage);
};

/// One announcement of the home section, in the panel of its kind.
class AnnouncementSpotlightItem : public FeatureSpotlightItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using FeatureSpotlightItem::FeatureSpotlightItem;

    void Init(const SpotlightDataPtr& data) override;
    void RemovePanel();

protected:
    void OnDestroy() override;

private:
    AUTHORED_TEMPLATE(rateAndReviewPanelTemplate);
    AUTHORED_TEMPLATE(emailOptInPanelTemplate);
    AUTHORED_REQUIRED(SceneObject, panelAttach);

    Ref<AnnouncementSpotlightPanel> panel;
};

/// Home's announcements, one a page: the rate-the-app prompt and the e-mail question, until answered.
class AnnouncementSpotlightController : public Component, public AnnouncementAnswers {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void FetchAnnouncements();
    void SetVisible(bool visible);
    void RemoveAnnouncement(const QString& id) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    AUTHORED_REQUIRED(FeatureSpotlightView, view);
    /// What shows and hides with the section.
    AUTHORED_REQUIRED(SceneObject, sectionRoot);

    FeatureState featureState = FeatureState::Off;
};

/// The welcome card of a profile younger than two weeks: getting started, or hidden for good.
class WelcomeSpotlightItem : public FeatureSpotlightItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using FeatureSpotlightItem::FeatureSpotlightItem;

    void Init(const SpotlightDataPtr& data) override;
    void GoToHowToArticles();

protected:
    void Awake() override;

private:
    void OnHide();

    AUTHORED_REQUIRED(Button, gettingStartedButton);
    AUTHORED_REQUIRED(Button, hideWelcomeAnnouncementButton);
    /// The kinds of article that getting started opens on, by their numbers; how-to-play by default.
    AUTHORED(QList<int>, howToArticleFilterTypes, int(Articles::ArticleFilterType::HowToPlay));

    OwnedCallback<> onHide;
};

struct WelcomeSpotlightData : FeatureSpotlightData {
    OwnedCallback<> OnHideWelcomeSpotlight;
};

/// Home's welcome section.
class WelcomeSpotlightController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int TwoWeeksInDays = 14;

    using Component::Component;

    static bool CheckIfProfileIsTwoWeeksOld(const DateTime& checkTime);
    void HideWelcomeSpotlight();
    void ShowHideWelcomeSpotlightConfirmationPopup();

protected:
    void Start() override;

private:
    AUTHORED_REQUIRED(FeatureSpotlightView, view);
    AUTHORED_REQUIRED(SceneObject, sectionRoot);

    bool initalized = false;
};

} // namespace Vexlin::Home
