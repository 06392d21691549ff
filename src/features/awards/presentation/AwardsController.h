#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "features/awards/data/AwardModel.h"

namespace Vexlin {
class EnhanceablePanel;
class SnapScrollCell;
class SnapScrollView;
} // namespace Vexlin

namespace Vexlin::Awards {

/// A carousel of set awards, one award view a cell.
class AwardsController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// An empty list hides the carousel and changes nothing else.
    void Initialize(QList<AwardModelPtr> awardModels, OwnedCallback<> onClaimCb, bool retainPosition,
                    bool trackClaimOrigin);
    void SetActive(bool visible);
    const QList<AwardModelPtr>& Models() const { return models; }

protected:
    void Awake() override;

private:
    void AttemptToAddListeners();
    void OnCellAdded(const Ref<SnapScrollCell>& cell, int index);
    void OnCellRemoved(const Ref<SnapScrollCell>& cell, int index);
    void OnToggleExpand();
    void UpdateRoosters();

    AUTHORED_REQUIRED(SnapScrollView, snapScrollView);
    AUTHORED_REQUIRED(SceneObject, awardRoot);
    AUTHORED_REF(EnhanceablePanel, enhanceablePanel);

    bool isInit = false;
    QList<AwardModelPtr> models;
    OwnedCallback<> onClaim;
    bool trackClaimOrigin = false;
};

} // namespace Vexlin::Awards
