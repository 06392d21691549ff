#include "ui/loading/LoadingScreen.h"

#include "engine/typography/TextItem.h"

namespace Vexlin {

void LoadingScreen::Show(const QString& optionalText, bool showOverlay, bool showAnimation) {
    // First, because waking clears the text.
    SetActive(true);
    SetOptionalText(optionalText);
    if (overlay) {
        overlay->SetActive(showOverlay);
    }
    if (loadAnimation) {
        loadAnimation->SetActive(showAnimation);
    }
}

void LoadingScreen::SetOptionalText(const QString& text) {
    if (optionalLoadingText) {
        optionalLoadingTextBox->SetActive(!text.isEmpty());
        optionalLoadingText->SetText(text);
    }
}

} // namespace Vexlin
