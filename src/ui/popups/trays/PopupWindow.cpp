/*
 * Fills a modal window from a PopupWindowData record, makes its buttons from templates and lets it
 * be answered once. Init clears what an earlier record left, then sets the texts and buttons. A
 * click on a button or on the background goes through Answer, which asks for the window's
 * destruction before it runs the callback.
 */
#include "ui/popups/trays/PopupWindow.h"

#include "engine/controls/Button.h"
#include "engine/objects/ObjectTemplate.h"
#include "engine/typography/TextItem.h"
#include "ui/popups/ButtonLabel.h"
#include "ui/widgets/buttons/BackButtonTrigger.h"

#include <QQmlComponent>

namespace Vexlin {

void PopupWindow::Init(const PopupWindowData& data) {
    Reset();
    popupData = data;
    answered = false;
    SetTitle(data.Title);
    SetMessage(data.Message);
    SetButtons(data.Buttons, static_cast<bool>(data.OnFullScreenButtonClicked));
}

void PopupWindow::SetTitle(const QString& text) {
    titleRoot->SetActive(!text.isEmpty());
    if (!text.isEmpty()) {
        titleText->SetText(text);
    }
}

void PopupWindow::SetMessage(const QString& text) {
    messageRoot->SetActive(!text.isEmpty());
    if (!text.isEmpty()) {
        messageText->SetText(text);
    }
}

void PopupWindow::SetButtons(const QList<PopupButtonData>& buttonData, bool fullScreenInteractable) {
    fullScreenButton->SetInteractable(fullScreenInteractable);
    buttonRoot->SetActive(!buttonData.isEmpty());
    // The buttons are added in the record's order, after those already there; Init empties the
    // list first through Reset.
    for (const PopupButtonData& data : buttonData) {
        AddButton(data);
    }
}

void PopupWindow::Close() {
    if (!IsBeingDestroyed(this)) {
        Destroy(Object());
    }
}

void PopupWindow::Awake() {
    fullScreenButton->Clicked.Add(this, &PopupWindow::OnFullScreenClicked);
}

void PopupWindow::OnDestroy() {
    Reset();
}

void PopupWindow::Reset() {
    popupData.reset();
    // The list is emptied before the loop, so the member holds no button that is being destroyed.
    for (const Ref<Button>& button : std::exchange(buttons, {})) {
        if (button) {
            button->Clicked.RemoveAll(this);
            Destroy(button->Object());
        }
    }
}

void PopupWindow::AddButton(const PopupButtonData& data) {
    const ObjectTemplate source = TemplateOf(data.DisplayStyle);
    if (!source) {
        return;
    }
    const Ref<SceneObject> copy = source.Instantiate(buttonRoot.GetRef());
    const Ref<Button> button = copy ? copy->GetComponent<Button>() : nullptr;
    if (!button) {
        return;
    }
    copy->SetActive(true);
    const PopupCallback callback = data.OnButtonClicked;
    button->Clicked.Add(this, [this, callback] { Answer(callback); });
    if (const Ref<BackButtonTrigger> trigger = copy->GetComponentInChildren<BackButtonTrigger>()) {
        trigger->SetAnswersBack(data.TriggerOnBack);
        trigger->SetEnabled(data.TriggerOnBack);
    }
    SetButtonLabel(copy, data.DisplayText);
    buttons.append(button);
}

ObjectTemplate PopupWindow::TemplateOf(PopupButtonData::Style style) const {
    const auto TemplateAt = [this](qsizetype index) {
        const bool exists = index >= 0 && index < buttonTemplates.size();
        return exists ? ObjectTemplate(qvariant_cast<QQmlComponent*>(buttonTemplates[index]))
                      : ObjectTemplate();
    };
    // With one template, Muted (1) is out of range and gives an empty template, so index 0 is
    // used. With no templates that is empty too, and AddButton makes no button.
    const ObjectTemplate own = TemplateAt(static_cast<qsizetype>(style));
    return own ? own : TemplateAt(0);
}

void PopupWindow::OnFullScreenClicked() {
    Answer(popupData ? popupData->OnFullScreenButtonClicked : PopupCallback());
}

void PopupWindow::Answer(const PopupCallback& callback) {
    if (answered) {
        return;
    }
    // Set before the callback runs, so a second click, or one raised from within the callback, is
    // ignored; Init clears it for the next record.
    answered = true;
    Close();
    callback();
}

} // namespace Vexlin
