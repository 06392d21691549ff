#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Cancellation.h"

#include <memory>

namespace Vexlin::Home {

/// One record of a home module's strip. Each module derives its own; a plain one is a placeholder for a
/// place in the list that has no record yet.
struct FeatureSpotlightData {
    virtual ~FeatureSpotlightData() = default;
};

using SpotlightDataPtr = std::shared_ptr<const FeatureSpotlightData>;

/// The card that shows one record in a home module's strip. Its loads stop when it goes away.
class FeatureSpotlightItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Handed to every asynchronous load the item starts.
    CancellationToken GetCancellationToken() const { return cancellationTokenSource.Token(); }

    /// Shows one record. A record of another module's class, such as a placeholder, leaves the card as it
    /// is: subclasses take only their own (see `InitAs`).
    virtual void Init(const SpotlightDataPtr& data) {}
    /// Reads live state again (counts, timers, prices) without new data.
    virtual void Refresh() {}
    /// Whether the section's loading overlay is shown.
    virtual void SetDataRefreshing(bool refreshing) {}
    /// Lets go of timers and bindings when the module is cleaned up.
    virtual void Cleanup() {}
    /// The page holding the item is now centred; `manually` when the user scrolled to it.
    virtual void SetSelected(int index, bool manually) {}

protected:
    void OnDestroy() override { cancellationTokenSource.Cancel(); }

    /// The record as the module's own class, or null for any other.
    template <class T>
    static std::shared_ptr<const T> InitAs(const SpotlightDataPtr& data) {
        return std::dynamic_pointer_cast<const T>(data);
    }

private:
    CancellationSource cancellationTokenSource;
};

} // namespace Vexlin::Home
