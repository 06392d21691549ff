#pragma once

#include "engine/objects/ObjectTemplate.h"
#include "features/articles/data/ArticleModel.h"
#include "features/home/presentation/modules/ClaimableModuleBase.h"

namespace Vexlin {
class ButtonPresenter;
} // namespace Vexlin

namespace Vexlin::Articles {
class ArticlePanel;
} // namespace Vexlin::Articles

namespace Vexlin::Home {

struct HomeScreenRefreshedEvent;

/// The home module of the most recent articles, each as an article panel, with buttons that open the
/// article list. It fetches when it is made and on every refresh of home while its feature is on.
class NewArticlesModule : public ClaimableModuleBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using ClaimableModuleBase::ClaimableModuleBase;

    FeatureState GetFeatureState() const override;
    Task<> FetchArticles();
    void OnArticle(const Articles::ArticleInitializationDataPtr& data);
    void OnViewAll();
    int ShownCount() const { return static_cast<int>(articles.size()); }

protected:
    void Awake() override;

private:
    void RemovePanels();
    void OnHomeScreenRefreshed(const HomeScreenRefreshedEvent& event);

    AUTHORED_TEMPLATE(articleTemplate);
    /// Where the panels go.
    AUTHORED_REQUIRED(SceneObject, articleParent);
    AUTHORED_LIST(ButtonPresenter, viewAllButtons);

    QList<Ref<Articles::ArticlePanel>> articles;
};

} // namespace Vexlin::Home
