/*
 * Switches an overlay and its parts on and off; the text's box is active only while there is a
 * text, so an empty one leaves no bare box.
 */
#include "ui/loading/LoadingScreen.h"

#include "engine/typography/TextItem.h"

namespace Vexlin {

void LoadingScreen::Show(const QString& optionalText, bool showOverlay, bool showAnimation) {
    // First, because waking clears the text.
    SetActive(true);
    SetOptionalText(optionalText);
    overlay.SetActive(showOverlay);
    loadAnimation.SetActive(showAnimation);
}

void LoadingScreen::SetOptionalText(const QString& text) {
    optionalLoadingTextBox->SetActive(!text.isEmpty());
    optionalLoadingText->SetText(text);
}

} // namespace Vexlin
