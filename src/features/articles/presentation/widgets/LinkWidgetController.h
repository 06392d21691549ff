#pragma once

#include "features/articles/presentation/widgets/WidgetController.h"

namespace Vexlin {
class Button;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Articles {

/// A link out of an article: a web address in one look, a link into the app in another. An in-app link
/// whose feature is off hides, and one that is paused shows disabled.
class LinkWidgetController : public WidgetController {
    Q_OBJECT
    QML_ELEMENT

public:
    using WidgetController::WidgetController;

    void Initialize(WidgetModelPtr model) override;
    void OnLink();

private:
    AUTHORED_REQUIRED(SceneObject, urlRoot);
    AUTHORED_REQUIRED(TextItem, urlText);
    AUTHORED_REQUIRED(Button, urlButton);
    AUTHORED_REQUIRED(SceneObject, deeplinkRoot);
    AUTHORED_REQUIRED(TextItem, deeplinkText);
    AUTHORED_REQUIRED(Button, deeplinkButton);

    std::shared_ptr<LinkWidgetModel> model;
    bool isWebURL = false;
};

} // namespace Vexlin::Articles
