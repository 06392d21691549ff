#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "features/articles/data/ArticleModel.h"
#include "ui/lists/PagedScroll.h"

#include <QColor>
#include <array>
#include <utility>

namespace Vexlin {
class Animator;
class Button;
class Image;
class RawImage;
class RoosterItem;
class SceneObject;
class TextItem;
class TextureFetchAsync;
} // namespace Vexlin

namespace Vexlin::Articles {

struct ArticleDataUpdatedEvent;

/// One article of the article list: its header picture, title, type and date, its like and comment counts,
/// the pinned mark, the reward icon and the unread badge. It likes and unlikes by itself, reports taps on
/// the cell and its comment button, and draws again when the article changes anywhere.
class ArticleListItem : public Component, public Lists::IPagedCellController<ArticleModelPtr> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ANIM_CLAIMABLE = "ClaimableIcon_Normal";
    static constexpr auto ANIM_DISABLED = "Claimable_Icon_Disabled";

    using Component::Component;

    void Initialize(const ArticleModelPtr& model) override;
    void CellAdded(OwnedCallback<ArticleInitializationDataPtr> callBack);
    void CellRemoved();
    const ArticleModelPtr& Model() const { return model; }

    void OnButtonClick();
    void OnCommentClick();
    void OnLikeClicked();
    /// Likes or unlikes at once, tells the server without waiting, and counts it.
    static void ToggleLike(ArticleModel& article);

protected:
    void Awake() override;

private:
    /// The three buttons, each with its action; any may be left out of the template.
    std::array<std::pair<const AuthoredRef<Button>*, void (ArticleListItem::*)()>, 3> Buttons() const;
    Task<> FetchHeader();
    void RecalculateTextureRect();
    void SetClaimableIconAnimationState();
    void RefreshModelData(const ArticleDataUpdatedEvent& event);
    void ShowLike();

    AUTHORED_REQUIRED(RawImage, headerImage);
    AUTHORED_REQUIRED(SceneObject, imageRefRect);
    AUTHORED_REQUIRED(TextItem, headerTitleText);
    AUTHORED_REQUIRED(TextItem, noHeaderTitleText);
    AUTHORED_REQUIRED(SceneObject, headerTitleRoot);
    AUTHORED_REQUIRED(SceneObject, noHeaderTitleRoot);
    AUTHORED_REQUIRED(TextItem, articleTypeText);
    AUTHORED_REF(TextItem, commentCountText);
    AUTHORED_REF(TextItem, likeCountText);
    AUTHORED_REF(TextItem, articleDateText);
    AUTHORED_REF(Button, articleButton);
    AUTHORED_REF(Button, commentButton);
    AUTHORED_REF(Button, likeButton);
    AUTHORED_REF(SceneObject, commentRoot);
    AUTHORED_REQUIRED(SceneObject, headerRoot);
    AUTHORED_REF(Image, likeImage);
    AUTHORED_REQUIRED(SceneObject, pinnedImage);
    AUTHORED_REF(Animator, claimableIcon);
    AUTHORED_REF(RoosterItem, rooster);
    AUTHORED_REQUIRED(TextureFetchAsync, headerFetcher);
    AUTHORED(QColor, likedColor, QColor(Qt::red));
    AUTHORED(QColor, unlikedColor, QColor(Qt::white));

    ArticleModelPtr model;
    OwnedCallback<ArticleInitializationDataPtr> callBack;
    /// The header fetch of the article shown; a recycled cell cancels the one before.
    CancellationSource headerFetch;
};

} // namespace Vexlin::Articles
