#pragma once

#include "engine/controls/Image.h"
#include "ui/design/tokens/TokenController.h"

namespace Vexlin {

/// Shows a picture of the design tables in an image.
class ImageCustomElementController : public TokenController<ImageRecord, ImageCustomElementData> {
    Q_OBJECT
    QML_ELEMENT

public:
    Ref<Image> Instance() const { return image; }

protected:
    void ApplyTemplate(const ImageRecord& record) override;

private:
    AUTHORED_REF(Image, image);
};

} // namespace Vexlin
