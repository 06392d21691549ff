#pragma once

#include "core/config/FeatureState.h"
#include "engine/events/OwnedCallback.h"
#include "features/articles/data/ArticleModel.h"
#include "features/home/presentation/spotlight/FeatureSpotlightItem.h"

namespace Vexlin {
class Button;
class RawImage;
class TextItem;
class TextureFetchAsync;
} // namespace Vexlin

namespace Vexlin::Home {

class FeatureSpotlightView;

struct ArticleSpotlightData : FeatureSpotlightData {
    /// As the list gave it: id, title and header image.
    Articles::ArticleModelPtr Article;
    OwnedCallback<Articles::ArticleModelPtr> OnArticle;
};

/// One article of the news section: its header picture with the title, or the title alone.
class ArticleSpotlightItem : public FeatureSpotlightItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int ARTICLE_LIST_HEIGHT = 512;
    static constexpr int SPOTLIGHT_HEIGHT = 280;

    using FeatureSpotlightItem::FeatureSpotlightItem;

    void Init(const SpotlightDataPtr& data) override;
    void OnViewClicked();

protected:
    void Awake() override;

private:
    Task<> SetImageUrl(QString url);

    AUTHORED_REQUIRED(SceneObject, headerImageRoot);
    AUTHORED_REQUIRED(RawImage, image);
    AUTHORED_REQUIRED(Button, viewButton);
    AUTHORED_REF(TextureFetchAsync, textureFetchAsync);
    AUTHORED_REQUIRED(SceneObject, headerRoot);
    AUTHORED_REQUIRED(TextItem, headerTitle);
    AUTHORED_REQUIRED(SceneObject, noHeaderRoot);
    AUTHORED_REQUIRED(TextItem, noHeaderTitle);

    std::shared_ptr<const ArticleSpotlightData> articleData;
};

/// The news section of home: up to ten of the user's articles, two a page; a tap opens the article.
class ArticleSpotlightController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int VisibleItemCount = 2;
    static constexpr int MaxItemCount = 10;

    using Component::Component;

    Task<> FetchArticles();
    void OnViewAll();
    Task<> OnViewArticle(Articles::ArticleModelPtr article);

protected:
    void Start() override;

private:
    AUTHORED_REQUIRED(FeatureSpotlightView, view);
};

} // namespace Vexlin::Home
