#pragma once

#include "cards/items/DisplayableItemCreationData.h"
#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"
#include "features/customization/data/CustomizationDefinition.h"

#include <QUrl>

namespace Vexlin::Profile {
class ProfileAvatar;
}

namespace Vexlin {
class Button;
class ComplexMeter;
class Image;
class RawImage;
class TextItem;
class TextureFetchAsync;
} // namespace Vexlin

namespace Vexlin::Store {

class SetTokensView;

/// One row of a requirement panel: the owned and required counts in a met or not-met colour, a meter and a
/// title, and the picture or item of the required thing, which can be tapped.
class CollectibleCountItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Decides what a tap on the set tokens does; true when it was handled.
    using SetClickHandler = OwnedCallback<Task<bool>(QString setId)>;

    /// Clears the row, then shows the counts and the title.
    void Init(int currentCount, int totalCount, const QColor& textColor, const QString& title);
    void Clear();
    /// An empty title hides the label; one of white space alone changes nothing.
    void SetOptionalTitle(const QString& title);
    void SetParallelColor(const QColor& parallelColor);
    void SetProduct(const QString& url, OwnedCallback<> callback);
    void SetCraft(OwnedCallback<> callback);
    void SetNewsItem(OwnedCallback<> callback);
    /// The whole picture area becomes an invisible tap area.
    void SetDeeplinkCallback(OwnedCallback<> callback);
    void SetAvatar(const Customization::AvatarDefinitionPtr& avatarData, OwnedCallback<> onClick);
    void SetSetTokens(const QString& setId, int tokenCount, const QString& setName, const QString& setImage,
                      SetClickHandler clickHandler);
    void SetGenericText(const QString& text);

    Ref<SceneObject> CollectibleAttach() const { return collectibleAttach.GetRef(); }
    /// The row's picture button lies over the card or trophy view placed on it, and takes its taps.
    void SetPictureTap(OwnedCallback<> callback) { AddTap(std::move(callback)); }
    const QList<DisplayableItems::LayerType>& CollectibleLayerTypes() const { return collectibleLayerTypes; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AddTap(OwnedCallback<> callback);
    void ShowPicture(const QUrl& picture);
    Task<> OnSetTokensClicked(QString setId);

    AUTHORED_REQUIRED(TextItem, countText);
    AUTHORED_REF(SceneObject, collectibleAttach);
    AUTHORED_REQUIRED(Image, parallelImage);
    AUTHORED_REQUIRED(RawImage, productImage);
    AUTHORED_REQUIRED(Button, productButton);
    AUTHORED_REF(TextureFetchAsync, textureFetchAsync);
    AUTHORED_REF(Image, storeIconImage);
    AUTHORED(QUrl, craftImage);
    AUTHORED(QUrl, articleImage);
    AUTHORED_REF(TextItem, title);
    AUTHORED_REF(Profile::ProfileAvatar, avatar);
    AUTHORED_REF(SceneObject, setTokensRoot);
    AUTHORED_REF(SetTokensView, setTokensView);
    AUTHORED_REF(ComplexMeter, complexMeter);
    AUTHORED_REF(TextItem, genericText);

    QList<DisplayableItems::LayerType> collectibleLayerTypes{DisplayableItems::LayerType::Type};
    SetClickHandler setClickHandler;
};

} // namespace Vexlin::Store
