#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class TextItem;

/// A labelled number or text, such as "Owned: 4".
class TextBlock : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// An empty text clears the field, prefix and all.
    void SetText(const QString& text, const QString& prefix = {});
    /// The block hides only at 0 with `hideIfZero`; a 1 with `showValue1` leaves the field empty.
    void SetValue(int value, const QString& prefix = {}, bool hideIfZero = false, bool showValue1 = false);

private:
    AUTHORED_REQUIRED(TextItem, textField);
};

/// Writes what another text shows, whenever it changes through the text-with-event path.
class DuplicateUiText : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The source's own text when `updatedText` is null.
    void SetDuplicateText(const QString& updatedText = {});
    void UpdateText(const Ref<TextItem>& current, const QString& updatedText);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    AUTHORED_REF(TextItem, Original);
    AUTHORED_REF(TextItem, Duplicate);
    int originalId = 0;
};

/// Gives its text the font size to which another text fitted itself.
class TextAutoSizeLinker : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Transfer();

protected:
    void Awake() override;
    void Update() override;

private:
    AUTHORED_REF(TextItem, autoSizeText);
    Ref<TextItem> linkedText;
    int linkedSize = 0;
};

} // namespace Vexlin
