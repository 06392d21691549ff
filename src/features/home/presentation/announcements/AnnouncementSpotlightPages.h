#pragma once

#include <utility>

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectTemplate.h"
#include "engine/objects/SceneObject.h"
#include "features/announcements/data/AnnouncementRecords.h"

namespace Vexlin {
class Button;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Home {

/// One page of an announcement card: a title, a body and one button of its kind in the corner.
class AnnouncementSpotlightPage : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Type { Exit = 0, Back = 1, Rate = 2 };

    using Component::Component;

    void Init(const QString& titleText, const QString& bodyText, Type type, OwnedCallback<> typeCb);

protected:
    void Awake() override;

private:
    void OnTypeClicked();

    AUTHORED_REF(TextItem, title);
    AUTHORED_REF(TextItem, body);
    /// At position i the button of type i.
    AUTHORED_LIST(Button, typeButtons);

    OwnedCallback<> onType;
};

/// A page with a yes and a no.
class AnnouncementChoicePage : public AnnouncementSpotlightPage {
    Q_OBJECT
    QML_ELEMENT

public:
    using AnnouncementSpotlightPage::AnnouncementSpotlightPage;

    void Init(const Announcements::RateAndReviewPageData& data, OwnedCallback<> acceptCb,
              OwnedCallback<> cancelCb, Type type, OwnedCallback<> typeCb);

protected:
    void Awake() override;

private:
    void OnAccept();
    void OnCancel();

    AUTHORED_REQUIRED(Button, acceptButton);
    AUTHORED_REQUIRED(TextItem, acceptText);
    AUTHORED_REQUIRED(Button, cancelButton);
    AUTHORED_REQUIRED(TextItem, cancelText);

    OwnedCallback<> onAccept;
    OwnedCallback<> onCancel;
};

/// One answer of the poll.
class PollSpotlightOptionButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Init(const QString& id, const Announcements::PollOptionData& data,
              OwnedCallback<QString, QString> onOptionCb);

protected:
    void Awake() override;

private:
    void OnClicked();

    AUTHORED_REQUIRED(Button, button);
    AUTHORED_REQUIRED(TextItem, text);

    QString announcementId;
    QString key;
    OwnedCallback<QString, QString> onOption;
};

/// The answer buttons that a poll page makes, of whichever kind, and what its review button does.
template <class OptionButton>
class PollPageButtons {
public:
    void ResetButtons() {
        for (const Ref<OptionButton>& button : std::exchange(buttons, {})) {
            if (button) {
                Destroy(Ref<QObject>(button->Object().Get()));
            }
        }
    }
    int ButtonCount() const { return int(buttons.size()); }

protected:
    ~PollPageButtons() = default;

    void OnReview() {
        if (const OwnedCallback<> review = onRateAndReview) {
            review();
        }
    }

    QList<Ref<OptionButton>> buttons;
    OwnedCallback<> onRateAndReview;
};

/// The poll of what to improve: one button per answer, and a review button. The answers' buttons are made
/// as the page shows: a card that opens on another page does not build the poll's.
class PollSpotlightPage : public AnnouncementSpotlightPage,
                          public PollPageButtons<PollSpotlightOptionButton> {
    Q_OBJECT
    QML_ELEMENT

public:
    using AnnouncementSpotlightPage::AnnouncementSpotlightPage;

    void Init(const QString& id, const Announcements::PollPageData& data, OwnedCallback<> onRateAndReview,
              OwnedCallback<QString, QString> onOptionCb, Type type, OwnedCallback<> typeCb);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    /// Makes the buttons of the answers given last, unless they are made already.
    void MakeOptionButtons();

    AUTHORED_TEMPLATE(buttonTemplate);
    /// Where the answers go, in order.
    AUTHORED_REQUIRED(SceneObject, buttonParent);
    AUTHORED_REQUIRED(Button, rateAndReviewButton);
    AUTHORED_REQUIRED(TextItem, rateAndReviewButtonText);

    QString pollId;
    QList<Announcements::PollOptionData> options;
    OwnedCallback<QString, QString> onOption;
    /// The answers given last have no buttons yet.
    bool optionsDue = false;
};

} // namespace Vexlin::Home
