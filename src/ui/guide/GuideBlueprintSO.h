#pragma once

#include "engine/events/Event.h"
#include "engine/events/OwnedCallback.h"
#include "ui/popups/tooltips/TooltipBlueprint.h"

#include <memory>

namespace Vexlin::Guide {

namespace GuideInteractionTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(GuideInteraction)

/// The user action that completes a step.
enum class GuideInteractionType {
    /// A reward celebration ends, or the tooltip closes when it forces the interaction and also closes on a
    /// tap anywhere.
    CLAIM,
    /// A navigation finishes; the step waits for a store product listed in its ids.
    STORE,
    PURCHASE,
    /// A navigation finishes.
    NAV,
    /// As a claim; the step waits for an award listed in its ids.
    AWARD,
    /// The tooltip closes.
    TIP,
    /// The tooltip closes; a full-screen step of this kind shows none itself.
    MYSTERYBOX,
    /// Completes at once.
    NONE,
};
Q_ENUM_NS(GuideInteractionType)

} // namespace GuideInteractionTypes

using GuideInteractionTypes::GuideInteractionType;

/// One step of a guide: the tooltip it shows and where, how it closes, how long to wait before it, and which
/// user action completes it. A step is a shared asset: every script and every scene item that names it holds
/// the same object, and its run-time fields last for the run of the app.
class GuideBlueprintSO : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "blueprintData")

public:
    using QObject::QObject;

    /// None for an empty term.
    std::optional<QString> TooltipTitle() const;
    std::optional<QString> TooltipSubtitle() const;
    /// A new record for an item to give its target, camera and pointer receiver.
    std::unique_ptr<TrackerTooltipData> TooltipData() const;
    /// New settings with the close modes that the step has now, for an item to give its forced element.
    std::unique_ptr<TooltipDisplaySettings> TooltipDisplaySettings() const;
    /// The blocks, with the button actions bound to the buttons. Each build binds them again.
    Vexlin::TooltipData GetData();
    /// Whether some block shows an object template of its own.
    bool HasHeaderView() const;

    GuideInteractionType InteractionType() const { return interactionType; }
    int DelayInMS() const { return delayInMS; }
    bool FullScreen() const { return fullScreen; }
    const QStringList& Ids() const { return ids; }
    const QString& AnalyticsActionEvent() const { return analyticsActionEvent; }
    void SetAnalyticsActionEvent(const QString& name) { analyticsActionEvent = name; }
    bool HasCloseMode(CloseMode mode) const;
    /// Later tooltips of this step lack the mode; one that shows already keeps it.
    void RemoveCloseMode(CloseMode mode);

    /// Set by a buttons item; bound to the buttons of the step's button block, in order.
    QList<OwnedCallback<>> ButtonActions;
    /// Scene items that can show this step's tooltip add themselves; the guide manager raises it when the
    /// step begins or when the item it waits for is ready.
    Event<Ref<GuideBlueprintSO>> TriggerTooltip;

private:
    void PopulateTooltipButtonCallbacks(TooltipButtonBlockData& block);

    /// The tooltip's blocks, in order.
    AUTHORED_LIST(TooltipBlueprintData, blueprintData);
    /// Between the step's beginning and its tooltip.
    AUTHORED(int, delayInMS, 100);
    AUTHORED(Vexlin::Guide::GuideInteractionTypes::GuideInteractionType, interactionType,
             GuideInteractionType::CLAIM);
    /// The step shows the guide's full-screen tooltip itself.
    AUTHORED(bool, fullScreen, false);
    /// The scene items the step is about: award definition ids, or store product ids.
    AUTHORED(QStringList, ids);
    /// The analytics event and the name of the step's report; without one, only a last step reports.
    AUTHORED(QString, analyticsActionEvent);
    AUTHORED(QString, titleTerm);
    AUTHORED(QString, subtitleTerm);
    AUTHORED(bool, showTail, true);
    AUTHORED(bool, showArrow, true);
    AUTHORED(bool, showScrim, true);
    AUTHORED(bool, scrimOnly, false);
    AUTHORED(bool, blockInput, true);
    AUTHORED(bool, enablePointerDrag, true);
    AUTHORED(bool, autoPosition, true);
    AUTHORED(Vexlin::RectLocation::Type, attachLocation, RectLocation::Type::UpperCenter);
    AUTHORED(Vexlin::RectLocation::Type, offsetLocation, RectLocation::Type::LowerCenter);
    AUTHORED(QVector2D, offset);
    /// Of Tooltip.CloseMode values.
    AUTHORED(QVariantList, closeMode);
    /// Empty for the tooltip's own close text.
    AUTHORED(QString, closeTerm);
    /// Seconds that a timed tooltip stays.
    AUTHORED(float, displayTime, 0);
};

} // namespace Vexlin::Guide
