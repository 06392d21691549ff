#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/records/Value.h"
#include "engine/text/TimeSpan.h"
#include "ui/design/tokens/TokenData.h"
#include "ui/widgets/badges/ActivityType.h"

#include <functional>
#include <optional>

namespace Vexlin {

/// One block of a bottom sheet. A sheet's data is a list of them, in a `Value`.
struct GenericBottomSheetData : ValueObject {};

using BottomSheetBlocks = QList<std::shared_ptr<GenericBottomSheetData>>;

/// One line of a sheet's text; it may hold tags.
struct GenericTextData {
    enum class TextStyle { Title, Body };

    TextStyle Style = TextStyle::Body;
    QString Text;
};

/// One button of a sheet.
struct GenericButtonData {
    enum class ButtonStyle { Primary, Secondary, Ghost, Claim };

    ButtonStyle Style = ButtonStyle::Primary;
    /// In the user's language already.
    QString ButtonText;
    std::optional<IconTokenData> LeftIcon;
    std::optional<IconTokenData> RightIcon;
    OwnedCallback<> Callback;
    bool Interactable = true;
    /// The activity counts shown as a badge.
    QList<ActivityType> RoosterTypes;
    /// Whether the right icon shows from the start; in a list that can be chosen from, the mark of a choice.
    bool StartRightIconEnabled = true;
    /// Tracked on a tap, unless empty.
    QString AnalyticsEvent;
};

struct ButtonListData : GenericBottomSheetData {
    bool IsVertical = true;
    QList<GenericButtonData> ButtonData;
    bool IsSingleSelect = false;
    bool IsMultiSelect = false;
    /// The row that starts chosen in a single choice.
    int InitialIndex = -1;
};

struct SimpleTextData : GenericBottomSheetData {
    QList<GenericTextData> TextData;
};

struct TextInputData : GenericBottomSheetData {
    /// Called with the text whenever an edit ends.
    OwnedCallback<const QString&> TextInputUpdated;
    /// Told whether the field has the keyboard.
    OwnedCallback<bool> InputFocused;
    std::optional<int> charLimit;
};

struct TimerData : GenericBottomSheetData {
    std::optional<TimeSpan> TimeToCountdown;
    QString SuffixText;
};

} // namespace Vexlin
