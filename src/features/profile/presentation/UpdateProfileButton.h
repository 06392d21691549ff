#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {
class ButtonPresenter;
} // namespace Vexlin

namespace Vexlin::Profile {

/// Beside a header in posts and like lists: opens the profile of the user whose id its owner gave it.
class UpdateProfileButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Init(const QString& id) { userId = id; }

protected:
    void Awake() override;

private:
    Task<> OpenProfile();

    AUTHORED_REF(ButtonPresenter, button);
    QString userId;
};

} // namespace Vexlin::Profile
