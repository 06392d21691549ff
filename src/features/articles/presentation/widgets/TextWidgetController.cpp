/*
 * Puts the record's text into a text item, or clears the item when the model is of another kind.
 */
#include "features/articles/presentation/widgets/TextWidgetController.h"

#include "engine/typography/TextItem.h"

namespace Vexlin::Articles {

void TextWidgetController::Initialize(WidgetModelPtr widget) {
    model = std::dynamic_pointer_cast<TextWidgetModel>(widget);
    widgetText->SetText(model ? model->TextData() : QString());
}

} // namespace Vexlin::Articles
