/*
 * Resolves labels through tables whose keys must be lower-case, since the key is lowered before
 * the search, and lets one lookup fall back to another.
 */
#include "core/localization/TextLookup.h"

namespace Vexlin {

QString TextLookup::GetText(const QString& key, const QString& defaultValue) {
    return key.isEmpty() ? defaultValue : CreateDictionary().Get(key.toLower(), defaultValue);
}

QString DeepLinkTextLookup::GetText(const QString& deepLink, const QString& defaultValue) {
    // The route is the part before the first colon: " store:gems" asks for "store".
    return TextLookup::GetText(deepLink.trimmed().section(':', 0, 0), defaultValue);
}

ChainedTextLookup::ChainedTextLookup(TextLookup* main, TextLookup* secondary)
    : mainTextLookup(main), secondaryTextLookup(secondary) {}

ChainedTextLookup::ChainedTextLookup(StringMap<QString> dictionary, TextLookup* secondary)
    : ownTexts(std::move(dictionary)), secondaryTextLookup(secondary) {}

QString ChainedTextLookup::GetText(const QString& key, const QString& defaultValue) {
    // Asked with an empty default, so that an empty answer means there is no label here; the
    // caller's default is kept for the last step.
    QString text = TextLookup::GetText(key, {});
    if (text.isEmpty() && mainTextLookup) {
        text = mainTextLookup->GetText(key, {});
    }
    if (!text.isEmpty()) {
        return text;
    }
    return secondaryTextLookup ? secondaryTextLookup->GetText(key, defaultValue) : defaultValue;
}

} // namespace Vexlin
