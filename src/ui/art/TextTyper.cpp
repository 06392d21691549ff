/*
 * Types lines of text into on-screen fields, one character at a time, paced by frame time. SetText
 * comes first: it fixes the time per character and switches on the group of fields that matches
 * the number of lines. Type then starts from the first line, and Update adds the characters that
 * are due, with NextLine carrying the cursor into the next field. Before a text is set, or when no
 * group fits its line count, Type does nothing.
 */
#include "ui/art/TextTyper.h"

#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"

namespace Vexlin {

void TextTyper::SetText(const QStringList& text) {
    textCharacters = text;
    qsizetype characters = 0;
    for (const QString& line : text) {
        characters += line.size();
    }
    // With a fixed time of 1 second, 20 characters take 0.05 seconds each. A text without
    // characters gets 0, which avoids a division by zero.
    typeTime = useFixedTime ? (characters > 0 ? fixedTime / float(characters) : 0) : characterTypeTime;
    const int shown = GroupIndex();
    for (int index = 0; index < textFieldGroups.Items().size(); ++index) {
        for (const Ref<TextItem>& field : textFieldGroups.Items()[index]->textFields) {
            field->SetActive(index == shown);
        }
    }
    ClearTextFields();
}

const QList<Ref<TextItem>>* TextTyper::CurrentFields() const {
    const int index = GroupIndex();
    if (index < 0 || index >= textFieldGroups.Items().size()) {
        return nullptr;
    }
    return &textFieldGroups.Items()[index]->textFields.Items();
}

void TextTyper::Show(int field, const QString& text) const {
    const QList<Ref<TextItem>>* fields = CurrentFields();
    // A group may hold fewer fields than the text has lines; the surplus lines are typed without
    // being shown.
    if (fields && field < fields->size() && (*fields)[field]) {
        (*fields)[field]->SetText(text);
    }
}

void TextTyper::ClearTextFields() {
    const QList<Ref<TextItem>>* fields = CurrentFields();
    if (!fields) {
        return;
    }
    for (int index = 0; index < fields->size(); ++index) {
        // The cursor waits in the first field, where typing begins.
        Show(index, index == 0 ? appendText : QString());
    }
}

void TextTyper::Type() {
    if (!CurrentFields()) {
        return;
    }
    typeCharacterIndex = 0;
    typeTimer = 0;
    typeStringIndex = 0;
    typeString.clear();
    isTyping = true;
    // A first line without characters has nothing to type.
    if ((*textCharacters)[0].isEmpty() && !NextLine()) {
        isTyping = false;
    }
}

void TextTyper::Stop() {
    isTyping = false;
    ClearTextFields();
}

void TextTyper::Update() {
    if (!isTyping) {
        return;
    }
    typeTimer += Clock::DeltaTime();
    // A slow frame can owe several characters: at 0.05 seconds each, a timer of 0.12 types two and
    // carries 0.02 over to the next frame.
    while (typeTimer >= typeTime) {
        const QString& line = (*textCharacters)[typeStringIndex];
        typeString += line[typeCharacterIndex++];
        if (typeCharacterIndex < line.size()) {
            Show(typeStringIndex, typeString + appendText);
        } else {
            // The finished line loses its cursor, since NextLine shows it in the next field.
            Show(typeStringIndex, typeString);
            if (!NextLine()) {
                isTyping = false;
                return;
            }
        }
        typeTimer -= typeTime;
    }
}

bool TextTyper::NextLine() {
    // Lines without characters are passed over, so that no character is read past a line's end.
    do {
        if (++typeStringIndex >= textCharacters->size()) {
            return false;
        }
    } while ((*textCharacters)[typeStringIndex].isEmpty());
    typeCharacterIndex = 0;
    typeString.clear();
    Show(typeStringIndex, appendText);
    return true;
}

} // namespace Vexlin
