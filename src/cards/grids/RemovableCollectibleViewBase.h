#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "cards/views/CollectibleCreationData.h"
#include "engine/events/Event.h"
#include "engine/objects/Component.h"

namespace Vexlin {
class Button;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Collectibles {

class CollectibleSlotView;

/// One cell of a removable card list: a card, a loading or an empty look, and a remove control while the
/// list is being edited. It reports taps on the card and on the control; the list adds the index.
class RemovableCollectibleViewBase : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    Event<Ref<RemovableCollectibleViewBase>, CollectibleModelPtr> CollectibleClicked;
    Event<Ref<RemovableCollectibleViewBase>, CollectibleModelPtr> RemoveSelected;

    virtual void Show(const CollectibleModelPtr& model, const CollectibleCreationDataPtr& data);
    virtual void ShowLoading();
    /// The cell stays, without a card.
    virtual void ShowEmpty();
    virtual void SetEditing(bool editing, const CollectibleCreationDataPtr& data);
    void SetEditing(bool editing) { SetEditing(editing, creationData); }
    virtual void Hide();

    const CollectibleModelPtr& Model() const { return collectibleModel; }
    bool IsEditing() const { return isEditing; }
    Ref<CollectibleSlotView> Slot() const;

protected:
    void Awake() override;
    void OnCollectibleClicked();
    void OnRemoveSelected();

private:
    AUTHORED_EXPECTED(CollectibleSlotView, collectibleSlotView);
    AUTHORED_EXPECTED(Button, removeButton);

    CollectibleModelPtr collectibleModel;
    CollectibleCreationDataPtr creationData;
    bool isEditing = false;
};

/// A card in a grid slot, whose own remove layer also asks for removal.
class RemovableCollectibleGridView : public RemovableCollectibleViewBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;
};

/// A card as a row: the card small, with its name and parallel beside it.
class RemovableCollectibleView : public RemovableCollectibleViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const CollectibleModelPtr& model, const CollectibleCreationDataPtr& data) override;
    void ShowLoading() override;
    void ShowEmpty() override;
    void Hide() override;

private:
    void Describe(const CollectibleModelPtr& model);

    AUTHORED_REQUIRED(TextItem, nameText);
    AUTHORED_REQUIRED(TextItem, parallelText);
};

} // namespace Vexlin::Collectibles
