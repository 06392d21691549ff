#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Cancellation.h"

namespace Vexlin {
class ButtonPresenter;
class Image;
class ImageView;
class LoadingScreenController;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Store {

/// A number with an icon, such as the coins a bundle gives.
class IconWithCount : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// An icon that is not given keeps the authored one.
    void Init(int amount, const QUrl& iconSprite = {}, const QUrl& bgImage = {});

private:
    AUTHORED_REQUIRED(Image, iconImage);
    AUTHORED_REF(Image, backgroundImage);
    AUTHORED_REQUIRED(TextItem, countText);
};

/// A chip with a set's picture, name and token count; a tap opens the set. It looks the set up itself when
/// it is given only the set's id.
class SetTokensView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<QString> Clicked;

    /// Returns at once; a lookup runs on, and the next Show, Hide or the view's end cancels it.
    void Show(int amount, const QString& setId, const QString& setName = {}, const QString& setImage = {});
    void Hide();
    void Cleanup();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Task<> LookUp(int amount, QString setId, CancellationToken token);

    AUTHORED_EXPECTED(ImageView, imageView);
    AUTHORED_REF(TextItem, nameText);
    AUTHORED_REF(TextItem, countText);
    AUTHORED_REF(LoadingScreenController, loadingScreen);
    AUTHORED_REF(ButtonPresenter, button);
    AUTHORED(bool, showNameWithCount, true);

    CancellationSource cancellationTokenSource;
    QString setId;
};

} // namespace Vexlin::Store
