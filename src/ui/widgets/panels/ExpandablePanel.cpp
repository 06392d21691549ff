/*
 * Switches a window on and off and turns its indicator by half a turn to match. Clicks go through
 * Minimize or Maximize, which set the state before raising their event, so listeners already see
 * the new value.
 */
#include "ui/widgets/panels/ExpandablePanel.h"

namespace Vexlin {

namespace {

constexpr float HalfTurn = 180;

} // namespace

void ExpandablePanel::Minimize() {
    SetExpandedState(false);
    OnMinimize.Raise();
}

void ExpandablePanel::Maximize() {
    SetExpandedState(true);
    OnMaximize.Raise();
}

void ExpandablePanel::SetExpandedState(bool isExpanded) {
    if (std::exchange(expanded, isExpanded) != isExpanded) {
        Refresh();
    }
}

void ExpandablePanel::SetStartExpanded(bool startExpanded) {
    startMaximized = startExpanded;
    expanded = startExpanded;
    // Runs without comparing, as the scene may not match the flag yet.
    Refresh();
}

void ExpandablePanel::Refresh() {
    expandedWindow.SetActive(expanded);
    if (expandedIndicator) {
        // With an angle of 90, open gives 90 and closed 270.
        expandedIndicator->SetRotation(maximizedIndicatorAngle + (expanded ? 0 : HalfTurn));
    }
}

void ExpandablePanel::Awake() {
    button->Clicked.Add(this, &ExpandablePanel::OnToggleExpanded);
    SetStartExpanded(startMaximized);
}

void ExpandablePanel::OnToggleExpanded() {
    if (expanded) {
        Minimize();
    } else {
        Maximize();
    }
}

} // namespace Vexlin
