/*
 * Gives a deep-link button the icon and label authored for its type. The authored list is turned
 * into a lookup table once, on first need, and both the plural query and the view setup read from
 * it. Where no authored text applies, the label is left to the base class.
 */
#include "ui/widgets/deeplinks/DeepLinkButton.h"

#include "core/localization/I2Loc.h"
#include "core/localization/I2LocHelpers.h"
#include "core/utility/Check.h"
#include "engine/controls/Image.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin {

void DeepLinkButton::Awake() {
    DeepLinkSimpleButton::Awake();
    InitializeTable();
}

// Called from Awake and from each lookup, so the table is ready even if a lookup comes first. That
// is why it is const and fills mutable members.
void DeepLinkButton::InitializeTable() const {
    if (initialized) {
        return;
    }
    initialized = true;
    bool valid = true;
    for (const Ref<DeepLinkInfoMap>& entry : infoMap) {
        if (!entry || entry->key.isEmpty() || (entry->icon.isEmpty() && entry->text.isEmpty())) {
            valid = false;
            // A bad entry is left out and reported once after the loop; the others still work.
            continue;
        }
        // With a duplicate key, the later entry replaces the earlier one.
        infoMapping.insert(entry->key, entry.Get());
    }
    Check(this, valid, "infoMap");
}

const DeepLinkInfoMap* DeepLinkButton::EntryFor(const QString& deeplinkType) const {
    InitializeTable();
    // An unknown type also gives null, the hash's default for a pointer.
    return deeplinkType.isEmpty() ? nullptr : infoMapping.value(deeplinkType);
}

bool DeepLinkButton::SupportsPluralFor(const QString& deeplinkType) const {
    const DeepLinkInfoMap* entry = EntryFor(deeplinkType);
    return entry && entry->isTextPlural;
}

bool DeepLinkButton::InitView(const QString& deeplinkType, const QString& link, std::optional<uint> number,
                              const QString& linkText, TextLookup* textLookup) {
    SetDeeplink(link);
    const DeepLinkInfoMap* entry = EntryFor(deeplinkType);
    // An entry without an icon falls back to the default one; if that is empty too, the image and
    // its root are hidden.
    const QUrl icon = entry && !entry->icon.isEmpty() ? entry->icon : defaultIcon;
    image->SetSprite(icon.isEmpty() ? Sprite() : Sprite::Load(icon));
    SceneObject::Of(image)->SetActive(!icon.isEmpty());
    imageRoot.SetActive(!icon.isEmpty());
    // A text that comes with the link wins over the authored one. The icon has been set already
    // and stays in either case.
    if (!linkText.isEmpty() || !entry || entry->text.isEmpty()) {
        return DeepLinkSimpleButton::InitView(deeplinkType, link, number, linkText, textLookup);
    }
    QString label;
    if (!entry->isTextPlural) {
        label = I2Loc::Get(entry->text);
    } else if (DeepLinkManager::HasArguments(link)) {
        label = I2LocHelpers::GetOne(entry->text);
    } else {
        label = I2LocHelpers::GetPlural(entry->text);
    }
    // Drops trailing carriage returns from the term's text, however many there are.
    while (label.endsWith('\r')) {
        label.chop(1);
    }
    ShowLabel(label, number);
    UpdateInteractable(deeplinkType);
    return true;
}

} // namespace Vexlin
