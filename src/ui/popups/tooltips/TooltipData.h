#pragma once

#include "engine/objects/Authored.h"
#include "ui/utility/RectLocation.h"

#include <QQmlComponent>

#include <algorithm>
#include <memory>

namespace Vexlin {

class Button;

namespace TooltipTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(Tooltip)

/// The kinds of block a tooltip is made of; the kind chooses the panel's template.
enum class BlockType { Title, Body, Image, Divider, ButtonGroup, Prefab };
Q_ENUM_NS(BlockType)

enum class Align { Left, Center, Right };
Q_ENUM_NS(Align)

/// How a tooltip may be closed; any number may hold together, and none keeps it until code hides it.
enum class CloseMode { TapAnywhere, Button, Timed, ForceInteraction };
Q_ENUM_NS(CloseMode)

/// The style of a tooltip button, which chooses its template.
enum class ButtonStyle { Stardard, Muted, CallToAction, Custom };
Q_ENUM_NS(ButtonStyle)

} // namespace TooltipTypes

using TooltipTypes::Align;
using TooltipTypes::BlockType;
using TooltipTypes::ButtonStyle;
using TooltipTypes::CloseMode;

/// The base of the records that a block reads.
class TooltipBlockData : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;
};

/// A title or a body: a term whose placeholders are filled with further terms, in order.
class TooltipTextBlockData : public TooltipBlockData {
    Q_OBJECT
    QML_ELEMENT

public:
    using TooltipBlockData::TooltipBlockData;
    TooltipTextBlockData(QString term, QStringList parameters = {}, Align alignment = Align::Left)
        : term(std::move(term)), parameters(std::move(parameters)), alignment(alignment) {}

    AUTHORED(QString, term);
    AUTHORED(QStringList, parameters);
    AUTHORED(Vexlin::TooltipTypes::Align, alignment, Align::Left);
};

/// A picture with a title and a body beside or under it. An empty term hides its line.
class TooltipImageBlockData : public TooltipBlockData {
    Q_OBJECT
    QML_ELEMENT

public:
    using TooltipBlockData::TooltipBlockData;

    AUTHORED(QUrl, image);
    AUTHORED(QString, titleTerm);
    AUTHORED(QString, bodyTerm);
    AUTHORED(Vexlin::TooltipTypes::Align, alignment, Align::Left);
};

class TooltipDividerBlockData : public TooltipBlockData {
    Q_OBJECT
    QML_ELEMENT

public:
    using TooltipBlockData::TooltipBlockData;
    explicit TooltipDividerBlockData(bool display) : display(display) {}

    AUTHORED(bool, display, true);
};

/// Any object template, with an optional header of its own.
class TooltipPrefabBlockData : public TooltipBlockData {
    Q_OBJECT
    QML_ELEMENT

public:
    using TooltipBlockData::TooltipBlockData;

    void AddTitle(const QString& titleTerm, const QString& subtitleTerm) {
        title = titleTerm;
        subtitle = subtitleTerm;
    }

    AUTHORED_TEMPLATE(prefab);
    AUTHORED(Vexlin::TooltipTypes::Align, alignment, Align::Center);
    AUTHORED(bool, stretch, true);
    AUTHORED(QString, title);
    AUTHORED(QString, subtitle);
};

/// One button of a tooltip. QML handles `onClicked`; code adds to `OnClick`.
class TooltipButtonData : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;
    TooltipButtonData(QString term, std::function<void()> onClick, ButtonStyle style = ButtonStyle::Stardard);

    /// Runs the button's action.
    void Click();

    Event<> OnClick;

    AUTHORED(Vexlin::TooltipTypes::ButtonStyle, type, ButtonStyle::Stardard);
    AUTHORED(QString, term);

Q_SIGNALS:
    void clicked();
};

class TooltipButtonBlockData : public TooltipBlockData {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "buttonData")

public:
    using TooltipBlockData::TooltipBlockData;
    /// Takes ownership of the buttons.
    explicit TooltipButtonBlockData(const QList<TooltipButtonData*>& buttons);

    AUTHORED_LIST(TooltipButtonData, buttonData);
};

/// One block of a tooltip: its kind and its record. A record made in code is kept alive by the block.
struct TooltipGenerationData {
    BlockType Type = BlockType::Title;
    Ref<TooltipBlockData> BlockData;
    std::shared_ptr<TooltipBlockData> ownedData;
};

/// What a tooltip shows: its blocks, in order.
struct TooltipData {
    QList<TooltipGenerationData> GenerationData;

    /// A record that belongs to a blueprint.
    void AddBlock(BlockType type, const Ref<TooltipBlockData>& blockData) {
        GenerationData.append({type, blockData, nullptr});
    }
    /// A record made for this tooltip.
    void AddBlock(BlockType type, std::shared_ptr<TooltipBlockData> blockData) {
        GenerationData.append({type, blockData.get(), std::move(blockData)});
    }
};

/// How a tooltip closes.
class TooltipDisplaySettings : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /// A mode authored in QML arrives as its number, one added in code as the enumerator.
    bool CloseModeEnabled(CloseMode mode) const {
        return std::ranges::any_of(
            closeModes, [mode](const QVariant& entry) { return entry.toInt() == static_cast<int>(mode); });
    }
    void AddCloseMode(CloseMode mode) { closeModes.append(QVariant::fromValue(mode)); }
    float DisplayTime() const { return displayTime; }
    void SetDisplayTime(float seconds) { displayTime = seconds; }
    Ref<Button> ForceInteractionElement() const;
    void SetForceInteractionElement(const Ref<Button>& element);
    const QString& CloseText() const { return closeText; }
    void SetCloseText(const QString& text) { closeText = text; }
    int CloseModeCount() const { return static_cast<int>(closeModes.size()); }

private:
    /// Of CloseMode values.
    AUTHORED(QVariantList, closeModes);
    /// Seconds that a timed tooltip stays.
    AUTHORED(float, displayTime, 0);
    /// A button of the screen whose press closes the tooltip.
    AUTHORED_REF(Button, forceInteractionElement);
    /// Already in the user's language; empty for the panel's own label.
    AUTHORED(QString, closeText);
};

/// Where a tracked tooltip points, and what it shows around its target.
class TrackerTooltipData : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;
    using Location = RectLocation::Type;

    AUTHORED_REF(SceneObject, rectTransform);
    AUTHORED(bool, showTail, false);
    AUTHORED(bool, showArrow, false);
    AUTHORED(bool, showScrim, false);
    /// Only the scrim and the arrow: no body and no tail.
    AUTHORED(bool, scrimOnly, false);
    AUTHORED(bool, blockInput, true);
    /// Receives the touches on the target.
    AUTHORED_REF(SceneObject, pointerEventHandler);
    AUTHORED(bool, enablePointerDrag, false);
    /// Chooses the body's side by the room around the target.
    AUTHORED(bool, autoPosition, true);
    AUTHORED(Vexlin::RectLocation::Type, attachLocation, Location::UpperCenter);
    AUTHORED(Vexlin::RectLocation::Type, offsetLocation, Location::LowerCenter);
    AUTHORED(QVector2D, offset);
};

} // namespace Vexlin
