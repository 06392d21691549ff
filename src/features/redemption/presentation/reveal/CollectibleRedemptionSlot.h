#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "cards/views/CollectibleCreationData.h"
#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"

#include <functional>

namespace Vexlin {
class Animator;
class Button;
class SceneObject;
} // namespace Vexlin

namespace Vexlin::Fields {
class PropertyFieldEvaluatorGroup;
} // namespace Vexlin::Fields

namespace Vexlin::Collectibles {
class CollectibleController;
} // namespace Vexlin::Collectibles

namespace Vexlin::Redemption {

/// One cell of the reveal's strip: a small card once it has been seen, a placeholder before, the mark of the
/// card on stage, and the buttons that open inspect mode on it.
class CollectibleRedemptionSlot : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Action = OwnedCallback<>;

    explicit CollectibleRedemptionSlot(QObject* parent = nullptr);

    void Init(Collectibles::CollectibleModelPtr collectible, Action onClick, Action onInspect,
              Action onInteract);
    void Cleanup();

    /// An unviewed card shows a placeholder and cannot be tapped.
    void SetViewed(bool viewed);
    void SetSelected(bool isSelected);
    /// Offers interact mode instead of inspect mode, for cards with touchable layers.
    void SetInteractable(bool isInteractable, bool immediate);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The script of a guide that the slot announces when it is selected; optional.
    AUTHORED(QString, guide);
    AUTHORED_REQUIRED(SceneObject, unviewedRoot);
    AUTHORED_REQUIRED(SceneObject, selectedRoot);
    AUTHORED_REQUIRED(Button, button);
    AUTHORED_REQUIRED(SceneObject, thumbnailAttach);
    AUTHORED_REF(Fields::PropertyFieldEvaluatorGroup, collectibleEvaluator);
    AUTHORED_REQUIRED(SceneObject, inspectRoot);
    AUTHORED_REQUIRED(Button, inspectButton);
    AUTHORED_REQUIRED(SceneObject, interactRoot);
    AUTHORED_REQUIRED(Button, interactButton);
    AUTHORED_REF(Animator, interactAnimator);
    AUTHORED(QString, interactTrigger);
    AUTHORED(QString, interactImmediateTrigger);

    Collectibles::CollectibleCreationDataPtr thumbnailCreationData;
    Ref<Collectibles::CollectibleController> collectibleThumbnail;
    Action OnClick;
    Action OnInspect;
    Action OnInteract;
};

} // namespace Vexlin::Redemption
