#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class TextItem;

/// The text fields that show a given number of lines.
class TextFieldGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED_LIST(TextItem, textFields);
};

/// Types lines of text out character by character, with a cursor after the typed part. The group at index
/// i shows i + 1 lines.
class TextTyper : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void SetText(const QStringList& text);
    void Type();
    void Stop();
    Q_INVOKABLE void type() {
        Guarded([&] { Type(); });
    }
    Q_INVOKABLE void stop() {
        Guarded([&] { Stop(); });
    }
    void ClearTextFields();
    /// The number of lines − 1; −1 before the first text.
    int GroupIndex() const { return textCharacters ? int(textCharacters->size()) - 1 : -1; }

protected:
    void Update() override;

private:
    const QList<Ref<TextItem>>* CurrentFields() const;
    void Show(int field, const QString& text) const;
    /// Moves on to the next line; false when none is left.
    bool NextLine();

    /// All lines together take `fixedTime`; otherwise each character takes `characterTypeTime`.
    AUTHORED(bool, useFixedTime, true);
    AUTHORED(float, fixedTime, 1);
    AUTHORED(float, characterTypeTime, 0.1F);
    AUTHORED_LIST(TextFieldGroup, textFieldGroups);
    /// The cursor.
    AUTHORED(QString, appendText);

    std::optional<QStringList> textCharacters;
    bool isTyping = false;
    float typeTime = 0;
    float typeTimer = 0;
    int typeStringIndex = 0;
    int typeCharacterIndex = 0;
    QString typeString;
};

} // namespace Vexlin
