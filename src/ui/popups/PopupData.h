#pragma once

#include "ui/navigation/deeplinks/DeeplinkDTO.h"
#include "ui/popups/PopupCallback.h"

#include <QList>
#include <QString>

#include <optional>

namespace Vexlin {

/// The texts of a popup. An absent text and an empty one differ only where a field says so.
struct PopupDataBase {
    virtual ~PopupDataBase() = default;

    /// Empty removes the title.
    std::optional<QString> title;
    /// Empty removes the message. Links in it can be tapped.
    std::optional<QString> message;
    /// Absent gives "OK".
    std::optional<QString> confirmText;
    /// Empty removes the cancel button, unless there is a cancel callback.
    std::optional<QString> cancelText;
    /// Shown only by popups that have a date line.
    std::optional<QString> dateText;
    /// Above 0 the popup is passive: it has no buttons and closes by itself after this many seconds.
    float duration = 0;
};

/// A popup's texts and what its buttons do.
struct PopupData : PopupDataBase {
    PopupCallback confirmCallback;
    /// Its presence forces a cancel button.
    PopupCallback cancelCallback;
    /// A passive popup's, when it is tapped.
    PopupCallback fullscreenDismissCallback;
    /// A passive popup's, when its time is up and it is still open.
    PopupCallback timoutCallback;
    /// Whether the back key presses the cancel button rather than the confirm button.
    bool cancelButtonReactsOnEscape = true;
    /// The popup's deep-link buttons.
    std::optional<QList<DeeplinkModel>> deeplinkModels;
    /// Called with the link after a deep-link button was pressed.
    OwnedCallback<QString> DeeplinkCallback;

    /// Takes the links that a server sent, in order; without a list nothing changes.
    void PopulateDeeplinkModels(const std::optional<QList<DeeplinkDTO>>& deeplinkDtos,
                                OwnedCallback<QString> deepLinkLocationCallback) {
        if (!deeplinkDtos) {
            return;
        }
        deeplinkModels.emplace();
        for (const DeeplinkDTO& dto : *deeplinkDtos) {
            deeplinkModels->append(DeeplinkModel(std::make_shared<const DeeplinkDTO>(dto)));
        }
        DeeplinkCallback = std::move(deepLinkLocationCallback);
    }
    /// Each is given a mail address tapped in the message, and answers whether it dealt with it. When none
    /// does, the mail program opens.
    QList<OwnedCallback<bool(const QString& emailAddress)>> sendEmailCallbacks;
};

} // namespace Vexlin
