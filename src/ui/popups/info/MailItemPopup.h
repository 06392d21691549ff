#pragma once

#include "ui/popups/PopupPanel.h"

namespace Vexlin {

/// A mail item's popup: the generic popup, whose confirm button either claims or deletes.
struct MailItemPopupData : PopupData {
    enum class ConfirmType { Claim, Delete };

    ConfirmType confirmType = ConfirmType::Claim;
};

class MailItemPopup : public PopupPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetConfirmButtonVisuals(MailItemPopupData::ConfirmType type);

private:
    AUTHORED_REF(SceneObject, claimVisualsObject);
    AUTHORED_REF(SceneObject, deleteVisualsObject);
};

} // namespace Vexlin
