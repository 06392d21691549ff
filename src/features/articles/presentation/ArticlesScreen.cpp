/*
 * Fills each panel when the list adds it and listens for its taps, then stops listening when the
 * list removes it.
 */
#include "features/articles/presentation/ArticlesScreen.h"

namespace Vexlin::Articles {

void ArticlesScreen::Awake() {
    ListenToView();
}

void ArticlesScreen::OnCellAdded(const Ref<ArticlePanel>& panel, const ArticleModelPtr& model) {
    panel->Initialize(model);
    panel->OnClick.Add(this, &ArticlesScreen::NavigateToNewsDetail);
}

// Mirrors OnCellAdded, so a removed panel no longer opens articles.
void ArticlesScreen::OnCellRemoved(const Ref<ArticlePanel>& panel) {
    panel->OnClick.Remove(this, &ArticlesScreen::NavigateToNewsDetail);
}

} // namespace Vexlin::Articles
