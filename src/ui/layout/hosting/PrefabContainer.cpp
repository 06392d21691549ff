/*
 * Borrows a page from elsewhere in the scene: it notes the old parent, moves the page under its
 * own root and later puts it back. One page is held at a time, so hosting another first returns
 * the one before.
 */
#include "ui/layout/hosting/PrefabContainer.h"

#include "engine/geometry/Canvas.h"
#include "engine/geometry/LayoutGroup.h"
#include "engine/tasks/Tasks.h"
#include "ui/layout/container/TransitionLayoutContainer.h"
#include "ui/utility/RectTransformExtensions.h"

namespace Vexlin {

Task<> PrefabContainer::ShowAsync(Ref<RectTransform> page, QString animationName) {
    Reset();
    rectTransform = page;
    // Read before the move below, which would otherwise replace the parent that Reset needs.
    const Ref<SceneObject> parent = page ? page->Object()->Parent() : nullptr;
    rectTransformParent = parent ? RectTransform::Of(parent) : nullptr;
    if (page && root) {
        page->Object()->SetParent(root);
        RectTransformExtensions::FillParent(page);
    }
    co_await SetVisibleAsync(true, animationName);
}

Task<> PrefabContainer::SetVisibleAsync(bool visible, QString animName) {
    if (visible) {
        // A show applies before its transition and a hide after it, so the page can be seen while
        // either plays.
        SetVisible(true);
    }
    if (layoutContainer && TransitionLayoutContainer::IsAnimated(animName)) {
        const TaskCompletionSource<> ended;
        layoutContainer->PlayTransition(animName, {this, [ended] { ended.TrySetResult(); }});
        if (visible) {
            co_return;
        }
        co_await ended.GetTask();
    }
    if (!visible) {
        SetVisible(false);
    }
}

Ref<LayoutGroup> PrefabContainer::GetLayoutGroup() const {
    return layoutGroup;
}

void PrefabContainer::SetVisible(bool visible) {
    if (!rectTransform) {
        return;
    }
    // A canvas page has just its canvas switched, and its object stays as it was; other pages are
    // switched as whole objects.
    if (Canvas* canvas = qobject_cast<Canvas*>(rectTransform->Item())) {
        canvas->SetCanvasEnabled(visible);
    } else {
        rectTransform->Object()->SetActive(visible);
    }
}

void PrefabContainer::Reset() {
    // Both fields are emptied first, so a second Reset finds nothing and returns.
    const Ref<RectTransform> page = std::exchange(rectTransform, nullptr);
    const Ref<RectTransform> parent = std::exchange(rectTransformParent, nullptr);
    if (!page || !parent || !page->Object()->Parent()) {
        return;
    }
    page->Object()->SetParent(parent->Object());
    RectTransformExtensions::ResetRect(RectTransform::Of(layoutGroup->Object()));
    page->Object()->SetActive(false);
    RectTransformExtensions::ResetRect(page);
}

} // namespace Vexlin
