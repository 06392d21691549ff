#pragma once

#include "engine/objects/Component.h"
#include "features/profile/business/ProfileManager.h"

namespace Vexlin::Profile {

/// How the user's own status preference reads: the key of its text, and the status its dot shows.
struct StatusLook {
    const char* term;
    const char* status;

    static StatusLook Of(const QString& preference);
};

/// The online-status dot of a profile.
class ProfileStatusIndicator : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Any text but "online" and "away" reads as offline; an empty one changes nothing.
    OnlineStatus InitStatus(const QString& status);
    void InitStatus(OnlineStatus status);

    /// Whether either image shows, for a frame around the dot.
    OBSERVABLE(bool, shown, Shown, false);

protected:
    void Awake() override { InitStatus(OnlineStatus::Offline); }

private:
    AUTHORED_REF(SceneObject, onlineImage);
    AUTHORED_REF(SceneObject, awayImage);
};

} // namespace Vexlin::Profile
