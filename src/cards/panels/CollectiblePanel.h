#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "cards/views/CollectibleCreationData.h"
#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"

#include <functional>

namespace Vexlin {
class TextItem;
} // namespace Vexlin

namespace Vexlin::Collectibles {

class CollectibleController;

/// A titled panel of small card views, one for each card, that opens the card-detail screen on a tap.
class CollectiblePanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Opens the local user's card detail on these cards, at one of them. The card-detail screen fills it in;
    /// until then a tap on a card opens nothing.
    static inline std::function<void(QList<CollectibleModelPtr> cards, int startIndex)> OpenCardDetail;

    using Component::Component;

    void SetCollectibles(const QList<CollectibleModelPtr>& models, const QString& title);
    void OnViewCollectible(int index);
    const QList<Ref<CollectibleController>>& Controllers() const { return collectibleControllers; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildViews();
    void DestroyViews();

    AUTHORED_REF(SceneObject, collectibleAttach);
    /// The panel's title; a panel may have none.
    AUTHORED_REF(TextItem, titleText);

    QList<CollectibleModelPtr> collectibleModels;
    QList<Ref<CollectibleController>> collectibleControllers;
    QList<Ref<SceneObject>> cells;
    bool hasList = false;
};

} // namespace Vexlin::Collectibles
