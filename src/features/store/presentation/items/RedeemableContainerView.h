#pragma once

#include "engine/objects/Component.h"
#include "features/redemption/data/Redeemable.h"

namespace Vexlin {
class GridLayoutGroup;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Redemption {
class RedeemableItemPanel;
} // namespace Vexlin::Redemption

namespace Vexlin::Store {

/// One container of a store item's rewards, such as a pack or the loose cards: its title, count line,
/// headline and description, and the loose cards themselves in a grid that centres its columns.
class RedeemableContainerView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// An empty text hides its field; a field that the template lacks is skipped. `data` carries the cards
    /// of the loose-cards container, and nothing for a pack.
    void Init(const QString& title, const QString& countInfo, const QString& headline,
              const QString& description, const Redemption::Redeemable* data,
              const QString& collectiblesCacheTag);
    void Clear();

protected:
    void Awake() override;

private:
    static void SetOptionalText(const Ref<TextItem>& field, const QString& text);
    void ShowCards(const Redemption::Redeemable* data, const QString& collectiblesCacheTag);
    void LayOutGrid();

    AUTHORED_EXPECTED(TextItem, title);
    AUTHORED_REF(TextItem, headline);
    AUTHORED_REF(TextItem, description);
    AUTHORED_EXPECTED(TextItem, countInfo);
    AUTHORED_REF(SceneObject, expandButtonRoot);
    AUTHORED_REF(Redemption::RedeemableItemPanel, collectiblePanel);
    AUTHORED_REF(GridLayoutGroup, collectibleGrid);

    float originalGridLeftPadding = 0;
    bool collectiblesAcquiredSinceRefresh = false;
};

} // namespace Vexlin::Store
