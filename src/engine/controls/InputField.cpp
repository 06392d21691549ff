/*
 * Wraps Qt's text input as a selectable field whose taps and keys arrive through the pointer
 * system instead of Qt's own focus. A click or a selection leads to `Activate`, which starts
 * editing once the field is the selected object; `OnKey` then hands ordinary keys to the inner
 * input. Whatever changes the text, typing or code, comes back through `OnTextChanged`, which
 * updates the placeholder and tells listeners. Editing ends through `Deactivate`, so `EditEnded`
 * is raised once per edit.
 */
#include "engine/controls/InputField.h"

#include "engine/geometry/ScreenSpace.h"
#include "engine/input/PointerSystem.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <private/qquicktextinput_p_p.h>

namespace Vexlin {
namespace {

constexpr int NoLimit = 32767;
constexpr int DefaultPixelSize = 44;
/// Qt's caret is one unit wide, which vanishes when the canvas is scaled down.
constexpr auto CaretSource = "qrc:/engine/controls/inputCaret.qml";

// Each pattern must also match text that is only half typed, such as "-" or "name@", or the
// validator could refuse the keys on the way to a full entry. An empty result means that
// `Configure` sets no validator.
QString AllowedText(InputField::Content content) {
    switch (content) {
    case InputField::Content::Integer:
        return "-?[0-9]*";
    case InputField::Content::Decimal:
        return "-?[0-9]*[.,]?[0-9]*";
    case InputField::Content::Alphanumeric:
        return "[A-Za-z0-9]*";
    case InputField::Content::EmailAddress:
        return R"([\w.!#$%&'*+/=?^`{|}~-]*(@[\w.-]*)?)";
    default:
        return {};
    }
}

// The hints only suggest a keyboard; it is the validator that holds the text to the allowed
// characters.
Qt::InputMethodHints KeyboardFor(InputField::Content content) {
    switch (content) {
    case InputField::Content::Integer:
    case InputField::Content::Decimal:
        return Qt::ImhFormattedNumbersOnly;
    case InputField::Content::EmailAddress:
        return Qt::ImhEmailCharactersOnly;
    case InputField::Content::Password:
        return Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    default:
        return Qt::ImhNone;
    }
}

int CaretPositionAt(QQuickTextInput* input, QPointF point) {
    return QQuickTextInputPrivate::get(input)->positionAt(point);
}

} // namespace

InputField::InputField(QQuickItem* parent)
    : Selectable(parent), input(new QQuickTextInput(this)), validator(new QRegularExpressionValidator(this)) {
    input->setClip(true);
    input->setZ(1);
    // Left on, Qt would focus the input at the press, before it is known whether the press is a
    // click or a drag.
    input->setFocusOnPress(false);
    Configure();

    for (const auto signal :
         {&InputField::maskedChanged, &InputField::characterLimitChanged, &InputField::multiLineChanged,
          &InputField::contentTypeChanged, &InputField::fontChanged, &InputField::colorChanged,
          &InputField::horizontalAlignmentChanged}) {
        connect(this, signal, this, &InputField::Configure);
    }
    for (const auto signal : {&InputField::leftPaddingChanged, &InputField::rightPaddingChanged,
                              &InputField::verticalPaddingChanged}) {
        connect(this, signal, this, &InputField::PlaceInput);
    }
    Connect(input, &QQuickTextInput::textChanged, this, &InputField::OnTextChanged);
    connect(input, &QQuickItem::implicitHeightChanged, this, &InputField::PlaceInput);
}

InputField::~InputField() {
    // The input is a child, deleted by a base destructor after this class's own members are gone,
    // so none of its signals may reach this object by then.
    input->disconnect(this);
}

QString InputField::GetText() const {
    return input->text();
}

void InputField::SetText(const QString& text) {
    input->setText(text);
}

// Only `ValueChanged` is held back: `textChanged` is still emitted and the placeholder still
// follows.
void InputField::SetTextWithoutNotify(const QString& text) {
    const QScopedValueRollback guard(silent, true);
    SetText(text);
}

QString InputField::DisplayText() const {
    return input->displayText();
}

void InputField::SetContentType(Content type) {
    // Stored before `SetMasked`, because a change of masking runs `Configure`, which reads the
    // type. The signal below runs it again for types that leave the masking as it was.
    contentType = type;
    SetMasked(type == Content::Password);
    Q_EMIT contentTypeChanged();
}

void InputField::Activate() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    Select();
    // Editing starts only if the selection took hold. `OnSelect` calls `Activate` too, and
    // `SetEditing` ignores the repeat.
    if (PointerSystem::Instance().Selected() == Object()) {
        SetEditing(true);
    }
}

void InputField::Deactivate() {
    if (editing) {
        // Ended before the event is raised, so a listener sees `IsEditing()` false, and a further
        // `Deactivate` from it does nothing.
        SetEditing(false);
        EditEnded.Raise(GetText());
    }
}

void InputField::MoveCaretToEnd() {
    input->setCursorPosition(static_cast<int>(GetText().size()));
}

void InputField::OnPointerDown(PointerEventData&) {
    // The press may yet become a drag of the form, which must not start editing.
}

void InputField::OnPointerClick(PointerEventData& event) {
    if (!Accepts(event)) {
        return;
    }
    Activate();
    if (GetRectTransform()->ContainsScreenPoint(event.position)) {
        input->deselect();
        input->setCursorPosition(CaretPositionAt(input, ScreenSpace::ToItem(input, event.position)));
    }
}

void InputField::OnSelect(PointerEventData& event) {
    Selectable::OnSelect(event);
    Activate();
    Selected.Raise(GetText());
}

void InputField::OnDeselect(PointerEventData& event) {
    Selectable::OnDeselect(event);
    Deactivate();
    Deselected.Raise(GetText());
}

