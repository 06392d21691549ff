/*
 * Switches the image on, then gives it the record's picture.
 */
#include "ui/design/tokens/ImageCustomElementController.h"

namespace Vexlin {

void ImageCustomElementController::ApplyTemplate(const ImageRecord& record) {
    image.SetActive(true);
    image.SetSprite(record.Image());
}

} // namespace Vexlin
