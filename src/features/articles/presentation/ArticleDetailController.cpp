/*
 * Shows one article as a page and keeps the page, the model and the rest of the app in step.
 * Initialize starts Build, which takes the article from the opening data, fetches its details if
 * they are missing, then fills the view, creates the body widgets and sets up the feed. Clicks and
 * claims come back as events, change the shared model and go out through Publish, so that
 * listeners can draw the article again. Build is a coroutine and other code can run while it
 * waits, so it checks after each wait whether its article is still the one shown.
 */
#include "features/articles/presentation/ArticleDetailController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/geometry/Canvas.h"
#include "engine/tasks/Tasks.h"
#include "engine/typography/TextItem.h"
#include "features/activity/business/ActivityManager.h"
#include "features/articles/business/ArticleEvents.h"
#include "features/articles/business/ArticleManager.h"
#include "features/articles/presentation/ArticleHeader.h"
#include "features/articles/presentation/widgets/ClaimableWidgetController.h"
#include "features/articles/presentation/widgets/VideoWidgetController.h"
#include "features/articles/presentation/widgets/WidgetFactory.h"
#include "features/feed/presentation/embedded/RegularFeedController.h"
#include "features/feed/presentation/panel/FeedController.h"
#include "features/login/business/LoginNavigation.h"
#include "ui/enhanceables/TransitionEnhanceable.h"
#include "ui/loading/LoadingManager.h"

