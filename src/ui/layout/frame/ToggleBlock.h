#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/text/Color.h"

#include <optional>

namespace Vexlin {

class ComplexToggle;
class EnhanceablePanel;
class Graphic;
class LayoutElement;
class TextItem;
class ToggleGroup;

/// A titled group of options that feature code builds at run time, as the sections of the sort and filter
/// popups. Its options can share a group, so that one is on at a time, and can be kept from all being off.
class ToggleBlock : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Told the option's index and its new state.
    using ToggleCallback = OwnedCallback<int, bool>;

    int ToggleCount() const { return static_cast<int>(toggles.size()); }
    bool AllowSwitchOff() const { return allowSwitchOff; }
    /// False turns an option back on whenever all are off.
    void SetAllowSwitchOff(bool allow) { allowSwitchOff = allow; }

    /// An option without a callback never reports, and never turns another one on.
    void AddOption(const QString& name, bool active, ToggleCallback toggleCallback = {},
                   bool isDefault = false, bool registerToggle = true);
    void AddOption(const QString& icon, std::optional<Color> color, const QString& name, bool active,
                   ToggleCallback toggleCallback = {}, bool isDefault = false, bool registerToggle = true);
    /// Removes every option and makes the block usable again.
    void Clear();

    /// Not interactable, it shows its blockers, greys out, and describes what it waits for with `meta`.
    void SetInteractable(bool interactable, bool instant, const QString& meta = {});
    void SetAllTogglesOff();
    /// The titles of the options that are on, joined by commas.
    void RefreshDescription();
    /// Where only one option can be on, the option's own mark says all that the summary would.
    void HideDescription();
    /// The first option that is on; -1 when none is.
    int GetActiveToggleIndex() const;
    Ref<ComplexToggle> GetToggle(int index) const { return toggles.value(index); }
    void SetBlockTitle(const QString& title);

protected:
    void Start() override { ReleaseMinimumHeight(); }

private:
    void OnOptionToggled(int index, bool isOn, const ToggleCallback& callback);
    void ReleaseMinimumHeight();

    AUTHORED_REF(ToggleGroup, toggleGroup);
    /// Every option is made from it.
    AUTHORED_TEMPLATE(toggleTemplate);
    AUTHORED_REF(SceneObject, toggleParent);
    AUTHORED_REF(TextItem, toggleBlockTitle);
    /// Stays after the options among its siblings.
    AUTHORED_REF(SceneObject, keepLastObject);
    AUTHORED_REF(TextItem, descriptionText);
    AUTHORED(QColor, disabledColor, Color(0.5F, 0.5F, 0.5F).ToQColor());
    AUTHORED_LIST(Graphic, colorTintGraphicTargets);
    AUTHORED_LIST(SceneObject, uiBlockers);
    AUTHORED_REF(EnhanceablePanel, enhanceablePanel);
    AUTHORED_REF(LayoutElement, enhanceableLayoutElement);

    QList<Ref<ComplexToggle>> toggles;
    bool allowSwitchOff = true;
    bool describes = true;
    int defaultOnIndex = -1;
};

} // namespace Vexlin
