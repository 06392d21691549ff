/*
 * Each pushed page gets a pooled container, and the stack pairs the two with the current page
 * last. A push or pop first blocks touches, then runs the outgoing and incoming transitions side
 * by side. Popping resets the container, which returns its page and frees it for another push.
 */
#include "ui/layout/hosting/PrefabsNavigator.h"

#include "engine/geometry/LayoutGroup.h"
#include "engine/geometry/LayoutRebuilder.h"
#include "engine/tasks/Tasks.h"
#include "ui/layout/container/TransitionLayoutContainer.h"
#include "ui/layout/hosting/PrefabContainer.h"
#include "ui/navigation/BackButtonManager.h"

namespace Vexlin {

void PrefabsNavigator::Awake() {
    SetInteractionEnabled(interactionEnabled);
    // The blocker depends on two conditions, so it is worked out again, with the stored flag
    // unchanged, when the shared back state changes.
    BackButtonManager::BackEnabled.Add(this, [this] { SetInteractionEnabled(interactionEnabled); });
    RectTransform::Of(Object())->Resized.Add(this, &PrefabsNavigator::OnResized);
}

MonoBehaviourPool<PrefabContainer>& PrefabsNavigator::Pool() {
    // Made on first use, with the container parent found at that moment.
    if (!containerPool) {
        containerPool.emplace(ContainerParent());
    }
    return *containerPool;
}

void PrefabsNavigator::SetInteractionEnabled(bool enabled) {
    interactionEnabled = enabled;
    interactionBlocker.SetActive(!enabled || !BackButtonManager::IsBackEnabled());
}

Task<> PrefabsNavigator::HideCurrentContainerAsync(QString animationName,
                                                   CancellationToken /*cancellationToken*/) {
    if (containers.isEmpty()) {
        co_return;
    }
    const Ref<PrefabContainer> current = containers.last().first;
    co_await current->SetVisibleAsync(false, animationName);
}

Task<bool> PrefabsNavigator::NavigateTo(Ref<RectTransform> rectTransform,
                                        CancellationToken cancellationToken) {
    SetInteractionEnabled(false);
    if (!rectTransform || !containerTemplate) {
        co_return false;
    }
    // Not awaited, so the old page leaves while the new one arrives. It looks up the last entry,
    // so it must start before the new one is appended.
    HideCurrentContainerAsync(forwardOutAnimationName);
    Ref<PrefabContainer> container = Pool().TryAcquireObject(ContainerParent());
    if (!container) {
        container = containerTemplate.Instantiate<PrefabContainer>(ContainerParent());
        container->SetActive(true);
        // A new container joins the pool as already in use, so that a later release can hand it
        // out again.
        Pool().AddAndAcquireObject(container);
    }
    // Taken before the append; only a page pushed onto another gets the forward-in transition.
    const bool first = containers.isEmpty();
    containers.append({container, rectTransform});
    co_await container->ShowAsync(rectTransform, first ? QString() : forwardInAnimationName);
    SetInteractionEnabled(true);
    // Cancelling is looked at after the page is shown: it turns the result to false, but the page
    // stays on the stack.
    co_return !cancellationToken.IsCancelled();
}

Task<bool> PrefabsNavigator::NavigateBack(CancellationToken cancellationToken) {
    SetInteractionEnabled(false);
    if (containers.isEmpty()) {
        co_return false;
    }
    // The last page goes without a transition, since no page lies below to bring in, and the depth
    // drops from 1 to 0.
    if (containers.size() == 1) {
        ReleaseContainer(containers.last().first);
        co_return true;
    }
    // Taken off the stack first, so that the last entry is now the page to return to.
    const Ref<PrefabContainer> leaving = containers.takeLast().first;
    const Task<> hidden = leaving->SetVisibleAsync(false, backOutAnimationName);
    co_await containers.last().first->SetVisibleAsync(true, backInAnimationName);
    if (cancellationToken.IsCancelled()) {
        ReleaseContainer(leaving);
        co_return false;
    }
    // The hide was started before the show and is awaited after it, so the leaving page goes back
    // only once its transition has ended.
    co_await hidden;
    SetInteractionEnabled(true);
    ReleaseContainer(leaving);
    co_return true;
}

bool PrefabsNavigator::ReleaseContainer(const Ref<PrefabContainer>& container) {
    // Finds nothing when NavigateBack has already taken the entry off the stack.
    containers.removeIf([&container](const auto& entry) { return entry.first == container; });
    const bool pooled = Pool().ReleaseObject(container);
    if (container) {
        container->Reset();
    }
    return pooled;
}

void PrefabsNavigator::Release() {
    // The list is emptied before the loop, so a resize meanwhile sees no current page, and a
    // repeated Release has no pages to hand back.
    for (const auto& [container, page] : std::exchange(containers, {})) {
        if (container) {
            container->Reset();
            Pool().ReleaseObject(container);
        }
    }
    SetInteractionEnabled(true);
}

void PrefabsNavigator::OnResized() {
    if (containers.isEmpty() || !containers.last().first) {
        return;
    }
    if (const Ref<LayoutGroup> group = containers.last().first->GetLayoutGroup()) {
        LayoutRebuilder::ForceRebuild(group);
    }
}

} // namespace Vexlin
