#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/ObjectTemplate.h"
#include "features/announcements/data/AnnouncementRecords.h"
#include "features/home/presentation/announcements/AnnouncementActions.h"
#include "features/home/presentation/announcements/AnnouncementSpotlightPages.h"
#include "features/home/presentation/modules/ClaimableModuleBase.h"

namespace Vexlin {
class ButtonPresenter;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Home {

/// One page of the older rate-the-app prompt: its text, and its back or exit button.
class RateAndReviewPage : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Type { Exit = 0, Back = 1 };

    using Component::Component;

    void Init(const QString& text, Type type, OwnedCallback<> typeCb);

protected:
    void Awake() override;

private:
    void OnTypeClicked();

    AUTHORED_REQUIRED(TextItem, text);
    AUTHORED_REF(ButtonPresenter, backButton);
    AUTHORED_REF(ButtonPresenter, exitButton);

    OwnedCallback<> onType;
};

/// A page with a yes and a no, whose labels are the announcement's own words.
class RateAndReviewPageStandard : public RateAndReviewPage {
    Q_OBJECT
    QML_ELEMENT

public:
    using RateAndReviewPage::RateAndReviewPage;

    void Init(const Announcements::RateAndReviewPageData& data, OwnedCallback<> acceptCb,
              OwnedCallback<> cancelCb, Type type, OwnedCallback<> typeCb);

protected:
    void Awake() override;

private:
    void OnAccept();
    void OnCancel();

    AUTHORED_REQUIRED(ButtonPresenter, acceptButton);
    AUTHORED_REQUIRED(ButtonPresenter, cancelButton);

    OwnedCallback<> onAccept;
    OwnedCallback<> onCancel;
};

/// The poll of what to improve: a button for each answer, and a review button.
class RateAndReviewPagePoll : public RateAndReviewPage, public PollPageButtons<ButtonPresenter> {
    Q_OBJECT
    QML_ELEMENT

public:
    using RateAndReviewPage::RateAndReviewPage;

    void Init(const QString& id, const Announcements::PollPageData& data, OwnedCallback<> onRateAndReview,
              OwnedCallback<QString, QString> onOptionCb, Type type, OwnedCallback<> typeCb);

protected:
    void Awake() override;

private:
    AUTHORED_TEMPLATE(buttonTemplate);
    /// Where the answers go, in order.
    AUTHORED_REQUIRED(SceneObject, buttonParent);
    AUTHORED_REQUIRED(ButtonPresenter, rateAndReviewButton);
};

/// What the prompt's answers are handed to.
struct RateAndReviewCallbacks {
    OwnedCallback<QString> OnRateAndReview;
    OwnedCallback<QString, QString> OnSendFeedback;
    OwnedCallback<QString> OnDismiss;
    OwnedCallback<QString, int> OnPositiveAction;
    OwnedCallback<QString, int> OnNegativeAction;
};

/// The older rate-the-app prompt: the question, then a request for a review or the poll. It keeps the page
/// the user reached under the announcement's id.
class RateAndReviewPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Page { Front = 0, LoveIt = 1, HateIt = 2 };

    using Component::Component;

    void Init(const std::shared_ptr<const Announcements::RateAndReviewModel>& model,
              const RateAndReviewCallbacks& callbacks);
    void SetState(int state, const QString& id);
    void UpdateState(int state);

private:
    AUTHORED_REQUIRED(RateAndReviewPageStandard, frontPage);
    AUTHORED_REQUIRED(RateAndReviewPageStandard, loveItPage);
    AUTHORED_REQUIRED(RateAndReviewPagePoll, hateItPage);
};

/// The home module of the rate-the-app prompt, for a home that has no announcement section. It shows the
/// first such prompt once, when it is made, and hides for good once the prompt is answered.
class RateAndReviewModule : public ClaimableModuleBase, public AnnouncementAnswers {
    Q_OBJECT
    QML_ELEMENT

public:
    using ClaimableModuleBase::ClaimableModuleBase;

    FeatureState GetFeatureState() const override;
    void FetchAnnouncements();
    void SetActive(bool active);
    void RemoveAnnouncement(const QString& id) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    AUTHORED_TEMPLATE(panelTemplate);
    /// Where the panel is made.
    AUTHORED_REQUIRED(SceneObject, panelAttach);

    Ref<RateAndReviewPanel> panel;
};

} // namespace Vexlin::Home
