#pragma once

#include "engine/objects/Component.h"

#include <functional>

namespace Vexlin {

class ButtonDepressedDetectionBase;

/// Explains, in a popup, why a disabled button does nothing when it is pressed.
class DeactivatedButtonPopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto FEATURE_DISABLED_POPUP = "Common/FEATURE_DISABLED_POPUP";

    /// Shows a message with one button to close it. Whoever owns the app's popups fills this in.
    static inline std::function<void(const QString& message, const QString& confirmText)> ShowPopup;

    /// A term; empty for the general "this is not available" text.
    void SetMessage(const QString& text);
    /// Only while this is enabled.
    void SpawnPopUp();

    const QString& Message() const { return message; }
    const QString& ConfirmText() const { return confirmText; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    AUTHORED(QString, messageText);
    AUTHORED_REF(ButtonDepressedDetectionBase, myButtonDetection);

    QString message;
    QString confirmText;
};

} // namespace Vexlin
