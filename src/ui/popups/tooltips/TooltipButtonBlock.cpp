/*
 * Builds a row of buttons from a record and wires each to run its action and then close the
 * tooltips. The block picks a template per style, instantiates it and passes the button data to
 * Init; the button keeps that data and calls Click on it when pressed.
 */
#include "ui/popups/tooltips/TooltipButtonBlock.h"

#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/events/EngineLog.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "ui/popups/tooltips/TooltipManager.h"

namespace Vexlin {

void TooltipButton::Init(TooltipButtonData* data) {
    if (!data) {
        return;
    }
    // Stored before the term is checked, so a button without a label still runs its action.
    onClick = data;
    if (!data->term.isEmpty()) {
        text.SetText(I2Loc::Get(data->term));
    }
}

void TooltipButton::OnClick() {
    if (onClick) {
        onClick->Click();
    }
}

// Awake registers the action and Start the closing, since Awake comes before Start. Swapping them
// would close the tooltip before its action ran.
void TooltipButton::Awake() {
    button->Clicked.Add(this, &TooltipButton::OnClick);
}

void TooltipButton::Start() {
    // After the action, so that the tooltip closes behind it.
    button->Clicked.Add(this, &TooltipButton::CloseTooltips);
}

void TooltipButton::CloseTooltips() {
    if (const Ref<TooltipManager> manager = TooltipManager::Instance()) {
        manager->OnHideTooltips();
    }
}

void TooltipButtonBlock::Init(TooltipBlockData* data) {
    const auto* const record = qobject_cast<TooltipButtonBlockData*>(data);
    if (!record) {
        return;
    }
    // The style table is built on the first Init and kept, so later changes to the authored pairs
    // have no effect on it.
    if (!buttonsTypes) {
        buttonsTypes.emplace();
        for (const Ref<TooltipButtonBlockTemplatePair>& pair : overrideButtonTemplates) {
            if (buttonsTypes->contains(pair->style)) {
                EngineLog::Warning(Format("Multiple keys found! [{0}]", EnumName(pair->style)));
            }
            // Insert replaces an existing entry, so of two pairs with the same style the later one
            // wins, after the warning.
            buttonsTypes->insert(pair->style, pair->buttonBlock);
        }
    }
    // Removes the buttons of an earlier Init, so that filling the block again replaces them
    // instead of adding to them.
    Reset();
    for (const Ref<TooltipButtonData>& buttonData : record->buttonData) {
        const ObjectTemplate source = TemplateOf(buttonData->type);
        const Ref<TooltipButton> made =
            source ? source.Instantiate<TooltipButton>(buttonAttach.GetRef()) : nullptr;
        // A button that could not be made is skipped, and the remaining ones are still built.
        if (!made) {
            continue;
        }
        made->SetActive(true);
        made->Init(buttonData.Get());
        buttons.append(made);
    }
}

void TooltipButtonBlock::Reset() {
    // The exchange empties the member list before anything is destroyed, so a second Reset, such
    // as the one from OnDestroy, finds nothing left to do.
    for (const Ref<TooltipButton>& button : std::exchange(buttons, {})) {
        if (button) {
            Destroy(button->Object());
        }
    }
}

ObjectTemplate TooltipButtonBlock::TemplateOf(ButtonStyle style) {
    // A style without an entry yields an empty template, which falls back to the default just as a
    // pair with no template set does.
    const ObjectTemplate own = buttonsTypes ? buttonsTypes->value(style) : ObjectTemplate();
    return own ? own : defaultButtonTemplate;
}

} // namespace Vexlin
