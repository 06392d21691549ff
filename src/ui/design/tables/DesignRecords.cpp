/*
 * Turns the ids, names and addresses held in design records into usable values. Roles are resolved
 * through the TablesManager at each call and give nothing when their target is not found.
 */
#include "ui/design/tables/DesignRecords.h"

#include "ui/design/tables/IconFont.h"
#include "ui/design/tables/TablesManager.h"

namespace Vexlin {

std::optional<float> AlphaReferenceRecord::Alpha() const {
    const TablesManager* tables = TablesManager::Instance();
    const AlphaRecord* record = tables ? tables->GetRecord<AlphaRecord>(AlphaVariant) : nullptr;
    return record ? std::optional(record->Alpha) : std::nullopt;
}

std::optional<Color> ColorReferenceRecord::GetColor() const {
    const ColorRecord* record = TablesManager::Find<ColorRecord>(ColorType, ColorVariant);
    return record ? std::optional(record->GetColor()) : std::nullopt;
}

Sprite IconRecord::Icon() const {
    const QUrl address(icon);
    // A bare glyph name such as "shopping_bag" has no scheme, so QUrl calls it relative; an
    // address with a scheme is loaded as a picture.
    return address.isRelative() ? Sprite{IconFont::Glyph(icon)} : Sprite::Load(address);
}

QFont TypographyRecord::Font() const {
    QFont result(font);
    result.setWeight(static_cast<QFont::Weight>(weight));
    result.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    // QFont needs a pixel size above zero; a record with fewer than two sizes has a MaxSize() of 0
    // and gets 1.
    result.setPixelSize(std::max(1, qRound(MaxSize())));
    // The canvas is scaled to the window, so outlines fitted to whole units would only be distorted.
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

} // namespace Vexlin