namespace Vexlin::Articles {

// The three optional parts start hidden and stay so until the controller has an article to judge
// them by. Button clicks are raised again as the view's own events, so the controller listens to
// the view and not to single buttons.
void ArticleDetailView::Awake() {
    commentOptionsBar.SetActive(false);
    commentsHiddenTextRoot.SetActive(false);
    newCommentsRestrictedTextRoot.SetActive(false);
    viewCommentsButton->Clicked.Add(this, &ArticleDetailView::RaiseViewComments);
    likeButton->Clicked.Add(this, &ArticleDetailView::RaiseLike);
}

void ArticleDetailController::Awake() {
    if (!canvas) {
        canvas = Canvas::Around(Item());
    }
    // Subscribed once for the screen's life, however often it is given an article.
    view->OnViewComments.Add(this, &ArticleDetailController::OnViewComments);
    view->OnLikeClicked.Add(this, &ArticleDetailController::OnLikeClicked);
}

void ArticleDetailController::OnDestroy() {
    // Cancelled first, so that a fetch still under way ends at its token check instead of creating
    // widgets for a page that is gone.
    build.Cancel();
    ReleaseWidgets();
}

void ArticleDetailController::LateUpdate() {
    Component::LateUpdate();
    // A missing canvas counts as disabled. canvasVisible holds the last state seen, so the widget
    // column is switched only when the state changes and not on every frame.
    const bool enabled = canvas && canvas->CanvasEnabled();
    if (!canvasVisible && enabled) {
        canvasVisible = true;
        view->WidgetParent()->SetActive(true);
    } else if (canvasVisible && !enabled) {
        canvasVisible = false;
        view->WidgetParent()->SetActive(false);
    }
}

void ArticleDetailController::Initialize(const Value& initializerData) {
    // The task is not awaited: Initialize can return while the article is still being fetched.
    Build(initializerData.AsObject<ArticleInitializationData>());
}

Task<> ArticleDetailController::Build(ArticleInitializationDataPtr data) {
    // Renewing the source cancels the build before this one, so only the newest article can get
    // past the check after the fetch.
    const CancellationToken token = build.Renew();
    // The old widgets go before the wait, so they are not left standing under the next article's
    // loading screen.
    ReleaseWidgets();
    model = data ? data->Model : nullptr;
    bool fromComments = data && data->CommentButtonClicked;
    if (model && !model->HasDetailData()) {
        LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        const auto fetched =
            co_await ArticleManager::Instance()->FetchArticlesByIdAsync({model->ArticleId()});
        loading.Hide();
        // A cancelled run must not touch model from here on, since the member may already hold the
        // article of a newer build.
        if (token.IsCancelled()) {
            co_return;
        }
        // A failed or empty fetch keeps the article that was handed over, and the page shows what
        // that one has. The comment request is dropped only when a fetched article takes its
        // place.
        if (fetched && !fetched->isEmpty()) {
            model = fetched->first();
            fromComments = false;
        }
    }
    if (!model) {
        co_return;
    }
    if (headerImage) {
        headerImage->Initialize(model, false);
    }
    ShowArticle();
    CreateWidgets();
    // An article without a feed has no comments to show.
    if (feed && !model->FeedId().isEmpty()) {
        feed->InitializeWithDefinitionId(model->FeedId(), model->FeedHidden(), model->CommentingAllowed());
        feed->RequestFeed();
    } else {
        // This has to follow ShowArticle, which sets the same button from CommentingAllowed and
        // would switch it on again.
        view->commentButton->SetInteractable(false);
    }
    if (fromComments) {
        // Takes the same path as a tap on the button, including the guest popup and the analytics.
        OnViewComments();
    }
    if (!model->Viewed()) {
        // Copied because model can be replaced during the wait. If article A is opened and then B
        // before the reply for A arrives, the ids differ: B is not marked as viewed and only the
        // activity is refreshed.
        const QString id = model->ArticleId();
        const bool viewed = co_await ArticleManager::Instance()->MarkArticleViewedAsync(id);
        if (viewed) {
            const auto activity = Activity::ActivityManager::Instance();
            if (model && model->ArticleId() == id) {
                model->SetViewed(true);
                if (activity) {
                    activity->RefreshActivity(ActivityType::Articles, -1, true);
                }
            } else if (activity) {
                activity->RefreshActivity(ActivityType::Articles);
            }
        }
    }
    // Also reached when the article had been viewed before, so listeners still receive a freshly
    // fetched model.
    Publish();
}

void ArticleDetailController::ShowArticle() {
    view->articleTitleText->SetText(model->Title());
    view->timestampText->SetText(model->PublishTime());
    view->articleTypeText->SetText(model->Type());
    ShowLike();
    ShowCommentComponents();
}

// Kept apart from ShowArticle so that a tap on like redraws only the image colour and the count.
void ArticleDetailController::ShowLike() {
    view->likeImage->SetColor(model->Liked() ? view->likedColor : view->notLikedColor);
    view->likeCountText->SetText(QString::number(model->Likes()));
}

// Combines two independent flags. With commenting allowed the comments button works, and a hidden
// feed only adds the hidden notice. With commenting off, a visible feed can still be opened for
// reading, while a hidden one gets the "Social/CommentsOff" label and a dead button. The hidden
// and restricted notices are never active together.
void ArticleDetailController::ShowCommentComponents() {
    const bool enabled = model->CommentingAllowed();
    const bool hidden = model->FeedHidden();
    if (enabled) {
        view->expandCommentsImage.SetActive(true);
        view->newCommentsRestrictedTextRoot.SetActive(false);
        view->viewCommentsText->SetText(I2Loc::Get("Social/Comments"));
        view->viewCommentsButton->SetInteractable(true);
        view->commentsHiddenTextRoot.SetActive(hidden);
    } else {
        view->commentsHiddenTextRoot.SetActive(false);
        view->newCommentsRestrictedTextRoot.SetActive(true);
        view->expandCommentsImage.SetActive(!hidden);
        view->viewCommentsText->SetText(I2Loc::Get(hidden ? "Social/CommentsOff" : "Social/Comments"));
        view->viewCommentsButton->SetInteractable(!hidden);
    }
    view->commentButton->SetInteractable(enabled);
    view->commentButtonEnabledRoot.SetActive(enabled);
    view->commentButtonDisabledRoot.SetActive(!enabled);
}

// Works in passes: all widgets are created first, then the videos join the group, then the
// claimables receive it. A claimable that stands above the first video therefore still gets the
// group.
void ArticleDetailController::CreateWidgets() {
    const Ref<WidgetFactory> factory = WidgetFactory::Instance();
    if (!factory) {
        return;
    }
    bool skipHeaderDuplicate = headerImage && model->HasHeaderImage();
    for (const WidgetData& record : model->Widgets()) {
        if (skipHeaderDuplicate && record.Type == WidgetTypes::Image) {
            const ImageWidgetModel image(record);
            if (image.Url() == model->HeaderImageURL()) {
                // Cleared after the first match, so one repeat at most is dropped. If the header
                // and two body images share a URL, the first body image is skipped and the second
                // is shown.
                skipHeaderDuplicate = false;
                continue;
            }
        }
        widgets.append(
            factory->CreateWidget(WidgetModel(record), view->WidgetParent(), view->VerticalScrollView()));
    }
    for (const Ref<WidgetController>& widget : widgets) {
        const Ref<VideoWidgetController> video = widget.As<VideoWidgetController>();
        if (!video) {
            continue;
        }
        video->VideoHasBeenPlayed.Add(
            this, [this](const QString& url) { TrackVideo("article.video.has_been_played", url); });
        video->VideoHasBeenCompleted.Add(
            this, [this](const QString& url) { TrackVideo("article.video.has_been_completed", url); });
        video->VideoLoadingError.Add(this, [this](const QString& url, const QString& error) {
            TrackVideo("article.video.loading_error", url, error);
        });
        video->VideoPlaybackError.Add(this, [this](const QString& url, const QString& error) {
            TrackVideo("article.video.playback_error", url, error);
        });
        // Created with the first video that needs it and shared by the others; the controller owns
        // it and the widgets get a plain pointer.
        if (!autoPlayWidgetGroup) {
            autoPlayWidgetGroup = std::make_unique<AutoPlayWidgetGroup>();
        }
        video->SetAutoPlayWidgetGroup(autoPlayWidgetGroup.get());
    }
    for (const Ref<WidgetController>& widget : widgets) {
        if (const Ref<ClaimableWidgetController> claimable = widget.As<ClaimableWidgetController>()) {
            claimable->videoWidgets = autoPlayWidgetGroup.get();
            claimable->OnClaim.Add(this, &ArticleDetailController::OnClaim);
        }
    }
}

void ArticleDetailController::ReleaseWidgets() {
    // The exchange empties the member before anything is destroyed, so code that runs during the
    // loop finds no half-released list and a second call does nothing.
    for (const Ref<WidgetController>& widget : std::exchange(widgets, {})) {
        if (const Ref<VideoWidgetController> video = widget.As<VideoWidgetController>()) {
            // Out of the group before it goes, so that no later report reaches it.
            video->SetAutoPlayWidgetGroup(nullptr);
        }
        WidgetFactory::DestroyWidget(widget);
    }
}

void ArticleDetailController::TrackVideo(const char* event, const QString& url, const QString& error) {
    AnalyticsMetadata metadata{{"article_id", model ? model->ArticleId() : QString()}, {"url", url}};
    // Null means that no error was passed, as for the played and completed events. An empty but
    // non-null message is still recorded.
    if (!error.isNull()) {
        metadata.Set("error", error);
    }
    AnalyticsManager::TrackEventMetadata(event, metadata);
    AnalyticsManager::TrackEvent(event);
}

void ArticleDetailController::OnViewComments() {
    if (!model || !feed || model->FeedId().isEmpty()) {
        return;
    }
    // When the popup is shown the method stops before the toggle, so the page stays as it was.
    if (Login::LoginNavigationHandler::ShowGuestPopup("article_detail_toggle_comments")) {
        return;
    }
    // From the closed state this shows the options bar, enhances to 1.0, changes the label to
    // "Common/Article" and is tracked. The next call undoes all that and sends no event.
    viewingComments = !viewingComments;
    view->commentOptionsBar.SetActive(viewingComments);
    view->commentEnhanceable->Enhance(viewingComments ? 1.0F : 0.0F);
    view->viewCommentsText->SetText(I2Loc::Get(viewingComments ? "Common/Article" : "Social/Comments"));
    if (viewingComments) {
        AnalyticsManager::TrackEventMetadata("article.viewed_comments", {{"article_id", model->ArticleId()}});
        AnalyticsManager::TrackEvent("article.viewed_comments");
    }
}

void ArticleDetailController::OnLikeClicked() {
    if (!model) {
        return;
    }
    // Read before the model changes, because the request, the new state and the event name all
    // derive from the old one. The request is not awaited, so the page shows the new state at
    // once.
    const bool liked = model->Liked();
    ArticleManager::Instance()->LikeArticleAsync(model->ArticleId(), !liked);
    model->ForceIncrementLikes(!liked);
    ShowLike();
    Publish();
    const char* event = liked ? "article.unliked_article" : "article.liked_article";
    AnalyticsManager::TrackEventMetadata(event, {{"article_id", model->ArticleId()}});
    AnalyticsManager::TrackEvent(event);
}

void ArticleDetailController::OnClaim(const QString& widgetID, const QString& claimStatus) {
    if (!model) {
        return;
    }
    // Writes the status into the model itself, so it travels with Publish. Each record with this
    // id is updated, and an unknown id changes none.
    for (WidgetData& record : model->MutableWidgets()) {
        if (record.Id == widgetID) {
            record.Status = claimStatus;
        }
    }
    Publish();
}

void ArticleDetailController::Publish() {
    // The false flag marks this as news about one article; true is what the list sends when
    // everything has been read.
    GlobalEventDispatcher::Dispatcher().Dispatch(ArticleDataUpdatedEvent(model, false));
}

} // namespace Vexlin::Articles
