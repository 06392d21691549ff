/*
 * Holds the parts of the tooltip records that need more than the header: the forced button's
 * accessors, the press of a button and the ownership of its data.
 */
#include "ui/popups/tooltips/TooltipData.h"

#include "engine/controls/Button.h"

namespace Vexlin {

Ref<Button> TooltipDisplaySettings::ForceInteractionElement() const {
    return forceInteractionElement;
}

void TooltipDisplaySettings::SetForceInteractionElement(const Ref<Button>& element) {
    forceInteractionElement = element;
}

TooltipButtonData::TooltipButtonData(QString term, std::function<void()> onClick, ButtonStyle style)
    : type(style), term(std::move(term)) {
    // An empty function is not registered, so a button may have no action of its own.
    if (onClick) {
        OnClick.Add(Lifetime::Forever(), std::move(onClick));
    }
}

void TooltipButtonData::Click() {
    // Handlers added in code run before those connected to the signal.
    OnClick.Raise();
    Q_EMIT clicked();
}

TooltipButtonBlockData::TooltipButtonBlockData(const QList<TooltipButtonData*>& buttons) {
    for (TooltipButtonData* const button : buttons) {
        // As a child of this record, the button data is deleted together with it.
        button->setParent(this);
        buttonData.Items().append(button);
    }
}

} // namespace Vexlin
