#include "cards/effects/states/TextMeshProFontSelector.h"

#include "core/logging/VELog.h"

namespace Vexlin::Collectibles {

void TextMeshFontGroups::SetTextFont(TextItem& text, const QString& key) const {
    for (const Ref<TextMeshFontGroup>& group : groups) {
        if (group && group->key == key) {
            text.SetFont(group->font);
            if (group->material) {
                text.SetMaterial(group->material);
            }
            return;
        }
    }
    VELog::LogError("No Font found with key " + key);
}

void TextMeshProFontSelector::FindText() {
    text = GetComponent<TextItem>();
    isInitialized = true;
}

void TextMeshProFontSelector::SetFont(const QString& key) {
    if (!isInitialized) {
        FindText();
    }
    if (text && fontGroups) {
        fontGroups->SetTextFont(*text, key);
    }
}

} // namespace Vexlin::Collectibles
