#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class ScrollRect;

/// The pull-to-refresh of a vertical list: pulling the list's top down past a threshold and letting go asks
/// for a refresh.
class PullRefreshPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<> OnRefresh;

    /// How far the list is pulled, from 0 to 1 at the threshold, for the indicator.
    OBSERVABLE(float, pull, Pull, 0);
    /// Between the release and `SetRefreshing(false)`.
    OBSERVABLE(bool, refreshing, Refreshing, false);

protected:
    void LateUpdate() override;

private:
    AUTHORED_REF(ScrollRect, scrollRect);
    /// In canvas units.
    AUTHORED(float, threshold, 220);

    bool armed = false;
};

} // namespace Vexlin
