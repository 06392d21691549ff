/*
 * Fills and drives the pages of a spotlight announcement card. Awake connects the buttons to the
 * page's methods, while Init swaps in texts and callbacks, so a page can take new content without
 * connecting again. A tap runs the callback given last, if there is one. The poll page also makes
 * one button per option, and puts that work off until OnEnable when Init finds it inactive.
 */
#include "features/home/presentation/announcements/AnnouncementSpotlightPages.h"

#include "engine/controls/Button.h"
#include "engine/objects/SceneObject.h"
#include "engine/typography/TextItem.h"

namespace Vexlin::Home {
namespace {

/// Shows a text, or hides its label when there is none.
void SetOptionalText(const AuthoredRef<TextItem>& label, const QString& text) {
    label.SetText(text.isEmpty() ? QString() : text);
    label.SetActive(!text.isEmpty());
}

} // namespace

void AnnouncementSpotlightPage::Awake() {
    for (const Ref<Button>& button : typeButtons.Items()) {
        if (button) {
            button->Clicked.Add(this, &AnnouncementSpotlightPage::OnTypeClicked);
        }
    }
}

void AnnouncementSpotlightPage::Init(const QString& titleText, const QString& bodyText, Type type,
                                     OwnedCallback<> typeCb) {
    SetOptionalText(title, titleText);
    SetOptionalText(body, bodyText);
    const QList<Ref<Button>> buttons = typeButtons.Items();
    for (int position = 0; position < buttons.size(); ++position) {
        // A missing button is skipped but keeps its position, so the others still match their
        // type. Back is 1: the button at position 1 shows and the rest hide.
        if (buttons[position]) {
            buttons[position]->SetActive(position == static_cast<int>(type));
        }
    }
    onType = std::move(typeCb);
}

void AnnouncementSpotlightPage::OnTypeClicked() {
    if (onType) {
        onType();
    }
}

void AnnouncementChoicePage::Awake() {
    AnnouncementSpotlightPage::Awake();
    acceptButton->Clicked.Add(this, &AnnouncementChoicePage::OnAccept);
    cancelButton->Clicked.Add(this, &AnnouncementChoicePage::OnCancel);
}

void AnnouncementChoicePage::Init(const Announcements::RateAndReviewPageData& data, OwnedCallback<> acceptCb,
                                  OwnedCallback<> cancelCb, Type type, OwnedCallback<> typeCb) {
    AnnouncementSpotlightPage::Init(data.PageTitle, data.PageBody, type, std::move(typeCb));
    acceptText->SetText(data.PositiveText);
    cancelText->SetText(data.NegativeText);
    onAccept = std::move(acceptCb);
    onCancel = std::move(cancelCb);
}

void AnnouncementChoicePage::OnAccept() {
    // Taken first: accepting may rebuild the card, page and all.
    if (const OwnedCallback<> accept = onAccept) {
        accept();
    }
}

void AnnouncementChoicePage::OnCancel() {
    // Copied as in OnAccept: declining can dismiss the announcement, and this page with it.
    if (const OwnedCallback<> cancel = onCancel) {
        cancel();
    }
}

void PollSpotlightOptionButton::Awake() {
    button->Clicked.Add(this, &PollSpotlightOptionButton::OnClicked);
}

void PollSpotlightOptionButton::Init(const QString& id, const Announcements::PollOptionData& data,
                                     OwnedCallback<QString, QString> onOptionCb) {
    announcementId = id;
    key = data.SwrveKey;
    text->SetText(data.Text);
    onOption = std::move(onOptionCb);
}

void PollSpotlightOptionButton::OnClicked() {
    // The copy lets the call finish even if the answer removes this button.
    if (const auto option = onOption) {
        option(announcementId, key);
    }
}

void PollSpotlightPage::Awake() {
    AnnouncementSpotlightPage::Awake();
    rateAndReviewButton->Clicked.Add(this, &PollSpotlightPage::OnReview);
}

void PollSpotlightPage::Init(const QString& id, const Announcements::PollPageData& data,
                             OwnedCallback<> onReview, OwnedCallback<QString, QString> onOptionCb, Type type,
                             OwnedCallback<> typeCb) {
    AnnouncementSpotlightPage::Init(data.Title, data.Body, type, std::move(typeCb));
    // The buttons of an earlier poll go first, or the new options would be added after them.
    ResetButtons();
    pollId = id;
    options = data.PollOptionData;
    onOption = std::move(onOptionCb);
    optionsDue = true;
    // A page already showing gets no OnEnable for this change, so its buttons are made now; an
    // inactive one leaves optionsDue set for OnEnable. The id, options and callback must be stored
    // before this, as MakeOptionButtons reads them.
    if (IsActiveAndEnabled()) {
        MakeOptionButtons();
    }
    onRateAndReview = std::move(onReview);
    rateAndReviewButtonText->SetText(data.ReviewText);
}

void PollSpotlightPage::OnEnable() {
    MakeOptionButtons();
}

void PollSpotlightPage::MakeOptionButtons() {
    // Reads and clears the flag in one step. With three options, the first call after Init makes
    // three buttons and later calls return here, so hiding and showing the page adds none.
    if (!std::exchange(optionsDue, false)) {
        return;
    }
    for (const Announcements::PollOptionData& option : options) {
        const Ref<PollSpotlightOptionButton> button =
            buttonTemplate.Instantiate<PollSpotlightOptionButton>(buttonParent.GetRef());
        if (!button) {
            continue;
        }
        buttons.append(button);
        button->Init(pollId, option, onOption);
        button->SetActive(true);
    }
}

} // namespace Vexlin::Home
