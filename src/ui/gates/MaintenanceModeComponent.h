#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class ButtonPresenter;

/// The maintenance screen's link to the help page that explains the outage.
class MaintenanceModeComponent : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto FaqUrlTerm = "Game/MAINTANANCE_MODE_FAQ";

protected:
    void Awake() override;

private:
    void OnFaqClicked();

    AUTHORED_REQUIRED(ButtonPresenter, faqButton);
};

} // namespace Vexlin
