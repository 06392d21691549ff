/*
 * Renders texts into numbered slots and keeps the source of each, not its rendered words, for the
 * next change of language.
 */
#include "ui/design/components/GenericComponentView.h"

#include "core/localization/StringTables.h"

namespace Vexlin {

void GenericComponentView::SetText(int index, const StringAndParams& text) {
    const Ref<TextItem> slot = texts[index];
    if (!slot) {
        return;
    }
    const QString shown = text.ToLocalizedString();
    stringAndParamsMap.insert(index, text);
    slot->SetText(shown);
    slot->SetActive(!shown.isEmpty());
}

void GenericComponentView::SetTexts(const QList<StringAndParams>& list) {
    for (int index = 0; index < texts.size(); ++index) {
        // Past the end of the list, value returns a default-built text instead of failing.
        SetText(index, list.value(index));
    }
}

void GenericComponentView::Awake() {
    for (int index = 0; index < appliedConfigurationTerms.size(); ++index) {
        const QString term = appliedConfigurationTerms[index];
        // A recorded text, even an empty one, was set before waking, so the term must not replace
        // it.
        if (!term.isEmpty() && !stringAndParamsMap.contains(index)) {
            SetText(index, term);
        }
    }
    StringTables::Instance()->LanguageChanged.Add(this, &GenericComponentView::OnLanguageChanged);
}

void GenericComponentView::OnLanguageChanged() {
    // Raw and empty texts too: the label's authored term has just been shown again in their place.
    for (const int index : stringAndParamsMap.keys()) {
        // Both keys and value return copies, so SetText can write to the map during the loop.
        SetText(index, stringAndParamsMap.value(index));
    }
}

} // namespace Vexlin
