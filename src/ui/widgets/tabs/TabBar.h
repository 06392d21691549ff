#pragma once

#include "core/config/FeatureState.h"
#include "engine/controls/Sprite.h"
#include "engine/geometry/Vector2.h"
#include "engine/objects/Component.h"
#include "ui/widgets/badges/ActivityType.h"

#include <optional>

namespace Vexlin {

class Tab;

/// A fixed row or column of tabs, one for each title, spread evenly over its area, of which one is selected.
/// Tabs whose feature is off are hidden but keep their place; those that are temporarily off show, but
/// answer a press with a popup.
class TabBar : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Direction { Horizontal, Vertical };
    Q_ENUM(Direction)

    /// The lists beside the titles may be empty, and are otherwise as long as the titles.
    void Init(int startTab, const QList<FeatureState>& tabStates, const QStringList& tabTitles,
              const QList<Sprite>& tabIcons = {}, const QList<std::optional<ActivityType>>& activityType = {},
              bool highlightTabs = false);
    void EnableTab(int index, bool enabled, bool enableDeactivatedButtonPopup);
    /// Relabels the tabs in place, as when the language changes; the selection stays.
    void SetTitles(const QStringList& tabTitles);
    /// As a press on the tab does: `tabClicked`, then `tabSelected`.
    void TabClicked(int index);
    void TabSelected(int index);
    void UpdateAppearanceDetails();
    void FitTabs();

    const QList<Ref<Tab>>& Tabs() const { return tabs; }
    int NumTabs() const { return numTabs; }

    Event<int> tabSelected;
    Event<int> tabClicked;

protected:
    void Awake() override;

private:
    Ref<Tab> AddTab(int index);
    Ref<SceneObject> Area() const;

    AUTHORED(Vexlin::TabBar::Direction, direction, Direction::Horizontal);
    AUTHORED(float, spacing, 0);
    /// Each tab is made from it, the first one included.
    AUTHORED_TEMPLATE(tab);
    /// Where the tabs go: the bar's own object, unless it is set.
    AUTHORED_REF(SceneObject, tabParent);
    /// The area to fill: the bar's own, unless it is set.
    AUTHORED_REF(SceneObject, tabWindow);
    AUTHORED(Vexlin::Vector2, tabPivot, Vector2(0.5F, 0.5F));

    int numTabs = 0;
    QList<Ref<Tab>> tabs;
    bool highlightTabs = false;
};

} // namespace Vexlin
