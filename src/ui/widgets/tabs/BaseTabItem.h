#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"

#include <functional>
#include <optional>

namespace Vexlin {

class Button;
class ButtonDepressedDetectionBase;
class TextItem;

/// A button of a tab strip. It runs a small state machine (not interactable, interactable, pressed,
/// highlighted) and announces every state, so that its looks can follow it. Its label may carry a counter.
class BaseTabItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class TabState { NotInteractable, Interactable, Depressed, DepressedNotInteractable, Highlighted };
    Q_ENUM(TabState)

    void Init(int index, const QString& text, OwnedCallback<int> onClick, bool hideIfEmpty);

    void SetInteractable(bool interactable);
    void SetHighLighted(bool highlighted);
    /// After a press that was cancelled, or a release on a disabled button.
    void ResetState();
    void OnDepress(bool isButtonInteractable);
    void ForceClick();
    /// "Trades (4)", or the text alone without a counter.
    virtual void SetCounter(std::optional<int> counter);

    void SubscribeToOnStateChange(const Lifetime& owner, std::function<void(TabState)> listener);
    void UnSubscribeToOnStateChange(const Lifetime& owner);

    bool IsInteractable() const { return isInteractable; }
    bool IsHighLighted() const { return isHighLighted; }
    bool HideIfEmpty() const { return hideIfEmpty; }
    bool IsButtonInteractable() const;
    TabState State() const { return myTabState; }
    int Index() const { return index; }

    Event<TabState> OnStateChange;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ChangeState(TabState state);
    void SetButtonInteractable(bool interactable);

    AUTHORED_REQUIRED(Button, tabButton);
    /// The button's press detector; a tab without one shows no pressed state.
    AUTHORED_REF(ButtonDepressedDetectionBase, depressedDetection);
    AUTHORED_REQUIRED(TextItem, textObject);

    int index = -1;
    bool hideIfEmpty = false;
    QString text;
    bool isInteractable = false;
    bool isHighLighted = false;
    TabState myTabState = TabState::NotInteractable;
};

} // namespace Vexlin
