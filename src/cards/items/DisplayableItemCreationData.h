#pragma once

#include "cards/items/DisplayableItemModel.h"
#include "cards/items/InteractionLayer.h"
#include "cards/items/LayerTemplateType.h"
#include "engine/objects/Component.h"
#include "ui/templates/TemplateTypes.h"

#include <optional>

namespace Vexlin::DisplayableItems {

/// The overlay layers an item can carry, in the order they are asked for.
enum class LayerType {
    Count = 0,
    Type = 1,
    Status = 2,
    Need = 3,
    Boost = 4,
    Selection = 5,
    Remove = 6,
    Highlight = 7,
    Restricted = 8,
    Parallel = 9,
    Upgrade = 10,
};

enum class SelectionMode { Default = 0, Single = 1 };

/// How one item is to be shown. It is shared by the caller, the controller and the view, and nobody
/// changes it after creation.
class DisplayableItemCreationData : public Templates::TemplateCreationData {
public:
    static constexpr auto BACK_SUB_VIEW = "back";

    bool AllowRotation = false;
    QList<InteractionLayer> EnabledInteractionLayers{InteractionLayer::Whole};
    bool ShowNotOwned = false;
    QList<LayerType> LayerTypes;
    bool AlwaysShowMyCount = false;
    std::optional<int> SelectionInstanceLimit;
    std::optional<int> SelectionOverrideLimit;
    DisplayableItems::SelectionMode SelectionMode = SelectionMode::Default;
    /// The node faces are measured against, for the facing check and the camera angle.
    Ref<SceneObject> SceneCamera;
    bool SubViewsAlwaysVisible = false;
    bool GyroRefresh = false;
    bool CameraRefresh = false;
    bool EnableSimulation = true;

    /// Only a "back" needs rotation to be allowed.
    bool ShouldCreateSubView(const QString& subViewId) const;
    bool HasInteractionLayer(InteractionLayer layer) const {
        return EnabledInteractionLayers.contains(layer);
    }
    /// The camera, the refresh flags and simulation take no part.
    bool Equals(const Templates::TemplateCreationData* other) const override;
};

using DisplayableItemCreationDataPtr = std::shared_ptr<DisplayableItemCreationData>;

/// Shows the one of its three marks that names the item's availability. One mark may stand for two of them,
/// and take the look of the one that `status` names.
class DisplayableItemStatusView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Init(const QString& availability);
    /// The availability of the item that the view shows.
    OBSERVABLE(QString, status, Status);

private:
    AUTHORED_REF(SceneObject, forSaleRoot);
    AUTHORED_REF(SceneObject, soldOutRoot);
    AUTHORED_REF(SceneObject, comingSoonRoot);
};

} // namespace Vexlin::DisplayableItems
