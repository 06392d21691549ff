#pragma once

#include "engine/objects/Component.h"
#include "features/profile/presentation/follow/ProfileFollowInitializationData.h"

#include <optional>

namespace Vexlin::Profile {

/// Whether a screen's canvas has come into view since it was last asked: the user lists act when their
/// screen shows again, for instance when the user comes back from a profile opened from a list.
class CanvasShownWatch {
public:
    bool BecameShown(bool canvasEnabled) {
        const bool became = canvasEnabled && !shown;
        shown = canvasEnabled;
        return became;
    }

private:
    bool shown = false;
};

/// A user list as the screens that hold one see it: shown for one list type, hidden, and, when it is used
/// to pick a user, left without a pick.
class ProfileFollowBase : public Component {
    Q_OBJECT

public:
    using Component::Component;

    /// A user was picked in a list that picks.
    virtual bool Selected() const = 0;
    virtual void SetSelected(bool selected) = 0;
    /// Without data the list keeps what it showed, but forgets the fixed collectors and the wanted card.
    virtual void Show(const std::optional<ProfileFollowInitializationData>& data) = 0;
    virtual void Hide() = 0;
    /// Tells whoever waits for a pick that none comes, once.
    virtual void CancelSelection() = 0;
};

} // namespace Vexlin::Profile
