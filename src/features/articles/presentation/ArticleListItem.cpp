/*
 * Draws one article in a list cell and answers its taps. Initialize fills the cell and can be
 * called again at any time, for a new article or after an update event. CellAdded connects the
 * buttons and the callback that opens an article, and CellRemoved disconnects them, so a recycled
 * cell does not answer for its former place.
 */
#include "features/articles/presentation/ArticleListItem.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/GameConfig.h"
#include "core/config/URLs.h"
#include "core/events/GlobalEventDispatcher.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/controls/RawImage.h"
#include "engine/geometry/RectTransform.h"
#include "engine/rendering/Texture.h"
#include "engine/tasks/Tasks.h"
#include "engine/typography/TextItem.h"
#include "features/articles/business/ArticleEvents.h"
#include "features/articles/business/ArticleManager.h"
#include "ui/widgets/badges/RoosterItem.h"
#include "ui/widgets/images/TextureFetchAsync.h"

namespace Vexlin::Articles {

void ArticleListItem::Awake() {
    // Listens from the start; events that arrive before the cell has a model are ignored in
    // RefreshModelData.
    GlobalEventDispatcher::Dispatcher().AddListener(this, &ArticleListItem::RefreshModelData);
}

void ArticleListItem::Initialize(const ArticleModelPtr& shown) {
    model = shown;
    if (!model) {
        return;
    }
    const bool hasHeader = model->HasHeaderImage();
    headerRoot->SetActive(hasHeader);
    headerImage->SetActive(hasHeader);
    headerTitleRoot->SetActive(hasHeader);
    noHeaderTitleRoot->SetActive(!hasHeader);
    if (hasHeader) {
        FetchHeader();
        headerTitleText->SetText(model->Title());
    } else {
        // An earlier article's fetch may still be running, and its result must not resize the
        // picture of a cell that now has none.
        headerFetch.Cancel();
        noHeaderTitleText->SetText(model->Title());
    }
    pinnedImage->SetActive(model->IsPinned());
    articleTypeText->SetText(model->Type());
    ShowLike();
    commentCountText.SetText(QString::number(model->CommentCount()));
    commentRoot.SetActive(model->CommentingAllowed());
    articleDateText.SetText(model->PublishTime());
    // The claimable icon and the unviewed badge are each the template's to leave out.
    if (claimableIcon) {
        claimableIcon->SetKeepStateOnDisable(true);
        // The icon is shown by HasClaimable(false) but animated by HasClaimable(true), so it can
        // be visible while playing its disabled animation.
        const bool hasReward = model->HasClaimable(false);
        claimableIcon->SetActive(hasReward);
        if (hasReward) {
            SetClaimableIconAnimationState();
        }
    }
    if (rooster) {
        // The badge works as a mark here: 1 for an article not yet viewed, else 0.
        rooster->SetRoosterCount(model->Viewed() ? 0 : 1);
    }
}

void ArticleListItem::ShowLike() {
    likeCountText.SetText(QString::number(model->Likes()));
    if (likeImage) {
        likeImage->SetColor(model->Liked() ? likedColor : unlikedColor);
    }
}

void ArticleListItem::SetClaimableIconAnimationState() {
    if (claimableIcon) {
        claimableIcon->Play(model->HasClaimable(true) ? ANIM_CLAIMABLE : ANIM_DISABLED);
    }
}

Task<> ArticleListItem::FetchHeader() {
    // Renewing cancels the fetch of the article shown before, whose late end then skips the resize
    // below.
    const CancellationToken token = headerFetch.Renew();
    headerFetcher->Init(URLs::GetNewsImageUrl(model->HeaderImageURL()), headerImage.GetRef());
    if (GameConfig::HasDpmV3For(GameConfig::Bundle())) {
        co_await headerFetcher->FetchHashedAsync();
    } else {
        co_await headerFetcher->Fetch();
    }
    if (!token.IsCancelled()) {
        RecalculateTextureRect();
    }
}

// Fits the picture to the width of imageRefRect and keeps its proportions, without ever enlarging
// it. A 400 by 200 texture with 300 available gets a height of 200 - 100 / 400 * 200 = 150, so 300
// by 150; with 500 available it stays 400 by 200.
void ArticleListItem::RecalculateTextureRect() {
    const TexturePtr& texture = headerImage->GetTexture();
    // Without a loaded texture there is no size to work from, and the picture keeps the one it
    // has.
    if (!texture || texture->Width() == 0) {
        return;
    }
    const float width = texture->Width();
    const float height = texture->Height();
    const float available = RectTransform::Of(imageRefRect.GetRef())->Width();
    const Ref<RectTransform> picture = RectTransform::Of(headerImage.GetRef());
    if (available < width) {
        picture->SetSize(Vector2(available, height - (width - available) / width * height));
    } else {
        picture->SetSize(Vector2(width, height));
    }
}

// The one table that both CellAdded and CellRemoved walk, so a button added here is connected and
// disconnected alike. It holds pointers to the members, each of which may be unset and is checked
// before use.
std::array<std::pair<const AuthoredRef<Button>*, void (ArticleListItem::*)()>, 3>
ArticleListItem::Buttons() const {
    return {{{&articleButton, &ArticleListItem::OnButtonClick},
             {&commentButton, &ArticleListItem::OnCommentClick},
             {&likeButton, &ArticleListItem::OnLikeClicked}}};
}

void ArticleListItem::CellAdded(OwnedCallback<ArticleInitializationDataPtr> onOpen) {
    callBack = std::move(onOpen);
    for (const auto& [button, handler] : Buttons()) {
        if (*button) {
            (*button)->Clicked.Add(this, handler);
        }
    }
}

void ArticleListItem::CellRemoved() {
    for (const auto& [button, handler] : Buttons()) {
        if (*button) {
            (*button)->Clicked.Remove(this, handler);
        }
    }
    // Lets go of the list's callback, so a tap handled after removal opens nothing.
    callBack = {};
}

void ArticleListItem::OnButtonClick() {
    if (!model) {
        return;
    }
    if (callBack) {
        callBack(std::make_shared<ArticleInitializationData>(model, false));
    }
    AnalyticsManager::TrackArticleViewed(model->ArticleId());
}

// Like a tap on the cell, but the true flag asks the article page to open its comments.
void ArticleListItem::OnCommentClick() {
    if (!model) {
        return;
    }
    if (callBack) {
        callBack(std::make_shared<ArticleInitializationData>(model, true));
    }
    AnalyticsManager::TrackArticleViewed(model->ArticleId());
    AnalyticsManager::TrackEventMetadata("article.viewed_comments", {{"article_id", model->ArticleId()}});
    AnalyticsManager::TrackEvent("article.viewed_comments");
}

void ArticleListItem::OnLikeClicked() {
    if (!model) {
        return;
    }
    ToggleLike(*model);
    // ToggleLike changes the model but sends no update event, so the cell has to redraw itself.
    ShowLike();
}

void ArticleListItem::ToggleLike(ArticleModel& article) {
    // Taken before ForceIncrementLikes, since both the request and the event name depend on the
    // state before the tap.
    const bool wasLiked = article.Liked();
    article.ForceIncrementLikes(!wasLiked);
    ArticleManager::Instance()->LikeArticleAsync(article.ArticleId(), !wasLiked);
    const char* event = wasLiked ? "article.unliked_article" : "article.liked_article";
    AnalyticsManager::TrackEventMetadata(event, {{"article_id", article.ArticleId()}});
    AnalyticsManager::TrackEvent(event);
}

void ArticleListItem::RefreshModelData(const ArticleDataUpdatedEvent& event) {
    if (!model) {
        return;
    }
    // Handled first because this event carries no model; the cell marks the one it holds.
    if (event.markAllAsRead) {
        model->SetViewed(true);
        Initialize(model);
        return;
    }
    // Matched by id and not by pointer, since a fetch may have produced a new object for the same
    // article. The cell then goes on with that newer model.
    if (event.model && event.model->ArticleId() == model->ArticleId()) {
        Initialize(event.model);
    }
}

} // namespace Vexlin::Articles
