#pragma once

#include "features/articles/presentation/ArticleListItem.h"
#include "features/articles/presentation/ArticleListScreen.h"

namespace Vexlin::Articles {

/// The article list whose cells carry the unread badge, with a control that marks everything read while
/// something is unread.
class ArticleListController : public ArticleListScreen<ArticleListItem> {
    Q_OBJECT
    QML_ELEMENT

public:
    using ArticleListScreen::ArticleListScreen;

    Task<> MarkAllAsRead();

protected:
    void Awake() override;
    ArticleListView& ListView() const override { return *view; }
    void OnCellAdded(const Ref<ArticleListItem>& item, const ArticleModelPtr& model) override;
    void OnCellRemoved(const Ref<ArticleListItem>& item) override;
    Task<> AfterRefresh() override;

private:
    void MarkAllNow() { MarkAllAsRead(); }

    AUTHORED_REQUIRED(ArticleListView, view);
};

} // namespace Vexlin::Articles
