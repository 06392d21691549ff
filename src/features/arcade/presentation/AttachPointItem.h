#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "features/arcade/data/PrizeModel.h"
#include "features/redemption/presentation/panel/RedeemableItemViewData.h"
#include "ui/templates/TemplateTypes.h"

#include <QUrl>

namespace Vexlin {
class Button;
class RawImage;
class TextureFetchAsync;
} // namespace Vexlin

namespace Vexlin::Collectibles {
class CollectibleController;
}
namespace Vexlin::Customization {
class AvatarController;
}
namespace Vexlin::Packs {
class PackController;
}

namespace Vexlin::Arcade {

/// One prize of the arcade: a picture by the kind of prize, or the item itself (a card, a pack, an avatar).
/// A tap on it runs what it was given; a tap on its card reports the card.
class AttachPointItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Action = std::function<void()>;

    using Component::Component;

    Event<Collectibles::CollectibleModelPtr> OnCollectibleTap;

    void Init(const Redemption::RedeemableItemViewData& data, bool claimed,
              Templates::TemplateSize templateSize, OwnedCallback<> onClick);
    void SetImage(PrizeType prizeType, bool claimed, Templates::TemplateSize templateSize,
                  OwnedCallback<> onClick);
    void SetImage(const QString& imageUrl, PrizeType prizeType, OwnedCallback<> onClick);
    void Hide();
    void Reset();
    void SetClaimedPrizeVisual(bool state);
    void SetButtonInteractable(bool interactable, OwnedCallback<> onClick);
    void SetPrizeImages(const QList<QUrl>& images) { prizeImages = images; }
    PrizeType GetPrizeType() const { return currentPrizeType; }
    void OnClicked();
    /// Shows in another slot what this one shows now, without its tap.
    void CopyTo(AttachPointItem& copy) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetupCollectible(const Collectibles::CollectibleModelPtr& model, Templates::TemplateSize size);
    void SetupPack(const Packs::PackDefinitionPtr& pack, Templates::TemplateSize size);
    void SetupAvatar(const Customization::AvatarDefinitionPtr& definition, Templates::TemplateSize size);
    void ShowPicture(PrizeType type);
    void RestoreGeometry();

    AUTHORED(QList<QUrl>, prizeImages);
    AUTHORED_REQUIRED(RawImage, image);
    AUTHORED_REF(TextureFetchAsync, textureFetch);
    AUTHORED_REF(SceneObject, claimedPrizeVisual);
    AUTHORED_REF(SceneObject, unclaimedPrizeVisual);
    AUTHORED_REF(Button, button);
    /// Where an item is made.
    AUTHORED_REQUIRED(SceneObject, itemAttach);

    PrizeType currentPrizeType = PrizeType::Multiple;
    Ref<Collectibles::CollectibleController> collectible;
    Ref<Customization::AvatarController> avatar;
    Ref<Packs::PackController> pack;
    OwnedCallback<> onClicked;
    /// Shows the current prize again in a copy.
    OwnedCallback<AttachPointItem&> replay;
};

} // namespace Vexlin::Arcade
