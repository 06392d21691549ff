#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "features/collection/presentation/detail/CollectibleDetailModeData.h"

#include <QHash>

#include <functional>
#include <optional>

namespace Vexlin {
class Camera;
class MaskedPhysicsRaycaster;
class SnapScrollCell;
class Transform;
} // namespace Vexlin

namespace Vexlin::Collectibles {
class CollectibleController;
} // namespace Vexlin::Collectibles

namespace Vexlin::Collection {
class CollectionHelper;
} // namespace Vexlin::Collection

namespace Vexlin::CollectibleDetail {

class CollectibleDetailController;

/// Why the detail screen updates its presentations.
enum class SubDetailUpdateState { Init = 0, Scroll = 1, Theater = 2, Selection = 3 };

/// One update of a presentation: the carousel's three attach points and how far it has moved.
struct SubDetailData {
    static constexpr auto INDEX_PREVIOUS = "index_previous";
    static constexpr auto INDEX_CURRENT = "index_current";
    static constexpr auto INDEX_NEXT = "index_next";

    using AttachMap = QHash<QString, Ref<SceneObject>>;

    explicit SubDetailData(SubDetailUpdateState state, std::shared_ptr<AttachMap> attachPoints = {})
        : mode(state), attachDictionary(std::move(attachPoints)) {}

    /// The attach point under `key`, or none.
    Ref<SceneObject> AttachPoint(const QString& key) const {
        return attachDictionary ? attachDictionary->value(key) : Ref<SceneObject>();
    }

    SubDetailUpdateState mode = SubDetailUpdateState::Init;
    /// Shared with the screen, which keeps it current.
    std::shared_ptr<AttachMap> attachDictionary;
    Ref<SceneObject> deselectedTransform;
    /// From the current card (0) toward the next one.
    float scroll = 0;
    bool IsTheaterMode = false;
    bool IsSelected = false;
    CollectibleDetailModeDataPtr modeData;
};

/// One way of showing the detail screen's cards, in 3D on the carousel's rig or as info pages. The screen
/// hands every carousel cell to both and tells them of scrolls, selections and the change of presentation.
class SubDetailView : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Callback = OwnedCallback<>;
    using CollectibleController = Collectibles::CollectibleController;
    using CollectionHelper = Collection::CollectionHelper;

    using Component::Component;

    /// Whether the cards are the signed-in user's own.
    virtual void SetIsLocal(bool isLocal) {}
    virtual void Init(int count, const SubDetailData& data) = 0;
    virtual void CreateCollectible(CollectionHelper* helper, const Ref<SnapScrollCell>& cell,
                                   const Ref<SceneObject>& trans, int index,
                                   std::optional<int> maxVisibleItemCount, Callback cb) = 0;
    virtual void DestroyCollectible(CollectionHelper* helper, const Ref<SnapScrollCell>& cell,
                                    const Ref<SceneObject>& trans, int index, Callback cb) = 0;
    virtual Ref<CollectibleController> GetCollectibleWithTransform(const Ref<SceneObject>& trans) const = 0;
    virtual void Clear() = 0;
    virtual void RevealSubView(const Ref<SceneObject>& trans, Callback beginCb, Callback endCb) = 0;
    virtual void Refresh(const Ref<SceneObject>& trans, Callback cb) = 0;
    virtual void ShowCollectibles(Callback cb) = 0;
    virtual void HideCollectibles(Callback cb) = 0;
    virtual void UpdateView(const SubDetailData& data, Callback cb) = 0;

    /// What inspect mode needs of a 3D presentation; none for flat ones.
    virtual Ref<Camera> SceneCamera() const { return {}; }
    virtual Ref<MaskedPhysicsRaycaster> MaskedRaycaster() const { return {}; }

protected:
    void OnDestroy() override;

    static void Call(const Callback& cb) {
        if (cb) {
            cb();
        }
    }
    Ref<CollectibleDetailController> DetailController() const { return detailController; }

private:
    AUTHORED_EXPECTED(CollectibleDetailController, detailController);
};

} // namespace Vexlin::CollectibleDetail
