#pragma once

#include "engine/objects/Component.h"
#include "features/redemption/data/Redeemable.h"

namespace Vexlin {
class TextItem;
} // namespace Vexlin

namespace Vexlin::Store {

/// One container of a store item's rewards, such as a pack: its title, count line, headline and description.
class RedeemableContainerView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// An empty text hides its field; a field that the template lacks is skipped.
    void Init(const QString& title, const QString& countInfo, const QString& headline,
              const QString& description, const Redemption::Redeemable* data,
              const QString& collectiblesCacheTag);
    void Clear();

protected:
    void Awake() override;

private:
    static void SetOptionalText(const Ref<TextItem>& field, const QString& text);

    AUTHORED_REF(TextItem, title);
    AUTHORED_REF(TextItem, headline);
    AUTHORED_REF(TextItem, description);
    AUTHORED_REF(TextItem, countInfo);
    AUTHORED_REF(SceneObject, expandButtonRoot);
};

} // namespace Vexlin::Store
