/*
 * Edits the stack of opened screens, whose last entry is the current one, and unloads scenes that
 * drop out of it in Clear and Trim.
 */
#include "ui/navigation/routing/BackStack.h"

#include "engine/objects/Scenes.h"

namespace Vexlin {

bool BackStack::Remove(const UrlBuilderPtr& url) {
    const qsizetype index = entries.lastIndexOf(url);
    if (index < 0) {
        return false;
    }
    entries.removeAt(index);
    // After the removal, index points at the entry that was above. With scenes S, T, S, removing
    // the first finds S again higher up and gives false, as does an unknown url.
    return !Shows(url->Scene(), index);
}

void BackStack::Clear() {
    if (entries.isEmpty()) {
        return;
    }
    const UrlBuilderPtr top = entries.takeLast();
    top->destroyOnTransitionOutFinished = true;
    while (!entries.isEmpty()) {
        const QString scene = entries.takeLast()->Scene();
        if (!doNotDestroyOnNavigation.contains(scene)) {
            Scenes::Unload(scene);
        }
    }
    entries.append(top);
}

void BackStack::Trim(int limit) {
    // The current screen always stays.
    const int kept = std::max(limit, 1);
    if (Size() <= kept) {
        return;
    }
    titles = titles.last(std::min<qsizetype>(kept, titles.size()));
    while (Size() > kept) {
        // Takes the newest surplus entry first: with four entries and two kept, index 1 goes, then
        // index 0. A scene is unloaded once no remaining entry shows it.
        const QString scene = entries.takeAt(Size() - kept - 1)->Scene();
        if (!Shows(scene)) {
            Scenes::Unload(scene);
        }
    }
}

bool BackStack::Shows(const QString& scene, qsizetype fromIndex) const {
    return std::any_of(entries.begin() + fromIndex, entries.end(),
                       [&](const UrlBuilderPtr& entry) { return entry->Scene() == scene; });
}

} // namespace Vexlin
