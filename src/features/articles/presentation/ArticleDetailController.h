#pragma once

#include "engine/objects/Component.h"
#include "features/articles/data/ArticleModel.h"
#include "features/articles/presentation/widgets/AutoPlayWidgetGroup.h"
#include "ui/layout/data/IInitializer.h"

#include <QColor>

namespace Vexlin {
class Button;
class Canvas;
class Image;
class TextItem;
class TransitionEnhanceable;
} // namespace Vexlin

namespace Vexlin::Feed {
class RegularFeedController;
} // namespace Vexlin::Feed

namespace Vexlin::Articles {

class ArticleHeader;
class WidgetController;

/// The face of an article's page: title, type, time, the like button and count, the comment controls and
/// the column the widgets go in.
class ArticleDetailView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> OnViewComments;
    Event<> OnLikeClicked;

    Ref<SceneObject> WidgetParent() const { return widgetParent.GetRef(); }
    Ref<SceneObject> VerticalScrollView() const { return verticalScrollView.GetRef(); }

    AUTHORED_REQUIRED(Button, commentButton);
    AUTHORED_REQUIRED(Button, viewCommentsButton);
    AUTHORED_REQUIRED(Button, likeButton);
    AUTHORED_REQUIRED(Image, likeImage);
    AUTHORED_REF(SceneObject, expandCommentsImage);
    AUTHORED_REQUIRED(TextItem, articleTitleText);
    AUTHORED_REQUIRED(TextItem, timestampText);
    AUTHORED_REQUIRED(TextItem, articleTypeText);
    AUTHORED_REQUIRED(TextItem, viewCommentsText);
    AUTHORED_REQUIRED(TextItem, likeCountText);
    AUTHORED(QColor, notLikedColor, QColor(Qt::white));
    AUTHORED(QColor, likedColor, QColor(Qt::red));
    AUTHORED_REQUIRED(SceneObject, widgetParent);
    AUTHORED_REQUIRED(TransitionEnhanceable, commentEnhanceable);
    AUTHORED_REF(SceneObject, commentButtonEnabledRoot);
    AUTHORED_REF(SceneObject, commentButtonDisabledRoot);
    AUTHORED_REF(SceneObject, commentsHiddenTextRoot);
    AUTHORED_REF(SceneObject, newCommentsRestrictedTextRoot);
    AUTHORED_REQUIRED(SceneObject, verticalScrollView);
    AUTHORED_REF(SceneObject, commentOptionsBar);

protected:
    void Awake() override;

private:
    void RaiseViewComments() { OnViewComments.Raise(); }
    void RaiseLike() { OnLikeClicked.Raise(); }
};

/// One article: its header, title and time, likes, the widgets of its body in order, and its comments over
/// it. Opening it marks it read.
class ArticleDetailController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const Value& initializerData) override;
    void TransitionOut() override {}

    void OnViewComments();
    void OnLikeClicked();
    void OnClaim(const QString& widgetID, const QString& claimStatus);

    const ArticleModelPtr& Model() const { return model; }
    const QList<Ref<WidgetController>>& Widgets() const { return widgets; }
    bool ViewingComments() const { return viewingComments; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Task<> Build(ArticleInitializationDataPtr data);
    void ShowArticle();
    void ShowCommentComponents();
    void CreateWidgets();
    void ReleaseWidgets();
    void ShowLike();
    void Publish();
    void TrackVideo(const char* event, const QString& url, const QString& error = {});

    AUTHORED_REQUIRED(ArticleDetailView, view);
    /// Without it the article has no comments: the comment button stays off.
    AUTHORED_REF(Feed::RegularFeedController, feed);
    AUTHORED_EXPECTED(Canvas, canvas);
    /// Without it no picture heads the article, and an image widget repeating the header is shown.
    AUTHORED_REF(ArticleHeader, headerImage);

    ArticleModelPtr model;
    bool viewingComments = false;
    bool canvasVisible = false;
    std::unique_ptr<AutoPlayWidgetGroup> autoPlayWidgetGroup;
    QList<Ref<WidgetController>> widgets;
    /// The build under way; a newer article replaces it.
    CancellationSource build;
};

} // namespace Vexlin::Articles
