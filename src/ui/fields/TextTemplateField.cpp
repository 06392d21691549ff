/*
 * Splits a delimited value and shows each part in a piece made from a template, keeping the pieces
 * in a list for later values. Giving a piece its text also sets its left and right insets: each
 * adjustor walks the text inwards from both ends and adds up the offsets of the rules that match.
 */
#include "ui/fields/TextTemplateField.h"

#include "engine/geometry/RectTransform.h"
#include "engine/typography/TextItem.h"

namespace Vexlin::Fields {

namespace {

using Adjustments = AuthoredList<RectTransformAdjustment>;

/// The inset from one side: the base, and the offsets of each rule that matches from the outside in.
float Inset(float base, const Adjustments& rules, const QString& text, bool fromLeft) {
    // The first matching rule in the list wins for each character. With base 2 and a rule for "l"
    // with offset 1 that checks the next character, "lla" gives 2 + 1 + 1 = 4 and stops at "a".
    float inset = base;
    for (qsizetype step = 0; step < text.size(); ++step) {
        const QChar candidate = text.at(fromLeft ? step : text.size() - 1 - step);
        const auto rule = std::ranges::find_if(rules, [&](const Ref<RectTransformAdjustment>& adjustment) {
            return adjustment->Matches(candidate);
        });
        if (rule == rules.end()) {
            break;
        }
        inset += (*rule)->offset;
        if (!(*rule)->checkNextCharacter) {
            break;
        }
    }
    return inset;
}

} // namespace

// Only the first character of the rule counts, and a rule with none matches nothing. Of the
// comparison type only the case handling matters; culture plays no part.
bool RectTransformAdjustment::Matches(QChar candidate) const {
    const bool ignoreCase = comparisonType == StringComparison::CurrentCultureIgnoreCase ||
                            comparisonType == StringComparison::InvariantCultureIgnoreCase ||
                            comparisonType == StringComparison::OrdinalIgnoreCase;
    return QString(candidate).compare(character.left(1),
                                      ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
}

void RectTransformAdjustor::Apply(const QString& text) const {
    const float left = Inset(leftBaseOffset, leftAdjustments, text, true);
    const float right = Inset(rightBaseOffset, rightAdjustments, text, false);
    const Ref<RectTransform> rect = RectTransform::Of(rectTransform);
    // The right inset is negated, so a positive inset moves either edge inwards: a right inset of
    // 4 becomes -4. The vertical offsets are read back and kept.
    rect->SetOffsets({left, rect->OffsetMin().y}, {-right, rect->OffsetMax().y});
}

void TextTemplate::SetText(const QString& text) {
    textField->SetText(text);
    MakeAdjustments(text);
}

void TextTemplate::MakeAdjustments(const QString& text) {
    for (const Ref<RectTransformAdjustor>& adjustor : rectTransformAdjustors) {
        adjustor->Apply(text);
    }
}

Task<TaskOutcome> TextTemplatePropertyField::SetValue(Value value) {
    if (value.IsNull()) {
        return Done(WrongValue(value, "a text"));
    }
    if (delimeter.isEmpty()) {
        return Done(TaskOutcome::Failure(Label() + " has no delimiter"));
    }
    const QStringList parts = value.ToString().split(delimeter);
    // Runs over the longer of the two: with 2 parts and 4 pieces, pieces 0 and 1 are filled and 2
    // and 3 hidden.
    const qsizetype count = std::max(parts.size(), textFields.size());
    for (qsizetype index = 0; index < count; ++index) {
        if (index >= parts.size()) {
            textFields.at(index)->SetActive(false);
            continue;
        }
        // The list grows by one piece at a time, so the new piece always lands at this very index.
        if (index >= textFields.size()) {
            textFields.append(textTemplate.Instantiate<TextTemplate>(pieceParent ? Ref<QObject>(pieceParent)
                                                                                 : Ref<QObject>(Object())));
        }
        textFields.at(index)->SetText(parts.at(index));
        // A reused piece may have been hidden by an earlier, shorter value.
        textFields.at(index)->SetActive(true);
    }
    return Done();
}

} // namespace Vexlin::Fields
