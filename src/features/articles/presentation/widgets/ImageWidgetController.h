#pragma once

#include "features/articles/presentation/widgets/WidgetController.h"

namespace Vexlin {
class RawImage;
class TextureFetchAsync;
} // namespace Vexlin

namespace Vexlin::Articles {

/// A picture of the news media folder, fitted to the width of the article.
class ImageWidgetController : public WidgetController {
    Q_OBJECT
    QML_ELEMENT

public:
    using WidgetController::WidgetController;

    void Initialize(WidgetModelPtr model) override;
    void RecalculateTextureRect();

protected:
    void Awake() override;

private:
    Task<> FetchPicture();

    AUTHORED_REQUIRED(RawImage, widgetImage);
    AUTHORED_REQUIRED(TextureFetchAsync, textureFetchAsync);
    AUTHORED_REQUIRED(SceneObject, containerRect);
    AUTHORED_REQUIRED(SceneObject, childImageRect);
    /// Its height becomes the picture's.
    AUTHORED_REQUIRED(SceneObject, parentLayout);

    std::shared_ptr<ImageWidgetModel> model;
};

} // namespace Vexlin::Articles
