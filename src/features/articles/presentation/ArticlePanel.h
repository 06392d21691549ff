#pragma once

#include "engine/objects/Component.h"
#include "features/articles/data/ArticleModel.h"
#include "ui/lists/PagedScroll.h"

namespace Vexlin {
class Button;
class ButtonPresenter;
class SceneObject;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Articles {

class ArticleHeader;
struct ArticleDataUpdatedEvent;

/// One article as a panel: type, title, date, like and comment counts, the pinned and reward marks and the
/// header picture. It likes and unlikes by itself, reports taps on the panel and its comment button, and
/// draws again when the article changes anywhere.
class ArticlePanel : public Component, public Lists::IPagedCellController<ArticleModelPtr> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto CLAIMABLE_WIDGET = "claimable_widget";
    static constexpr auto UNCLAIMED = "unclaimed";

    using Component::Component;

    Event<ArticleInitializationDataPtr> OnClick;

    void Initialize(const ArticleModelPtr& model) override;
    void UpdateLikes();
    void OnHandleClick();
    void OnHandleComment();
    void OnHandleLike();
    const ArticleModelPtr& Model() const { return model; }

protected:
    void Awake() override;

private:
    void RefreshModelData(const ArticleDataUpdatedEvent& event);

    AUTHORED_REF(TextItem, typeText);
    AUTHORED_REQUIRED(TextItem, titleText);
    AUTHORED_REF(TextItem, dateText);
    AUTHORED_REQUIRED(ButtonPresenter, commentButton);
    AUTHORED_REQUIRED(ButtonPresenter, likeButton);
    AUTHORED_REF(SceneObject, pin);
    AUTHORED_REQUIRED(SceneObject, hasClaimable);
    AUTHORED_REQUIRED(ArticleHeader, header);
    AUTHORED_REQUIRED(Button, button);

    ArticleModelPtr model;
};

} // namespace Vexlin::Articles