// While editing, every key counts as handled, even a Tab with no other field to go to.
bool InputField::OnKey(QKeyEvent& event) {
    if (!editing) {
        return false;
    }
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        Submitted.Raise(GetText());
        Deactivate();
    } else if (event.key() == Qt::Key_Escape || event.key() == Qt::Key_Back) {
        Deactivate();
    } else if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) {
        if (const Ref<InputField> next = Neighbour(event.key() == Qt::Key_Tab ? 1 : -1)) {
            next->Select();
        }
    } else {
        QCoreApplication::sendEvent(input, &event);
    }
    return true;
}

Ref<InputField> InputField::Neighbour(int step) const {
    QList<std::pair<QPointF, Ref<InputField>>> fields;
    for (const Ref<InputField>& field : Object()->Root()->GetComponentsInChildren<InputField>()) {
        // This field is listed even when it is not interactable, since the step is counted from
        // its own place.
        if (field.Get() == this || field->IsInteractable()) {
            // Rounded so that fields of one row whose heights differ by a fraction, as 99.8 and
            // 100.3, sort by x.
            const QPointF place = field->mapToScene({});
            fields.append({{place.x(), std::round(place.y())}, field});
        }
    }
    std::ranges::sort(fields, [](const auto& one, const auto& other) {
        const QPointF a = one.first;
        const QPointF b = other.first;
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    const auto self =
        std::ranges::find_if(fields, [this](const auto& entry) { return entry.second.Get() == this; });
    if (fields.size() < 2 || self == fields.end()) {
        return nullptr;
    }
    const qsizetype count = fields.size();
    // Wraps both ways. Of three fields, a step of 1 from the last gives (2 + 1 + 3) % 3 = 0, and a
    // step of -1 from the first gives (0 - 1 + 3) % 3 = 2.
    return fields[((self - fields.begin()) + step % count + count) % count].second;
}

void InputField::componentComplete() {
    Selectable::componentComplete();
    if (QQmlContext* context = qmlContext(this)) {
        // The input is made in code and has no QML context of its own, so it borrows this item's.
        // A field without one keeps Qt's caret.
        QQmlEngine::setContextForObject(input, context);
        input->setCursorDelegate(new QQmlComponent(context->engine(), QUrl(CaretSource), input));
    }
    PlaceInput();
    Guarded([this] { ShowPlaceholder(); });
}

void InputField::OnDisable() {
    // Comes before the base class's part, so a field disabled in the middle of an edit still
    // raises `EditEnded`.
    Deactivate();
    Selectable::OnDisable();
}

void InputField::geometryChange(const QRectF& now, const QRectF& before) {
    Selectable::geometryChange(now, before);
    PlaceInput();
}

QFont InputField::DefaultFont() {
    QFont font;
    font.setPixelSize(DefaultPixelSize);
    return font;
}

void InputField::PlaceInput() {
    input->setPosition({LeftPadding(), VerticalPadding()});
    input->setSize(size().shrunkBy({LeftPadding(), VerticalPadding(), RightPadding(), VerticalPadding()}));
    // With a padding of 10 and an input 52 high, the field asks for 72. Wrapping at a new width
    // can change the input's implicit height, which calls this again.
    setImplicitHeight(input->implicitHeight() + 2 * VerticalPadding());
}

void InputField::Configure() {
    input->setFont(TextFont());
    input->setColor(TextColor());
    input->setHAlign(QQuickTextInput::HAlignment(HorizontalAlignment().toInt()));
    const QString pattern = AllowedText(contentType);
    validator->setRegularExpression(QRegularExpression(pattern));
    input->setValidator(pattern.isEmpty() ? nullptr : validator);
    input->setInputMethodHints(KeyboardFor(contentType));
    input->setEchoMode(Masked() ? QQuickTextInput::Password : QQuickTextInput::Normal);
    // Lowering the limit can shorten the text already there, which then passes through
    // `OnTextChanged`.
    input->setMaxLength(CharacterLimit() > 0 ? CharacterLimit() : NoLimit);
    input->setWrapMode(MultiLine() ? QQuickTextInput::Wrap : QQuickTextInput::NoWrap);
    input->setVAlign(MultiLine() ? QQuickTextInput::AlignTop : QQuickTextInput::AlignVCenter);
}

void InputField::OnTextChanged() {
    const QString text = GetText();
    // With a limit of 5, "abcd" and an emoji of two UTF-16 units would leave half the emoji as the
    // fifth. Setting the text without it calls this method again, and that inner call does the
    // announcing, hence the return.
    if (!text.isEmpty() && text.back().isHighSurrogate()) {
        // The limit cut an emoji in half.
        input->setText(text.chopped(1));
        return;
    }
    // Stored before anyone is told, so a listener that sets the text again is compared with the
    // newest value. Text that ends up as it was, as after a cut emoji, is not announced.
    if (std::exchange(announced, text) == text) {
        return;
    }
    ShowPlaceholder();
    Q_EMIT textChanged();
    if (!silent) {
        ValueChanged.Raise(text);
    }
}

void InputField::ShowPlaceholder() {
    // Changes before completion are skipped here; `componentComplete` makes up for them.
    if (isComponentComplete() && placeholder) {
        placeholder->SetActive(GetText().isEmpty());
    }
}

void InputField::SetEditing(bool on) {
    // The flag changes first, so a nested call with the same value returns at once.
    if (std::exchange(editing, on) == on) {
        return;
    }
    // Keys come through the pointer system. Qt's focus is for input methods and the on-screen keyboard.
    on ? input->forceActiveFocus() : input->setFocus(false);
    input->setCursorVisible(on);
    Q_EMIT editingChanged();
}

} // namespace Vexlin
