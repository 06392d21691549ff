#pragma once

#include "core/network/GeneralResponseCode.h"
#include "engine/events/OwnedCallback.h"
#include "engine/tasks/Cancellation.h"

#include <QString>

#include <functional>
#include <optional>

namespace Vexlin {

template <class TResult = void, class TResponseCode = GeneralResponseCode>
struct FloatingPopupData;

/// How a floating tray opens: each setting that is present replaces the tray's own.
template <class TResponseCode>
struct FloatingPopupData<void, TResponseCode> {
    virtual ~FloatingPopupData() = default;

    std::optional<int> MinMargin;
    std::optional<int> MaxMargin;
    std::optional<bool> AllowClose;
    bool ShowDragBottom = true;
    std::optional<bool> ForceCloseAnimation;
    /// False blocks touches outside the tray.
    bool AllowBackgroundInteraction = false;
    /// Where the tray remembers whether it was left maximised; empty remembers nothing.
    QString SettingsKey;
    /// Handed on to the work that the popup starts.
    std::optional<CancellationToken> CancellationToken;
};

/// The options of a tray that reports how it ended.
template <class TResult, class TResponseCode>
struct FloatingPopupData : FloatingPopupData<> {
    /// Told the result, the response code and its message.
    OwnedCallback<const TResult&, TResponseCode, const QString&> OnComplete;
};

} // namespace Vexlin
