#pragma once

#include "features/missions/presentation/items/BaseMissionItemView.h"

namespace Vexlin {
class Image;
} // namespace Vexlin

namespace Vexlin::Missions {

class TabMissionExpansionView;
class TabMissionFooterView;
class TabMissionItemBaseView;

/// One cell of a mission tab, put together from the three parts of the look that its mission takes: the
/// head, what folds out and the foot that folds it. The parts stay while the look does, so a recycled cell
/// only updates their content.
class TabMissionItemView : public BaseMissionItemView {
    Q_OBJECT
    QML_ELEMENT

public:
    using BaseMissionItemView::BaseMissionItemView;

    void Initialize(MissionPtr mission, QString collectiblesCacheTag, ClaimCallback claimCb,
                    const Ref<TabMissionItemDefinitionSO>& look) override;
    void ConnectFooterView(const Ref<TabMissionFooterView>& footer);

    const Ref<TabMissionItemDefinitionSO>& LastDefinition() const { return lastDefinition; }
    const Ref<TabMissionItemBaseView>& ItemBaseView() const { return itemBaseView; }
    const Ref<TabMissionExpansionView>& ExpansionView() const { return expansionView; }

protected:
    void OnEnable() override;
    void OnMinimizeComplete() override;
    void OnMaximize() override;
    void InitExpansionView(const Mission&) override {}

private:
    /// The part made from `part` in `attach`, in place of the one there.
    template <class Part>
    Ref<Part> Replace(const Ref<SceneObject>& attach, const ObjectTemplate& part);

    AUTHORED_REQUIRED(SceneObject, baseAttach);
    AUTHORED_REQUIRED(SceneObject, expansionAttach);
    AUTHORED_REQUIRED(SceneObject, footerAttach);
    AUTHORED_REF(Image, backgroundImage);
    AUTHORED_REF(Image, outlineImage);

    Ref<TabMissionItemBaseView> itemBaseView;
    Ref<TabMissionExpansionView> expansionView;
    Ref<TabMissionFooterView> footerView;
    Ref<TabMissionItemDefinitionSO> lastDefinition;
};

} // namespace Vexlin::Missions
