#pragma once

#include "ui/popups/PopupCallback.h"

#include <QList>
#include <QString>

namespace Vexlin {

/// One button of a configurable popup window.
struct PopupButtonData {
    /// The index of the window's button template.
    enum class Style { Standard, Muted };

    PopupButtonData() = default;
    PopupButtonData(QString displayText, PopupCallback onButtonClicked, Style displayStyle = Style::Standard,
                    bool triggerOnBack = false)
        : DisplayText(std::move(displayText)), OnButtonClicked(std::move(onButtonClicked)),
          DisplayStyle(displayStyle), TriggerOnBack(triggerOnBack) {}

    /// Empty hides the label.
    QString DisplayText;
    PopupCallback OnButtonClicked;
    Style DisplayStyle = Style::Standard;
    /// The back key presses this button.
    bool TriggerOnBack = false;
};

/// What a configurable popup window shows: a title, a message and its buttons, in order.
struct PopupWindowData {
    PopupWindowData() = default;
    PopupWindowData(QString title, QString message, PopupCallback onFullScreenButtonClicked,
                    QList<PopupButtonData> buttons)
        : Title(std::move(title)), Message(std::move(message)),
          OnFullScreenButtonClicked(std::move(onFullScreenButtonClicked)), Buttons(std::move(buttons)) {}

    /// One button, which the back key and a tap on the background also press.
    static PopupWindowData GetConfirm(const QString& title = {}, const QString& message = {},
                                      PopupCallback onConfirm = {},
                                      const std::optional<QString>& confirmTextOverride = {});
    /// Cancel, which the back key and a tap on the background also press, then accept.
    static PopupWindowData GetCancelAccept(const QString& title = {}, const QString& message = {},
                                           PopupCallback onAccept = {}, PopupCallback onCancel = {},
                                           const std::optional<QString>& acceptTextOverride = {},
                                           const std::optional<QString>& cancelTextOverride = {});

    QString Title;
    QString Message;
    /// Without it, a tap beside the buttons does nothing.
    PopupCallback OnFullScreenButtonClicked;
    QList<PopupButtonData> Buttons;
};

} // namespace Vexlin
