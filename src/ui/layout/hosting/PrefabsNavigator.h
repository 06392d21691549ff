#pragma once

#include "engine/geometry/RectTransform.h"
#include "engine/objects/Component.h"
#include "engine/records/OrderedMap.h"
#include "engine/tasks/Cancellation.h"
#include "ui/pools/MonoBehaviourPool.h"

namespace Vexlin {

class PrefabContainer;

/// A back stack of pages within one popup: pushing shows a page with a forward transition and hides the one
/// below; popping plays the back transitions and hands the page back. It loads nothing: the pages exist.
class PrefabsNavigator : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// False for a missing page, or when cancelled.
    Task<bool> NavigateTo(Ref<RectTransform> rectTransform, CancellationToken cancellationToken = {});
    /// False with nothing to go back to, or when cancelled.
    Task<bool> NavigateBack(CancellationToken cancellationToken = {});
    /// Hands every page back.
    void Release();

    Task<> HideCurrentContainerAsync(QString animationName, CancellationToken cancellationToken = {});
    bool ReleaseContainer(const Ref<PrefabContainer>& container);
    /// While navigation runs, and while back navigation is off everywhere, the blocker stops touches.
    void SetInteractionEnabled(bool enabled);

    int Depth() const { return static_cast<int>(containers.size()); }

    AUTHORED(QString, forwardInAnimationName, "In_Forward");
    AUTHORED(QString, forwardOutAnimationName, "Out_Forward");
    AUTHORED(QString, backInAnimationName, "In_Back");
    AUTHORED(QString, backOutAnimationName, "Out_Back");

protected:
    void Awake() override;
    void OnDestroy() override { Release(); }

private:
    MonoBehaviourPool<PrefabContainer>& Pool();
    Ref<SceneObject> ContainerParent() const { return root ? root.GetRef() : Object(); }
    void OnResized();

    AUTHORED_EXPECTED_TEMPLATE(containerTemplate);
    AUTHORED_EXPECTED(SceneObject, root);
    /// Blocks touches while a page comes or goes, where the navigator has one.
    AUTHORED_REF(SceneObject, interactionBlocker);
    AUTHORED(bool, interactionEnabled, true);

    std::optional<MonoBehaviourPool<PrefabContainer>> containerPool;
    /// Bottom first.
    QList<std::pair<Ref<PrefabContainer>, Ref<RectTransform>>> containers;
};

} // namespace Vexlin
