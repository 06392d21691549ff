/*
 * Builds and marks a row of numbered choice buttons. The controller gives each button its position
 * as an id; a click raises that id from the button, and the controller raises it again for its own
 * listeners before it marks the row anew. The controller keeps its buttons between calls of Init,
 * so its list can be longer than the row on display.
 */
#include "features/campaigns/presentation/tier/RadioButtons.h"

#include "engine/controls/Image.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "ui/design/components/ButtonPresenter.h"

namespace Vexlin::Campaigns {

void RadioButtonItemBase::Awake() {
    tierButton->OnClick.Add(this, &RadioButtonItemBase::OnTierButtonSelected);
}

Ref<TextItem> RadioButtonItemBase::Label() const {
    return buttonText.GetRef();
}

void RadioButtonItemBase::SetButtonText(const QString& text) {
    buttonText->SetText(text);
}

void ObjectiveRadioButtonItem::ActivateRadioButton() {
    if (buttonBackground) {
        buttonBackground->SetColor(activatedColor);
    }
}

void ObjectiveRadioButtonItem::DeactivateRadioButton() {
    if (buttonBackground) {
        buttonBackground->SetColor(deactivatedColor);
    }
}

void RadioButtonController::Init(int count, int startingIndex) {
    for (int position = 0; position < count; ++position) {
        // Only missing buttons are made: after a row of 3, a count of 5 reuses positions 0 to 2
        // and creates 3 and 4. This also keeps the subscription below to one per button.
        if (position >= radioButtons.size()) {
            const Ref<RadioButtonItemBase> button =
                radioButtonTemplate.Instantiate<RadioButtonItemBase>(attachPoint.GetRef());
            if (!button) {
                return;
            }
            button->RadioButtonSelected.Add(this, &RadioButtonController::OnRadioButtonSelected);
            radioButtons.append(button);
        }
        const Ref<RadioButtonItemBase>& button = radioButtons[position];
        button->SetRadioButtonId(position);
        // Ids count from 0 and captions from 1, so with the template "{0}" position 0 reads 1.
        button->SetButtonText(GetRadioButtonText(position + 1));
        button->Object()->SetActive(true);
    }
    // A shorter row hides the buttons of a longer one before it.
    for (qsizetype position = count; position < radioButtons.size(); ++position) {
        radioButtons[position]->Object()->SetActive(false);
    }
    SetButtonStates(startingIndex);
}

void RadioButtonController::SetButtonStates(int index) {
    // An index out of range leaves the marks as they were, which also covers an empty row.
    if (index < 0 || index >= radioButtons.size()) {
        return;
    }
    for (qsizetype position = 0; position < radioButtons.size(); ++position) {
        if (position == index) {
            radioButtons[position]->ActivateRadioButton();
        } else {
            radioButtons[position]->DeactivateRadioButton();
        }
    }
}

void RadioButtonController::OnRadioButtonSelected(int selectedIndex) {
    RadioButtonSelected.Raise(selectedIndex);
    SetButtonStates(selectedIndex);
}

QString RadioButtonController::GetRadioButtonText(int i) const {
    return Format(textTemplate, i);
}

} // namespace Vexlin::Campaigns
