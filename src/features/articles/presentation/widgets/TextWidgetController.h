#pragma once

#include "features/articles/presentation/widgets/WidgetController.h"

namespace Vexlin {
class TextItem;
}

namespace Vexlin::Articles {

/// A paragraph of staff-written rich text, shown with the tags it carries.
class TextWidgetController : public WidgetController {
    Q_OBJECT
    QML_ELEMENT

public:
    using WidgetController::WidgetController;

    void Initialize(WidgetModelPtr model) override;

private:
    AUTHORED_REQUIRED(TextItem, widgetText);

    std::shared_ptr<TextWidgetModel> model;
};

} // namespace Vexlin::Articles
