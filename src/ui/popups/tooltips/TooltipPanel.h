#pragma once

#include "engine/objects/Component.h"
#include "ui/popups/tooltips/TooltipData.h"

namespace Vexlin {

class AnimationEventTrigger;
class Animator;
class Button;
class TextItem;
class TooltipBlock;

/// The template of one kind of block.
class TooltipBlockPair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(Vexlin::TooltipTypes::BlockType, type, BlockType::Title);
    AUTHORED_TEMPLATE(block);
};

/// Turns a tooltip's data into a column of blocks, applies how it closes, plays its entry and closes itself
/// through the tooltip manager.
class TooltipPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ANIM_IN = "In";
    static constexpr int ANIM_LAYER = 0;

    virtual void Show(const TooltipData& data, TooltipDisplaySettings* displaySettings);
    virtual void Hide();

    bool IsCloseButtonActive() const { return closeButtonActive; }
    void SetCloseButtonActive(bool active) { closeButtonActive = active; }
    const QHash<BlockType, ObjectTemplate>& BlockLookup();

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    virtual void OnShowComplete() {}
    /// Whether anything of the body is to be seen.
    bool HasBlocks() const;

    /// Without it the entry animation, if any, is not waited for.
    AUTHORED_REF(AnimationEventTrigger, animationTrigger);

private:
    void MakeBlocks(const TooltipData& data);
    void ApplySettings(TooltipDisplaySettings* settings);
    void RunCloseModes();
    void Close();
    void ForcedClose();
    void ForgetForcedElement();

    AUTHORED_REQUIRED(SceneObject, blockAttach);
    AUTHORED_LIST(TooltipBlockPair, tooltipBlocks);
    AUTHORED_REF(Animator, animator);
    AUTHORED_REF(Button, closeButton);
    AUTHORED_REF(TextItem, closeText);
    AUTHORED(QString, defaultCloseTerm);

    QList<Ref<TooltipBlock>> blocks;
    bool closeButtonActive = false;
    bool tapAnywhereToClose = false;
    bool timedClose = false;
    bool forceElementInteraction = false;
    float closeTimer = 0;
    Ref<Button> forcedElement;
    bool wasPressingAnywhere = false;
    std::optional<QHash<BlockType, ObjectTemplate>> blockLookup;
};

} // namespace Vexlin
