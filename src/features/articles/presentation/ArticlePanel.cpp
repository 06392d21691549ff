/*
 * Shows one article and keeps it current. Initialize copies the model into the controls, and
 * RefreshModelData calls it again when a global article event concerns this panel. Taps do nothing
 * until a model has been set.
 */
#include "features/articles/presentation/ArticlePanel.h"

#include "core/events/GlobalEventDispatcher.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "features/articles/business/ArticleEvents.h"
#include "features/articles/presentation/ArticleHeader.h"
#include "features/articles/presentation/ArticleListItem.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin::Articles {

void ArticlePanel::Awake() {
    button->Clicked.Add(this, &ArticlePanel::OnHandleClick);
    commentButton->OnClick.Add(this, &ArticlePanel::OnHandleComment);
    likeButton->OnClick.Add(this, &ArticlePanel::OnHandleLike);
    GlobalEventDispatcher::Dispatcher().AddListener(this, &ArticlePanel::RefreshModelData);
}

// A null model is ignored, so the panel keeps the article it already shows.
void ArticlePanel::Initialize(const ArticleModelPtr& shown) {
    if (!shown) {
        return;
    }
    model = shown;
    typeText.SetActive(!model->Type().isEmpty());
    typeText.SetText(model->Type());
    titleText->SetText(model->Title());
    dateText.SetText(model->PublishTime());
    UpdateLikes();
    commentButton.SetActive(model->CommentingAllowed());
    commentButton->SetText(0, StringAndParams::Raw(UIUtility::FormatNumber(model->CommentCount(), 0)));
    pin.SetActive(model->IsPinned());
    hasClaimable->SetActive(model->HasClaimable(true));
    header->Initialize(model, true);
}

// Separate from Initialize so that a like redraws only its own button.
void ArticlePanel::UpdateLikes() {
    if (!model) {
        return;
    }
    likeButton->SetText(0, StringAndParams::Raw(UIUtility::FormatNumber(model->Likes(), 0)));
    likeButton->SetHighlighted(model->Liked());
}

void ArticlePanel::OnHandleClick() {
    if (model) {
        OnClick.Raise(std::make_shared<ArticleInitializationData>(model, false));
    }
}

// Raises the same event as a tap on the panel; only the second argument differs, true here and
// false there.
void ArticlePanel::OnHandleComment() {
    if (model) {
        OnClick.Raise(std::make_shared<ArticleInitializationData>(model, true));
    }
}

void ArticlePanel::OnHandleLike() {
    if (model) {
        ArticleListItem::ToggleLike(*model);
        UpdateLikes();
    }
}

// A mark-all event applies to whichever article is shown, so it needs no id. Otherwise only an
// event with the same article id counts, and its model replaces the held one.
void ArticlePanel::RefreshModelData(const ArticleDataUpdatedEvent& event) {
    if (!model) {
        return;
    }
    if (event.markAllAsRead) {
        model->SetViewed(true);
        Initialize(model);
    } else if (event.model && event.model->ArticleId() == model->ArticleId()) {
        Initialize(event.model);
    }
}

} // namespace Vexlin::Articles
