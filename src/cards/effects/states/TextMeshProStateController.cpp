/*
 * Applies authored looks to a text and records them back, limited to the groups of settings that
 * the controller tracks. `State` turns an authored entry into a record, the base class picks the
 * record by key, and `Load` writes it to the text through `SetConfig`. `Save` goes the other way
 * through `UpdateText`. Both directions take the same tracked list, so a setting that is never
 * applied is never recorded either.
 */
#include "cards/effects/states/TextMeshProStateController.h"

#include "engine/text/Format.h"
#include "engine/typography/VertexGradient.h"

namespace Vexlin::Collectibles {

using Options = TmpTextConfigState::StateOptions;

void TmpTextConfigState::SetConfig(TextItem& text, const QList<StateOptions>& trackedStates) const {
    const auto tracks = [&trackedStates](StateOptions option) { return trackedStates.contains(option); };
    // Font and style changes are gathered in this copy and set once below. A state that tracks
    // only FontStyle therefore restyles the font already on the text, and one that tracks neither
    // sets the same font back.
    QFont shown = text.Font();
    if (tracks(Options::Font)) {
        shown = font;
        // Without a material in the state the text keeps the one it has.
        if (fontMaterial) {
            text.SetMaterial(fontMaterial);
        }
        text.SetFontSize(fontSize);
        text.SetFontSizeMin(fontSizeMin);
        text.SetFontSizeMax(fontSizeMax);
        text.SetAutoSize(enableAutoSizing);
    }
    // Must follow the Font group, which replaces the whole copy. With both groups tracked, a bold
    // `font` and `bold` false give a text that is not bold.
    if (tracks(Options::FontStyle)) {
        shown.setBold(bold);
        shown.setItalic(italic);
        shown.setLetterSpacing(QFont::AbsoluteSpacing, characterSpacing);
    }
    text.SetFont(shown);
    if (tracks(Options::Color)) {
        text.SetColor(Color(color));
        // Written after the colour, so the state's separate `alpha` has the last word over the
        // alpha within `color`.
        text.SetAlpha(alpha);
        // The gradient is reached by property name. On a text that has no such property the
        // variant is invalid, and both the corners and the switch are skipped.
        if (text.property("colorGradient").isValid()) {
            auto* gradient = text.property("colorGradient").value<VertexGradient*>();
            if (gradient) {
                gradient->SetTopLeft(colorGradient[0]);
                gradient->SetTopRight(colorGradient[1]);
                gradient->SetBottomLeft(colorGradient[2]);
                gradient->SetBottomRight(colorGradient[3]);
            }
            text.setProperty("enableVertexGradient", enableVertexGradient);
        }
    }
    if (tracks(Options::Alignment)) {
        text.SetHorizontalAlignment(horizontalAlignment);
        text.SetVerticalAlignment(verticalAlignment);
    }
    if (tracks(Options::Wrapping)) {
        text.SetWrapping(enableWordWrapping ? TextItem::WordWrap : TextItem::NoWrap);
        text.SetElide(overflowMode);
    }
    if (tracks(Options::Margin)) {
        text.SetLeftPadding(margin.x());
        text.SetTopPadding(margin.y());
        text.SetRightPadding(margin.z());
        text.SetBottomPadding(margin.w());
    }
}

void TmpTextConfigState::UpdateText(const TextItem& text, const QList<StateOptions>& trackedStates) {
    const auto tracks = [&trackedStates](StateOptions option) { return trackedStates.contains(option); };
    if (tracks(Options::Font)) {
        font = text.Font();
        fontMaterial = text.GetMaterial();
        fontSize = text.FontSize();
        fontSizeMin = text.FontSizeMin();
        fontSizeMax = text.FontSizeMax();
        enableAutoSizing = text.AutoSize();
    }
    // Style is read from the text's font into fields of its own, so it can be recorded without
    // replacing the record's `font`.
    if (tracks(Options::FontStyle)) {
        bold = text.Font().bold();
        italic = text.Font().italic();
        characterSpacing = float(text.Font().letterSpacing());
    }
    if (tracks(Options::Color)) {
        color = text.GetColor();
        alpha = text.GetColor().a;
        // A missing property or an unset gradient gives null here, and the record keeps the corner
        // colours it had. A missing `enableVertexGradient` reads as false.
        if (auto* gradient = text.property("colorGradient").value<VertexGradient*>()) {
            colorGradient = {gradient->TopLeft(), gradient->TopRight(), gradient->BottomLeft(),
                             gradient->BottomRight()};
        }
        enableVertexGradient = text.property("enableVertexGradient").toBool();
    }
    if (tracks(Options::Alignment)) {
        horizontalAlignment = text.HorizontalAlignment();
        verticalAlignment = text.VerticalAlignment();
    }
    if (tracks(Options::Wrapping)) {
        // Any mode other than NoWrap is recorded as wrapping, which `SetConfig` applies as
        // WordWrap.
        enableWordWrapping = text.Wrapping() != TextItem::NoWrap;
        overflowMode = text.Elide();
    }
    if (tracks(Options::Margin)) {
        margin = QVector4D(float(text.LeftPadding()), float(text.TopPadding()), float(text.RightPadding()),
                           float(text.BottomPadding()));
    }
}

TmpTextConfigState KeyPairTmpTextState::State() const {
    TmpTextConfigState state;
    state.font = font;
    state.fontMaterial = fontMaterial;
    state.fontSize = fontSize;
    state.fontSizeMin = fontSizeMin;
    state.fontSizeMax = fontSizeMax;
    state.enableAutoSizing = enableAutoSizing;
    state.bold = bold;
    state.italic = italic;
    state.characterSpacing = characterSpacing;
    state.color = color;
    state.alpha = alpha;
    state.enableVertexGradient = enableVertexGradient;
    // The authored list may have any length. Two colours fill the top left and top right corners
    // and leave the bottom ones white; a fifth colour is ignored.
    for (int corner = 0; corner < std::min<int>(4, int(colorGradient.size())); ++corner) {
        state.colorGradient[corner] = colorGradient[corner];
    }
    state.horizontalAlignment = horizontalAlignment;
    state.verticalAlignment = verticalAlignment;
    state.enableWordWrapping = enableWordWrapping;
    state.overflowMode = overflowMode;
    state.margin = margin;
    return state;
}

QList<TmpTextConfigState::StateOptions> TextMeshProStateController::Tracked() const {
    QList<Options> tracked;
    // The authored numbers are the values of `StateOptions`: the list 0, 3 tracks Font and Color.
    // A number outside the enum matches no group and has no effect.
    for (const int option : filteredValueStates) {
        tracked.append(static_cast<Options>(option));
    }
    return tracked;
}

QList<std::pair<QString, TmpTextConfigState>> TextMeshProStateController::SavedStates() const {
    QList<std::pair<QString, TmpTextConfigState>> states;
    for (const Ref<KeyPairTmpTextState>& pair : savedStates) {
        if (pair) {
            states.append({pair->key, pair->State()});
        }
    }
    return states;
}

Task<TaskOutcome> TextMeshProStateController::Load(TmpTextConfigState data) {
    try {
        data.SetConfig(*target, Tracked());
    } catch (const std::exception& error) {
        co_return TaskOutcome::Failure(
            Format("TextMeshProStateController: Load - {0}", QString(error.what())));
    }
    co_return TaskOutcome{true, QString("")};
}

TaskOutcome TextMeshProStateController::Save(TmpTextConfigState& data) {
    // Groups that are not tracked keep what the key's record already held; for a key new to the
    // look-up these are the defaults of `TmpTextConfigState`.
    data.UpdateText(*target, Tracked());
    return {true, QString("")};
}

} // namespace Vexlin::Collectibles
