#pragma once

#include "engine/objects/Component.h"
#include "ui/popups/sheets/GenericBottomSheetData.h"

namespace Vexlin {

class InputField;
class TextItem;
class TimerView;

/// The template of one text style.
class TextStyleGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Of GenericTextData's styles: title, body.
    AUTHORED(int, style, 1);
    AUTHORED_TEMPLATE(textTemplate);
};

/// A sheet's lines of text, each in its own style.
class SimpleTextBottomSheetView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const std::shared_ptr<SimpleTextData>& data);

private:
    AUTHORED_LIST(TextStyleGroup, textfieldTemplates);
    AUTHORED_REF(SceneObject, textParent);
};

class SimpleTextBottomSheetController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const std::shared_ptr<SimpleTextData>& shown);

private:
    AUTHORED_REQUIRED(SimpleTextBottomSheetView, view);
    std::shared_ptr<SimpleTextData> data;
};

class TextInputBottomSheetView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Ref<InputField> Field() const;
    void ShowCounter(bool shown) const;
    void SetCounterText(const QString& text) const;

private:
    AUTHORED_REF(InputField, inputField);
    AUTHORED_REQUIRED(TextItem, inputCharCountText);
    AUTHORED_REQUIRED(SceneObject, inputCharCountTextRoot);
};

/// A sheet's text input, with the characters left beneath it.
class TextInputBottomSheetController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const std::shared_ptr<TextInputData>& shown);

protected:
    void Start() override;

private:
    void OnValueChanged(const QString& text);
    void OnEditEnded(const QString& text);

    AUTHORED_REQUIRED(TextInputBottomSheetView, view);
    std::shared_ptr<TextInputData> data;
    int charLimit = 0;
};

/// Counts down to something, such as the next free coins.
class TimerBottomSheetView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const std::shared_ptr<TimerData>& data);

private:
    AUTHORED_REQUIRED(TimerView, timer);
};

class TimerBottomSheetController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const std::shared_ptr<TimerData>& shown);

private:
    AUTHORED_REQUIRED(TimerBottomSheetView, view);
    std::shared_ptr<TimerData> data;
};

} // namespace Vexlin
