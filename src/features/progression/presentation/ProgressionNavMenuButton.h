#pragma once

#include "engine/objects/Component.h"
#include "features/progression/business/ProgressionModel.h"

namespace Vexlin {
class RoosterItem;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Fields {
class ObjectTogglePropertyField;
} // namespace Vexlin::Fields

namespace Vexlin::Progression {

/// The season on the menu's progression entry: the level (or the bonus label), the levels to claim as a
/// badge, a coming-soon look without a running season, and the pass look once it is bought.
class ProgressionNavMenuButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int LEVEL_FONT_SIZE = 40;
    static constexpr int BONUS_FONT_SIZE = 28;

    using Component::Component;

    void SetProgressionItems(ProgressionModelPtr progressionModel);
    Task<> SetBonusPropertyFields(bool bonusEnabled, bool isInBonusLevel);

protected:
    void Start() override;

private:
    AUTHORED_REF(TextItem, seasonLevelText);
    AUTHORED_REF(RoosterItem, roosterItem);
    AUTHORED_REQUIRED(SceneObject, comingSoonRoot);
    AUTHORED_LIST(Fields::ObjectTogglePropertyField, bonusObjectToggles);
    AUTHORED_LIST(Fields::ObjectTogglePropertyField, bonusLevelObjectToggles);
};

} // namespace Vexlin::Progression
