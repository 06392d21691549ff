#pragma once

#include "engine/events/Event.h"
#include "engine/objects/Component.h"

#include <optional>

namespace Vexlin {

class Button;
class TextItem;
class TextLookup;

/// A button that follows a deep link: its label is the given link text, or the look-up's text for the link's
/// type, with an optional number after it. A tap raises `DeeplinkClicked`; the owner navigates.
class DeepLinkSimpleButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<QString> DeeplinkClicked;

    bool Initialize(const QString& deeplink, std::optional<uint> number, TextLookup* textLookup);
    bool Initialize(const QString& deeplinkType, const QString& deeplink, std::optional<uint> number,
                    TextLookup* textLookup);
    bool InitializeWithText(const QString& deeplink, const QString& linkText, std::optional<uint> number);
    bool InitializeWithText(const QString& deeplinkType, const QString& deeplink, const QString& linkText,
                            std::optional<uint> number);

    /// True when the button has a text to show.
    virtual bool InitView(const QString& deeplinkType, const QString& deeplink, std::optional<uint> number,
                          const QString& linkText, TextLookup* textLookup);
    /// Whether the type's text has a singular form for links with arguments.
    virtual bool SupportsPluralFor(const QString& deeplinkType) const;
    bool Interactable() const;
    const QString& Deeplink() const { return deeplink; }

protected:
    void Awake() override;
    /// The label, with the number after it when there is one; hidden when empty.
    void ShowLabel(const QString& label, std::optional<uint> number);
    /// Only links whose feature is on can be tapped.
    void UpdateInteractable(const QString& deeplinkType);
    void SetDeeplink(const QString& link) { deeplink = link; }

    AUTHORED_REQUIRED(TextItem, text);
    AUTHORED_EXPECTED(Button, button);

private:
    QString deeplink;
};

} // namespace Vexlin
