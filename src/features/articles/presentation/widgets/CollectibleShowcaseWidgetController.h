#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "features/articles/presentation/widgets/WidgetController.h"

#include <QHash>

namespace Vexlin {
class AutoScrollCell;
class AutoScrollView;
class DragHandlerMediator;
} // namespace Vexlin

namespace Vexlin::Collectibles {
class CollectibleController;
} // namespace Vexlin::Collectibles

namespace Vexlin::Articles {

/// A strip of cards in an article, in the order the collection answers with; a tapped card opens the card
/// detail screen on the whole strip. Vertical drags on the strip scroll the article.
class CollectibleShowcaseWidgetController : public WidgetController {
    Q_OBJECT
    QML_ELEMENT

public:
    using WidgetController::WidgetController;

    void Initialize(WidgetModelPtr model) override;
    void SetVerticalScrollView(const Ref<QObject>& scrollView);
    void HandleOnTap(const Ref<Collectibles::CollectibleController>& controller);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Task<> FillStrip();
    void OnCellAdded(const Ref<AutoScrollCell>& cell, int index);
    void OnCellRemoved(const Ref<AutoScrollCell>& cell, int index);
    void Release(int index);

    AUTHORED_REQUIRED(DragHandlerMediator, dragHandlerMediator);
    /// Without a strip the widget says so and shows no cards.
    AUTHORED_EXPECTED(AutoScrollView, scrollView);

    std::shared_ptr<CollectibleShowcaseWidgetModel> model;
    std::optional<QList<Collectibles::CollectibleModelPtr>> collectibleModels;
    QHash<Collectibles::CollectibleController*, int> collectibleControllers;
    QHash<int, Ref<Collectibles::CollectibleController>> collectibleControllersInverted;
};

} // namespace Vexlin::Articles
