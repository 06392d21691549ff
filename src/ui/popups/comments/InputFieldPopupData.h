#pragma once

#include "ui/popups/PopupCallback.h"

#include <QString>

#include <optional>

namespace Vexlin {

/// What an input popup asks for. Absent texts leave the template's.
struct InputFieldPopupData {
    QString text;
    /// Empty removes the title.
    QString title;
    /// Empty removes the description.
    QString description;
    QString confirmText;
    QString cancelText;
    QString placeholderText;
    /// Applied only when it is 0 or more; 0 is no limit.
    std::optional<int> characterLimit;
    OwnedCallback<QString> confirmCallback;
    PopupCallback cancelCallback;
};

/// What the community-guidelines popup says and does.
struct CommunityGuidelinesPopupData {
    QString title;
    QString description;
    QString confirmText;
    QString cancelText;
    /// The label of the button that opens the guidelines.
    QString communityGuidelinesText;
    PopupCallback confirmCallback;
    PopupCallback cancelCallback;
};

} // namespace Vexlin
