#pragma once

#include "engine/objects/Component.h"
#include "ui/popups/PopupData.h"

namespace Vexlin {

class ButtonDepressedDetectionBase;

/// Explains, in a popup, why a disabled button does nothing when it is pressed.
class DeactivatedButtonPopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto FEATURE_DISABLED_POPUP = "Common/FEATURE_DISABLED_POPUP";

    /// A term; empty for the general "this is not available" text.
    void SetMessage(const QString& text);
    /// Only while this is enabled.
    void SpawnPopUp();

    const PopupData& GetPopupData() const { return myPopupData; }

protected:
    void Awake() override;

private:
    AUTHORED(QString, messageText);
    AUTHORED_REF(ButtonDepressedDetectionBase, myButtonDetection);

    PopupData myPopupData;
};

} // namespace Vexlin
