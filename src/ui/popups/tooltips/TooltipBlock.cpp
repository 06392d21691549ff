/*
 * Turns the records of a tooltip into visible blocks. Each Init casts its record to the class it
 * expects, returns early if the cast fails, and otherwise fills its authored parts and applies the
 * alignment. Text, picture and header blocks treat their strings as localization terms, and an
 * empty term either hides a line or leaves the template's text. The picture block also moves its
 * parts between a horizontal and a vertical root, so its alignment decides the hierarchy as well
 * as the text direction.
 */
#include "ui/popups/tooltips/TooltipBlock.h"

#include "core/localization/I2Loc.h"
#include "engine/controls/RawImage.h"
#include "engine/geometry/LinearLayoutGroup.h"
#include "engine/typography/TextItem.h"

namespace Vexlin {
namespace {

// Keeps an empty term empty instead of looking it up.
QString Localized(const QString& term) {
    return term.isEmpty() ? QString() : I2Loc::Get(term);
}

/// Shows a line with its term, or hides it without one.
void ShowTerm(const Ref<TextItem>& text, const QString& term) {
    if (!text) {
        return;
    }
    SceneObject::Of(text)->SetActive(!term.isEmpty());
    if (!term.isEmpty()) {
        text->SetText(I2Loc::Get(term));
    }
}

// Moves the object that carries the part under the parent, and does nothing if either is absent.
// Without an index, SetParent alone decides the place among the siblings.
void MoveInto(const Ref<QObject>& part, const Ref<SceneObject>& parent, std::optional<int> index = {}) {
    if (!part || !parent) {
        return;
    }
    const Ref<SceneObject> object = SceneObject::Of(part);
    object->SetParent(parent);
    if (index) {
        object->SetSiblingIndex(*index);
    }
}

void Place(const Ref<LayoutGroup>& group, Qt::Alignment alignment) {
    if (group) {
        group->SetChildAlignment(alignment);
    }
}

} // namespace

// Accepts a null text, so callers can pass their optional lines unchecked.
void TooltipBlock::AlignText(const Ref<TextItem>& text, Align alignment) {
    if (!text) {
        return;
    }
    switch (alignment) {
    case Align::Left:
        return text->SetHorizontalAlignment(TextItem::AlignLeft);
    case Align::Center:
        return text->SetHorizontalAlignment(TextItem::AlignHCenter);
    case Align::Right:
        return text->SetHorizontalAlignment(TextItem::AlignRight);
    }
}

void TooltipTextBlock::Init(TooltipBlockData* data) {
    // The cast also gives null for null data, so one test covers both a missing record and one of
    // another class.
    const auto* const record = qobject_cast<TooltipTextBlockData*>(data);
    if (!record) {
        return;
    }
    // An empty term keeps the text that the template brought, yet the alignment below is still
    // applied.
    if (!record->term.isEmpty() && text) {
        ValueList parameters;
        for (const QString& parameter : record->parameters) {
            // Every parameter is added, even an empty one, so that later ones keep their
            // positions: for three parameters with an empty second, the third still fills the
            // third place.
            parameters.append(Localized(parameter));
        }
        text->SetText(parameters.isEmpty() ? I2Loc::Get(record->term) : I2Loc::Get(record->term, parameters));
    }
    SetAlignment(record->alignment);
}

void TooltipTextBlock::SetAlignment(Align alignment) {
    AlignText(text.GetRef(), alignment);
}

void TooltipImageBlock::Init(TooltipBlockData* data) {
    const auto* const record = qobject_cast<TooltipImageBlockData*>(data);
    if (!record) {
        return;
    }
    image->SetSource(record->image);
    ShowTerm(title, record->titleTerm);
    ShowTerm(body, record->bodyTerm);
    SetAlignment(record->alignment);
}

// May be called again with another alignment, because each case moves the picture, title and body
// to where it needs them, whichever root held them before.
void TooltipImageBlock::SetAlignment(Align alignment) {
    // Center stacks the parts under the vertical root; Left and Right share the horizontal one.
    // Just one of the two roots is active at a time.
    const bool stacked = alignment == Align::Center;
    horizontalRoot->SetActive(!stacked);
    verticalRoot->SetActive(stacked);
    switch (alignment) {
    case Align::Left:
        // Index 0 puts the picture before the text column, and the title goes to index 0 of that
        // column so that it precedes the body.
        MoveInto(image.GetRef(), horizontalRoot.GetRef(), 0);
        MoveInto(title.GetRef(), horizontalSubRoot.GetRef(), 0);
        MoveInto(body.GetRef(), horizontalSubRoot.GetRef());
        AlignText(title, alignment);
        AlignText(body, alignment);
        Place(horizontalLayout.GetRef(), Qt::AlignLeft | Qt::AlignVCenter);
        Place(horizontalSubLayout.GetRef(), Qt::AlignLeft | Qt::AlignVCenter);
        return;
    case Align::Right:
        MoveInto(image.GetRef(), horizontalRoot.GetRef());
        MoveInto(title.GetRef(), horizontalSubRoot.GetRef(), 0);
        MoveInto(body.GetRef(), horizontalSubRoot.GetRef());
        AlignText(title, alignment);
        AlignText(body, alignment);
        Place(horizontalLayout.GetRef(), Qt::AlignRight | Qt::AlignVCenter);
        // Mirrors the Left case: the text column becomes the first child of the row, which leaves
        // the picture after it.
        horizontalSubRoot->SetAsFirstSibling();
        Place(horizontalSubLayout.GetRef(), Qt::AlignRight | Qt::AlignVCenter);
        return;
    case Align::Center:
        MoveInto(image.GetRef(), verticalRoot.GetRef());
        MoveInto(title.GetRef(), verticalRoot.GetRef());
        MoveInto(body.GetRef(), verticalRoot.GetRef());
        AlignText(title, alignment);
        AlignText(body, alignment);
        return;
    }
}

void TooltipDividerBlock::Init(TooltipBlockData* data) {
    if (const auto* const record = qobject_cast<TooltipDividerBlockData*>(data)) {
        SetDisplay(record->display);
    }
}

void TooltipDividerBlock::SetDisplay(bool display) {
    displayRoot->SetActive(display);
}

void TooltipPrefabBlock::Init(TooltipBlockData* data) {
    const auto* const record = qobject_cast<TooltipPrefabBlockData*>(data);
    if (!record) {
        return;
    }
    switch (record->alignment) {
    case Align::Left:
        layoutGroup->SetChildAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        break;
    case Align::Right:
        layoutGroup->SetChildAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    // Covers Center, the record's default.
    default:
        layoutGroup->SetChildAlignment(Qt::AlignCenter);
        break;
    }
    // The record chooses only whether the width is stretched; height expansion is off in every
    // case.
    layoutGroup->SetExpandWidth(record->stretch);
    layoutGroup->SetExpandHeight(false);
    // The layout settings above hold even when there is no template to show or nowhere to attach
    // it.
    if (!record->prefab || !attach) {
        return;
    }
    const Ref<SceneObject> clone = record->prefab.Instantiate(attach.GetRef());
    SetTitles(clone, record->title, record->subtitle);
}

// Looks for a header view within the clone and hands it both terms. A null clone or one without
// such a view is left alone and the terms go unused. It is static, so it needs no block and works
// on a clone made elsewhere.
void TooltipPrefabBlock::SetTitles(const Ref<SceneObject>& clone, const QString& title,
                                   const QString& subtitle) {
    if (const Ref<TooltipHeaderBlockPrefabView> header =
            clone ? clone->GetComponentInChildren<TooltipHeaderBlockPrefabView>() : nullptr) {
        header->SetTitle(title, subtitle);
    }
}

void TooltipHeaderBlockPrefabView::SetTitle(const QString& titleText, const QString& subtitleText) {
    titleRoot.SetActive(!titleText.isEmpty());
    if (title && !titleText.isEmpty()) {
        title->SetText(I2Loc::Get(titleText));
    }
    // The subtitle row is switched only when both its root and its text exist; otherwise it stays
    // as the template has it.
    if (subtitleRoot && subtitle) {
        subtitleRoot->SetActive(!subtitleText.isEmpty());
        if (!subtitleText.isEmpty()) {
            subtitle->SetText(I2Loc::Get(subtitleText));
        }
    }
}

} // namespace Vexlin
