/*
 * Gives a text the font and material listed under a key. The selector finds the text on its own
 * object and hands it to the shared `TextMeshFontGroups`, which fills its key table at the first
 * look-up and keeps it until `Reset`.
 */
#include "cards/effects/states/TextMeshProFontSelector.h"

#include "core/logging/VELog.h"

namespace Vexlin::Collectibles {

void TextMeshFontGroups::Initialize() {
    if (isInitialized) {
        return;
    }
    for (const Ref<TextMeshFontGroup>& group : groups) {
        if (group) {
            // A later group with the same key replaces the earlier one.
            fontLookup.insert(group->key, group);
        }
    }
    isInitialized = true;
}

void TextMeshFontGroups::Reset() {
    fontLookup.clear();
    isInitialized = false;
}

bool TextMeshFontGroups::TryGetFontData(const QString& key, Ref<TextMeshFontGroup>& data) {
    Initialize();
    data = fontLookup.value(key);
    return static_cast<bool>(data);
}

Ref<TextMeshFontGroup> TextMeshFontGroups::GetFontData(const QString& key) {
    Ref<TextMeshFontGroup> data;
    if (!TryGetFontData(key, data)) {
        VELog::LogError("No Font found with key " + key);
    }
    return data;
}

void TextMeshFontGroups::SetTextFont(TextItem& text, const QString& key) {
    if (const Ref<TextMeshFontGroup> group = GetFontData(key)) {
        text.SetFont(group->font);
        // A group without a material changes only the font; the text's material is not touched.
        if (group->material) {
            text.SetMaterial(group->material);
        }
    }
}

void TextMeshProFontSelector::FindText() {
    text = GetComponent<TextItem>();
    // Set even when no text was found, so `SetFont` does not search again and then does nothing.
    isInitialized = true;
}

void TextMeshProFontSelector::SetFont(const QString& key) {
    // `SetFont` may be called before `Start` has run, so the text is looked up here if need be.
    if (!isInitialized) {
        FindText();
    }
    if (text && fontGroups) {
        fontGroups->SetTextFont(*text, key);
    }
}

} // namespace Vexlin::Collectibles
