/*
 * Builds the records for two common dialogs, taking each label from the override or else from the
 * localization.
 */
#include "ui/popups/trays/PopupWindowData.h"

#include "core/localization/I2Loc.h"

namespace Vexlin {

PopupWindowData PopupWindowData::GetConfirm(const QString& title, const QString& message,
                                            PopupCallback onConfirm,
                                            const std::optional<QString>& confirmTextOverride) {
    const QString label = confirmTextOverride.value_or(I2Loc::Get("Common/Ok"));
    // The one callback serves both the button and the background, so a tap beside the button
    // confirms too. An override that is present replaces the localized label even when its text is
    // empty.
    return {title, message, onConfirm, {{label, onConfirm, PopupButtonData::Style::Standard, true}}};
}

PopupWindowData PopupWindowData::GetCancelAccept(const QString& title, const QString& message,
                                                 PopupCallback onAccept, PopupCallback onCancel,
                                                 const std::optional<QString>& acceptTextOverride,
                                                 const std::optional<QString>& cancelTextOverride) {
    const QString cancelLabel = cancelTextOverride.value_or(I2Loc::Get("Common/Cancel"));
    const QString acceptLabel = acceptTextOverride.value_or(I2Loc::Get("Common/Ok"));
    // Only cancel has the back flag, so the back key and the background both run onCancel, and
    // accepting needs its own button.
    return {title,
            message,
            onCancel,
            {{cancelLabel, onCancel, PopupButtonData::Style::Muted, true},
             {acceptLabel, onAccept, PopupButtonData::Style::Standard, false}}};
}

} // namespace Vexlin
