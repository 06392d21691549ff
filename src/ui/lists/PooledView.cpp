/*
 * Shows a given number of item views by switching pool entries on from the front and off at the
 * end, making new views only when the pool is too short. The loadable flavour adds an overlay that
 * takes the place of the content while loading.
 */
#include "ui/lists/PooledView.h"

namespace Vexlin::Lists {

void PooledViewCore::Show(int viewCount) {
    SetActive(true);
    ResizePool(viewCount);
    noItemsMark.SetActive(viewCount < 1);
    for (int position = 0; position < viewPool.size() && position < viewCount; ++position) {
        viewPool[position].second = true;
    }
}

void PooledViewCore::Hide() {
    ResizePool(0);
    SetActive(false);
}

int PooledViewCore::ViewCount() const {
    return int(
        std::ranges::count_if(viewPool, [](const auto& entry) { return entry.second && entry.first; }));
}

Ref<QObject> PooledViewCore::GetPooledView(int index) const {
    if (index < 0 || index >= viewPool.size() || !viewPool[index].second) {
        return {};
    }
    return viewPool[index].first;
}

void PooledViewCore::ResizePool(int size) {
    // A pool of 5 resized to 3 switches positions 3 and 4 off and passes them to ViewHidden, even
    // if they were already off. A negative size counts as 0.
    for (int position = std::max(0, size); position < viewPool.size(); ++position) {
        viewPool[position].second = false;
        ViewHidden(viewPool[position].first);
    }
    while (viewPool.size() < size) {
        viewPool.append({CreateView(), true});
    }
}

Ref<QObject> PooledViewCore::CreateView() {
    // Without a template, ResizePool still appends the empty result, so its loop ends; ViewCount
    // leaves such entries out.
    if (!viewTemplate) {
        return {};
    }
    const Ref<QObject> parent = viewContainer ? Ref<QObject>(viewContainer.GetRef()) : Ref<QObject>(Object());
    const Ref<QObject> view = ViewOf(viewTemplate.Instantiate<SceneObject>(parent));
    ViewCreated(view);
    return view;
}

void LoadablePooledViewCore::Show(int viewCount) {
    SetLoadingVisible(false);
    PooledViewCore::Show(viewCount);
}

void LoadablePooledViewCore::Hide() {
    PooledViewCore::Hide();
    SetLoadingVisible(false);
}

void LoadablePooledViewCore::ShowLoading() {
    PooledViewCore::Show(0);
    SetLoadingVisible(true);
}

void LoadablePooledViewCore::SetLoadingVisible(bool visible) {
    content.SetActive(!visible);
    if (visible) {
        loadingScreen.Show(Object());
    } else {
        loadingScreen.Hide();
    }
}

} // namespace Vexlin::Lists
