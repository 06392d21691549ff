#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Cancellation.h"

#include <optional>

namespace Vexlin {

class TextItem;

/// Draws the number of a badge, and hides the badge at 0. Large numbers read "3+".
class RoosterItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int MAX_COUNT = 3;

    void SetRoosterCount(int count);
    /// The count of a finished request: none shows as 0, and that of a request that a newer one replaced is
    /// dropped, since its cancelled request has no count and would hide the badge.
    void ShowCount(std::optional<int> count, const CancellationToken& request);
    /// Cancels the request before, and gives the new one's token.
    static CancellationToken Renew(std::optional<CancellationSource>& request);
    /// What hides at 0: `hideOverride`, or else the badge's own object.
    Ref<SceneObject> ObjectToHide() const;

private:
    AUTHORED_REF(TextItem, numberText);
    AUTHORED_REF(SceneObject, hideOverride);
};

} // namespace Vexlin
