/*
 * Fills the home news section with a capped list of articles and draws each one as a spotlight
 * item. Start sets up the view and, when the feature is on, runs FetchArticles, which wraps each
 * article in a record with a callback into the controller. An item receives its record through
 * Init, picks a layout and loads its own picture. A tap goes from the item's button through that
 * callback to OnViewArticle, which loads the article by id before opening the detail screen.
 */
#include "features/home/presentation/news/ArticleSpotlightController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/config/URLs.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/controls/RawImage.h"
#include "engine/geometry/RectTransform.h"
#include "engine/rendering/Texture.h"
#include "engine/tasks/Tasks.h"
#include "engine/typography/TextItem.h"
#include "features/articles/business/ArticleManager.h"
#include "features/home/presentation/spotlight/FeatureSpotlightView.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/widgets/images/TextureFetchAsync.h"

namespace Vexlin::Home {

using Articles::ArticleModelPtr;

void ArticleSpotlightItem::Awake() {
    viewButton->Clicked.Add(this, &ArticleSpotlightItem::OnViewClicked);
}

void ArticleSpotlightItem::Init(const SpotlightDataPtr& data) {
    Object()->SetActive(true);
    articleData = InitAs<ArticleSpotlightData>(data);
    if (!articleData || !articleData->Article) {
        return;
    }
    const ArticleModelPtr& article = articleData->Article;
    const bool hasHeader = article->HasHeaderImage();
    // Exactly one of the two layouts is on after this. Both are set on each Init, so an item given
    // another article does not keep the previous layout.
    headerRoot->SetActive(hasHeader);
    headerImageRoot->SetActive(hasHeader);
    noHeaderRoot->SetActive(!hasHeader);
    if (hasHeader) {
        headerTitle->SetText(article->Title());
        SetImageUrl(URLs::GetNewsImageUrl(article->HeaderImageURL()));
    } else {
        noHeaderTitle->SetText(article->Title());
    }
}

Task<> ArticleSpotlightItem::SetImageUrl(QString url) {
    if (!textureFetchAsync) {
        co_return;
    }
    textureFetchAsync->Init(url, image.GetRef());
    // The token is taken before the first wait and tested after it, since the item may be
    // cancelled while the texture loads; the image is resized only once that test has passed.
    const CancellationToken token = GetCancellationToken();
    TexturePtr texture;
    if (GameConfig::HasDpmV3For(GameConfig::Bundle())) {
        texture = (co_await textureFetchAsync->FetchHashedAsync()).Texture;
    } else {
        texture = co_await textureFetchAsync->Fetch();
    }
    if (token.IsCancelled() || !texture) {
        co_return;
    }
    // Scales the texture by 280 / 512, about 0.547, and keeps its proportions: 1024 by 512 becomes
    // 560 by 280. The casts prevent an integer division, which would yield 0.
    const float scale = float(SPOTLIGHT_HEIGHT) / float(ARTICLE_LIST_HEIGHT);
    RectTransform::Of(image.GetRef())->SetSize(Vector2(texture->Width() * scale, texture->Height() * scale));
}

void ArticleSpotlightItem::OnViewClicked() {
    if (!articleData || !articleData->Article) {
        return;
    }
    if (articleData->OnArticle) {
        articleData->OnArticle(articleData->Article);
    }
    AnalyticsManager::TrackHomescreen_ArticleViewed(articleData->Article->ArticleId());
}

void ArticleSpotlightController::Start() {
    const FeatureState state =
        FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_HM_ARTICLES,
                                              FeatureStateSettings::FEATURE_KEY_NEWS, FeatureState::On);
    view->Init(I2Loc::Get("Home/SPOTLIGHT_NEWS"), VisibleItemCount,
               OwnedCallback<>(this, &ArticleSpotlightController::OnViewAll), state);
    if (state == FeatureState::On) {
        FetchArticles();
    }
    FeatureStateSettings::SetStateForSection(view.GetRef(), state);
}

Task<> ArticleSpotlightController::FetchArticles() {
    view->ShowLoadingScreen();
    auto request = std::make_shared<Articles::ArticleService::ArticlesRequest>();
    // Only these three fields are requested, enough for a title and a picture. Anything more has
    // to come from the fetch by id in OnViewArticle.
    request->AddSelect("id");
    request->AddSelect("title");
    request->AddSelect("header_image");
    const auto articles = co_await Articles::ArticleManager::Instance()->FetchArticlesAsync(request);
    QList<SpotlightDataPtr> records;
    // A failed fetch counts as an empty list, so SetData still runs and the loading screen still
    // goes away. With 14 articles the loop stops after 10.
    for (const ArticleModelPtr& article : articles.value_or(Articles::ArticleList())) {
        if (records.size() >= MaxItemCount) {
            break;
        }
        auto record = std::make_shared<ArticleSpotlightData>();
        record->Article = article;
        record->OnArticle = {this, [this](const ArticleModelPtr& tapped) { OnViewArticle(tapped); }};
        records.append(record);
    }
    view->SetData(records);
    view->HideLoadingScreen();
}

Task<> ArticleSpotlightController::OnViewArticle(ArticleModelPtr article) {
    if (!article) {
        co_return;
    }
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    const auto found =
        co_await Articles::ArticleManager::Instance()->FetchArticlesByIdAsync({article->ArticleId()});
    // Taken down before the result is examined, so the early return and the navigation both happen
    // without this overlay.
    loading.Hide();
    if (!found || found->isEmpty()) {
        co_return;
    }
    AnalyticsManager::TrackHomescreen_ArticleViewed(article->ArticleId());
    const auto data = std::make_shared<Articles::ArticleInitializationData>(found->first(), false);
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    LayoutDefinitions::GetArticleDetailScreen(Value(data)));
}

void ArticleSpotlightController::OnViewAll() {
    AnalyticsManager::TrackEvent("homescreen.article.view_all");
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, LayoutDefinitions::GetArticlesScreen({}),
                                    {.clearStack = true});
}

} // namespace Vexlin::Home
