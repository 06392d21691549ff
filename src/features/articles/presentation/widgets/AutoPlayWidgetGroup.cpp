/*
 * Coordinates the videos of an article through two lists: the members with their playing flags,
 * and those in view with their places. ReadyToPlay events may start a video, and Playing events
 * pause the others. Widgets are held as plain pointers, so RemoveWidget must clear both lists
 * while the widget still exists.
 */
#include "features/articles/presentation/widgets/AutoPlayWidgetGroup.h"

#include <algorithm>

namespace Vexlin::Articles {

// The pointer refers into the vector and is valid only until members are added or removed.
AutoPlayWidgetGroup::Member* AutoPlayWidgetGroup::Find(const IAutoPlayWidget* widget) {
    const auto found = std::ranges::find(widgets, widget, &Member::widget);
    return found == widgets.end() ? nullptr : &*found;
}

bool AutoPlayWidgetGroup::Contains(const IAutoPlayWidget* widget) const {
    return std::ranges::find(widgets, widget, &Member::widget) != widgets.end();
}

void AutoPlayWidgetGroup::AddWidget(IAutoPlayWidget* widget) {
    if (!widget || Contains(widget)) {
        return;
    }
    widgets.push_back({widget, false});
    widget->Playing.Add(this, &AutoPlayWidgetGroup::OnPlaying);
    widget->ReadyToPlay.Add(this, &AutoPlayWidgetGroup::OnReadyToPlay);
    // A widget that became ready before joining raised its event unheard, so it is handled here,
    // with place 0 because its real one is not known yet.
    if (widget->IsReadyToPlay()) {
        OnReadyToPlay(widget, 0, true);
    }
}

void AutoPlayWidgetGroup::RemoveWidget(IAutoPlayWidget* widget) {
    if (!widget || !Contains(widget)) {
        return;
    }
    widget->Playing.Remove(this, &AutoPlayWidgetGroup::OnPlaying);
    widget->ReadyToPlay.Remove(this, &AutoPlayWidgetGroup::OnReadyToPlay);
    std::erase_if(widgets, [widget](const Member& member) { return member.widget == widget; });
    std::erase_if(readyWidgets, [widget](const Ready& ready) { return ready.widget == widget; });
}

void AutoPlayWidgetGroup::Pause() {
    // Collected first, since a pause can raise Playing and change the flags being read.
    std::vector<IAutoPlayWidget*> playing;
    for (const Member& member : widgets) {
        if (member.playing) {
            playing.push_back(member.widget);
        }
    }
    for (IAutoPlayWidget* widget : playing) {
        widget->AutoPause();
    }
}

void AutoPlayWidgetGroup::OnReadyToPlay(IAutoPlayWidget* widget, int siblingIndex, bool isVisible) {
    if (!widget) {
        return;
    }
    const auto ready = std::ranges::find(readyWidgets, widget, &Ready::widget);
    if (isVisible) {
        if (ready == readyWidgets.end()) {
            readyWidgets.push_back({widget, siblingIndex});
        } else {
            ready->siblingIndex = siblingIndex;
        }
    } else if (ready != readyWidgets.end()) {
        readyWidgets.erase(ready);
    }
    // While a member plays, only the ready list is updated.
    if (std::ranges::any_of(widgets, &Member::playing)) {
        return;
    }
    // By place in the article; equal places keep the order in which they came into view.
    std::vector<std::pair<int, std::size_t>> byPlace;
    for (std::size_t position = 0; position < readyWidgets.size(); ++position) {
        byPlace.emplace_back(readyWidgets[position].siblingIndex, position);
    }
    // Pairs sort by place, then by position: places 5, 2, 2 give (2,1), (2,2), (5,0), so the
    // second entry is tried first.
    std::ranges::sort(byPlace);
    // AutoPlay can raise events that alter readyWidgets, so the positions index a copy. Contains
    // then skips a candidate that has left meanwhile.
    const std::vector<Ready> candidates = readyWidgets;
    for (const auto& [place, position] : byPlace) {
        IAutoPlayWidget* candidate = candidates[position].widget;
        if (Contains(candidate) && candidate->AutoPlay()) {
            return;
        }
    }
}

void AutoPlayWidgetGroup::OnPlaying(IAutoPlayWidget* widget, bool isPlaying) {
    Member* member = Find(widget);
    if (!member) {
        return;
    }
    member->playing = isPlaying;
    // A stop only clears the flag; the next automatic start waits for another ReadyToPlay.
    if (!isPlaying) {
        return;
    }
    // Pausing one raises its own Playing, which writes the same list: collect first.
    std::vector<IAutoPlayWidget*> others;
    for (const Member& each : widgets) {
        if (each.playing && each.widget != widget) {
            others.push_back(each.widget);
        }
    }
    for (IAutoPlayWidget* other : others) {
        other->AutoPause();
    }
}

} // namespace Vexlin::Articles
