#include "ui/popups/ButtonLabel.h"

#include "engine/typography/TextItem.h"

namespace Vexlin {

void SetButtonLabel(const Ref<SceneObject>& button, const QString& words) {
    if (!button) {
        return;
    }
    // The shared buttons bind their label to this property, which a direct write to the label would lose.
    if (button->Item()->setProperty("text", words)) {
        return;
    }
    if (const Ref<TextItem> label = button->GetComponentInChildren<TextItem>()) {
        label->SetText(words);
        SceneObject::Of(label)->SetActive(!words.isEmpty());
    }
}

} // namespace Vexlin
