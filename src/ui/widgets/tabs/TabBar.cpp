/*
 * Creates tabs from a template as titles require, lays them out over the area and keeps one of
 * them selected. Init fills and places the tabs before it selects the first. A press comes back
 * from the tab through TabClicked, which raises tabClicked and goes on to TabSelected, where the
 * looks change and tabSelected is raised. Tabs are kept in a list in which position and index
 * agree, and layout counts titles, not visible tabs.
 */
#include "ui/widgets/tabs/TabBar.h"

#include "engine/events/OwnedCallback.h"
#include "engine/geometry/RectTransform.h"
#include "ui/widgets/tabs/Tab.h"

namespace Vexlin {

void TabBar::Awake() {
    // The layout is computed from the area's size, so it has to be redone whenever that changes.
    RectTransform::Of(Area())->Resized.Add(this, &TabBar::FitTabs);
    FitTabs();
}

Ref<SceneObject> TabBar::Area() const {
    return tabWindow ? tabWindow.GetRef() : Object();
}

Ref<Tab> TabBar::AddTab(int index) {
    const Ref<Tab> added = tab.Instantiate<Tab>(tabParent ? tabParent.GetRef() : Object());
    tabs.append(added);
    // The index must equal the tab's position in the list, because TabSelected compares positions
    // with it. Both callers keep to this by passing the list's size before the append.
    added->Init(index, OwnedCallback<int>(this, [this](int clicked) { TabClicked(clicked); }),
                Tab::AlignmentOptions::None);
    return added;
}

void TabBar::Init(int startTab, const QList<FeatureState>& tabStates, const QStringList& tabTitles,
                  const QList<Sprite>& tabIcons, const QList<std::optional<ActivityType>>& activityType,
                  bool highlight) {
    highlightTabs = highlight;
    if (tabs.isEmpty() && tab) {
        AddTab(0);
    }
    const auto usable =
        std::ranges::count_if(tabStates, [](FeatureState state) { return state != FeatureState::Off; });
    const bool popupEnabled = usable > 1;

    // Runs over the longer of the two, so that a later Init with fewer titles also reaches the
    // surplus tabs: with 5 tabs and 3 titles, those at 3 and 4 are hidden and kept for reuse.
    const auto count = std::max(tabTitles.size(), tabs.size());
    for (int index = 0; index < count; ++index) {
        if (index >= tabs.size()) {
            if (!tab) {
                break;
            }
            AddTab(index);
        }
        const Ref<Tab>& item = tabs[index];
        if (!item) {
            continue;
        }
        if (index >= tabTitles.size()) {
            item->SetActive(false);
            continue;
        }
        // Lists shorter than the titles leave the rest of the tabs plain and usable.
        const FeatureState state = index < tabStates.size() ? tabStates[index] : FeatureState::On;
        item->SetTitle(tabTitles[index]);
        item->SetIcon(index < tabIcons.size() ? tabIcons[index] : Sprite());
        // QList::value gives an empty optional past the end of the list, which hides the badge.
        item->SetActivityType(activityType.value(index));
        item->SetActive(state != FeatureState::Off);
        EnableTab(index, popupEnabled && state == FeatureState::On, popupEnabled);
    }
    UpdateAppearanceDetails();
    // Has to be set before FitTabs, which divides the area by it and does nothing while it is 0.
    numTabs = static_cast<int>(tabTitles.size());
    FitTabs();
    // Raises tabSelected but not tabClicked, so listeners can tell the starting choice from a
    // press.
    TabSelected(startTab);
}

void TabBar::SetTitles(const QStringList& tabTitles) {
    const auto count = std::min(tabTitles.size(), tabs.size());
    for (int index = 0; index < count; ++index) {
        if (tabs[index]) {
            tabs[index]->SetTitle(tabTitles[index]);
        }
    }
    FitTabs();
}

void TabBar::EnableTab(int index, bool enabled, bool enableDeactivatedButtonPopup) {
    if (index >= 0 && index < tabs.size() && tabs[index]) {
        tabs[index]->SetButtonEnabled(enabled, enableDeactivatedButtonPopup);
    }
}

void TabBar::TabClicked(int index) {
    tabClicked.Raise(index);
    TabSelected(index);
}

// The index is not checked: one that matches no tab, such as -1, deselects them all and is still
// announced.
void TabBar::TabSelected(int index) {
    for (int position = 0; position < tabs.size(); ++position) {
        if (tabs[position]) {
            tabs[position]->SetSelected(position == index, highlightTabs);
        }
    }
    tabSelected.Raise(index);
}

void TabBar::UpdateAppearanceDetails() {
    // Every tab is reset first, because a tab that used to be the last may now stand in the
    // middle. A single tab keeps the plain look, being both ends at once.
    for (const Ref<Tab>& item : std::as_const(tabs)) {
        if (item) {
            item->RefeshAlignmentObjects(Tab::AlignmentOptions::None);
        }
    }
    if (tabs.size() < 2) {
        return;
    }
    if (tabs.first()) {
        tabs.first()->RefeshAlignmentObjects(Tab::AlignmentOptions::Left);
    }
    if (tabs.last()) {
        tabs.last()->RefeshAlignmentObjects(Tab::AlignmentOptions::Right);
    }
}

void TabBar::FitTabs() {
    if (numTabs < 1) {
        return;
    }
    const Vector2 area = RectTransform::Of(Area())->Size();
    const auto n = static_cast<float>(numTabs);
    const bool horizontal = direction == Direction::Horizontal;
    // There is one gap fewer than tabs: an area 320 long with spacing 10 and 3 tabs gives (320 -
    // 20) / 3 = 100 for each.
    const float length = ((horizontal ? area.x : area.y) - spacing * (n - 1)) / n;
    for (int index = 0; index < tabs.size(); ++index) {
        if (!tabs[index]) {
            continue;
        }
        const Ref<RectTransform> rect = RectTransform::Of(tabs[index]->Object());
        const auto step = static_cast<float>(index);
        rect->SetAnchors(tabPivot, tabPivot);
        rect->SetPivot(tabPivot);
        if (horizontal) {
            rect->SetSize({length, area.y});
            // Measured from the middle of the area to the middle of the tab, which fits the
            // default pivot of 0.5. In the example above the three tabs land at -110, 0 and 110.
            rect->SetAnchoredPosition({length / 2 + (length + spacing) * step - area.x / 2, 0});
        } else {
            rect->SetSize({area.x, length});
            // The upward axis is positive, so the first tab gets the highest value and later ones
            // step down.
            rect->SetAnchoredPosition({0, area.y / 2 - (length + spacing) * step - length / 2});
        }
    }
}

} // namespace Vexlin
