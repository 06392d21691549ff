/*
 * Binds the generic article list to ArticlePanel cells and to an authored view.
 */
#pragma once

#include "features/articles/presentation/ArticleListScreen.h"
#include "features/articles/presentation/ArticlePanel.h"

namespace Vexlin::Articles {

/// The article list made of article panels.
class ArticlesScreen : public ArticleListScreen<ArticlePanel> {
    Q_OBJECT
    QML_ELEMENT

public:
    using ArticleListScreen::ArticleListScreen;

protected:
    void Awake() override;
    // The base class reaches the view only through this, for its input events as well as for what
    // it displays.
    ArticleListView& ListView() const override { return *view; }
    void OnCellAdded(const Ref<ArticlePanel>& panel, const ArticleModelPtr& model) override;
    void OnCellRemoved(const Ref<ArticlePanel>& panel) override;

private:
    AUTHORED_REQUIRED(ArticleListView, view);
};

} // namespace Vexlin::Articles
