#pragma once

#include "engine/controls/Selectable.h"

#include <QFont>

class QQuickTextInput;
class QRegularExpressionValidator;

namespace Vexlin {

/// A field for plain text, on Qt's own text input. A tap starts editing; Enter, the back key or a press
/// elsewhere ends it, and Tab and Shift+Tab go on to the next or the previous field of its screen. Its
/// background and its `placeholder` are ordinary children.
class InputField : public Selectable, public IPointerClickHandler, public IKeyHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ GetText WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(Content contentType READ ContentType WRITE SetContentType NOTIFY contentTypeChanged)
    Q_PROPERTY(bool editing READ IsEditing NOTIFY editingChanged)

public:
    /// The characters that can be typed.
    enum class Content { Standard, Integer, Decimal, Alphanumeric, EmailAddress, Password };
    Q_ENUM(Content)

    explicit InputField(QQuickItem* parent = nullptr);
    ~InputField() override;

    /// Shows dots in place of the text. Setting the content type turns this on for a password and off
    /// otherwise.
    OBSERVABLE(bool, masked, Masked, false);
    /// Longer text is cut; 0 is no limit.
    OBSERVABLE(int, characterLimit, CharacterLimit, 0);
    /// Wraps long text, from the top. The field's implicit height follows.
    OBSERVABLE(bool, multiLine, MultiLine, false);

    OBSERVABLE(QFont, font, TextFont, DefaultFont());
    OBSERVABLE(QColor, color, TextColor, Qt::white);
    OBSERVABLE(Qt::Alignment, horizontalAlignment, HorizontalAlignment, Qt::AlignLeft);
    OBSERVABLE(float, leftPadding, LeftPadding, 0);
    OBSERVABLE(float, rightPadding, RightPadding, 0);
    OBSERVABLE(float, verticalPadding, VerticalPadding, 0);

    /// Raised for changes by code too.
    Event<QString> ValueChanged;
    /// Enter was pressed. `EditEnded` follows.
    Event<QString> Submitted;
    /// Editing ended, for whatever reason.
    Event<QString> EditEnded;
    Event<QString> Selected;
    Event<QString> Deselected;

    QString GetText() const;
    void SetText(const QString& text);
    void SetTextWithoutNotify(const QString& text);
    /// What the user sees: dots for a masked field.
    QString DisplayText() const;

    Content ContentType() const { return contentType; }
    void SetContentType(Content type);

    bool IsEditing() const { return editing; }
    /// Selects the field and starts editing.
    void Activate();
    void Deactivate();
    void MoveCaretToEnd();

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;
    void OnSelect(PointerEventData& event) override;
    void OnDeselect(PointerEventData& event) override;
    bool OnKey(QKeyEvent& event) override;

Q_SIGNALS:
    void textChanged();
    void contentTypeChanged();
    void editingChanged();

protected:
    void componentComplete() override;
    void OnDisable() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    static QFont DefaultFont();
    /// The usable field `step` places on from this one, in reading order; null when there is no other.
    Ref<InputField> Neighbour(int step) const;

    void Configure();
    void PlaceInput();
    void OnTextChanged();
    void ShowPlaceholder();
    void SetEditing(bool on);

    /// Shown while the field is empty.
    AUTHORED_REF(SceneObject, placeholder);

    QQuickTextInput* input;
    QRegularExpressionValidator* validator;
    Content contentType = Content::Standard;
    /// The text that listeners last heard of.
    QString announced;
    bool editing = false;
    bool silent = false;
};

} // namespace Vexlin
