#pragma once

#include "engine/objects/SceneObject.h"
#include "engine/tasks/Routine.h"
#include "engine/text/DateTime.h"
#include "engine/text/Numbers.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace Vexlin {

class ScrollRect;
class TextItem;

/// Turns values into the texts that screens show, and does a few small jobs on texts and lists.
namespace UIUtility {

enum class DateAbbreviationType { None, DayAndMonth, MonthOnly };

inline constexpr auto MinuteTimerFormat = "{0}:{1:D2}";
inline constexpr auto HourTimerFormat = "{0}:{1:D2}:{2:D2}";
inline constexpr auto DateAndTimeFormat = "MM/dd/yyyy h:mm tt";

/// "4:07", "3:04:07" or "2d 5h".
QString FormatTimeDisplay(TimeSpan timeSpan);
QString FormatTimeDisplay(qint64 seconds);
QString FormatToDateAndTime(DateTime date);
QString FormatToDateAndTimeEST(DateTime utcDate);
DateTime ConvertUTCtoEST(DateTime utcDate);
/// "3 hours ago" within the last week, and otherwise the local date.
QString GetTimestampFromUtc(DateTime utcTime,
                            DateAbbreviationType abbreviationType = DateAbbreviationType::None);

/// "12.00", "1.2K" or "3M". Flooring keeps the zeros of a small number and one decimal of an abbreviated one.
QString FormatNumber(double value, int decimalCount, bool includePlusSign = false, bool useFlooring = true);
/// Grouped digits. Without `desiredDecimalPlaces`, trailing zeros are dropped.
QString FormatRoundedNumber(double value, int decimalCount, bool desiredDecimalPlaces = true,
                            MidpointRounding rounding = MidpointRounding::AwayFromZero);
QString FormatSignedNumber(float value);
QString RoundAndFormatSignedNumber(double value, int decimalCount);
/// "512B", "1.5KB" or "3MB".
QString BytesToString(double bytes);

/// Makes links of web and mail addresses, and puts every link in the place "{0}" of the template.
QString ProcessHyperlinks(const QString& text, const QString& hyperlinkTemplate);
/// The opening of a tag that users may not write, if the text has one.
std::optional<QString> TryGetInvalidRichText(const QString& value);
bool HasInvalidRichText(const QString& value);

/// Shows a text on one line, or on two if it is too long and has a blank near its middle. Returns the lines.
QStringList SetSplitLineText(const QString& textString, int singleLineMaxChars, bool line2Longer,
                             const Ref<TextItem>& singleLineText, const Ref<TextItem>& line1Text,
                             const Ref<TextItem>& line2Text);
/// Sets the text, and shows `textRoot` only if there is any.
void SetOptionalText(const Ref<TextItem>& textField, const QString& text, const Ref<QObject>& textRoot = {});

/// Reports the values on the way from `start` to `end`, in real time. Await it in a member routine, so that
/// it ends with its owner.
Routine CountOverTime(int start, int end, float seconds, std::function<void(int)> report);
Routine CountOverTime(float start, float end, float seconds, std::function<void(float)> report);

/// Puts a list that was rebuilt back to where the user had scrolled it.
void RestoreVerticalScrollPosition(const Ref<ScrollRect>& scrollRect, float previousHeight, float previousY);
void RestoreHorizontalScrollPosition0(const Ref<ScrollRect>& scrollRect, float previousWidth,
                                      float previousX);

} // namespace UIUtility

} // namespace Vexlin
