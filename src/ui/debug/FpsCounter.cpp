/*
 * Counts frames and, at most twice a second, turns the count into one line of text. OnEnable
 * starts a fresh measurement and places the label, Update counts and samples, and Line formats the
 * readings while it widens the lowest and highest rates.
 */
#include "ui/debug/FpsCounter.h"

#include "core/performance/PerformanceManager.h"
#include "engine/geometry/RectTransform.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"
#include "platform/memory/SystemMemory.h"

#include <array>

namespace Vexlin {
namespace {

constexpr double SampleSeconds = 0.5;
constexpr double BytesPerMegabyte = 1024.0 * 1024.0;
constexpr float LineWidth = 1000;
constexpr float LineHeight = 1.5F;

} // namespace

void FpsCounter::Awake() {
    // The debug menu switches it on.
    SetEnabled(false);
}

void FpsCounter::OnEnable() {
    // Starting afresh keeps the time spent hidden out of the next rate.
    frames = 0;
    sampleStart = Clock::RealTime();
    lowest.reset();
    highest.reset();
    label->SetFontSize(fontSize);
    label->SetText(QString());
    label->SetActive(true);
    Place();
}

void FpsCounter::OnDisable() {
    label.SetActive(false);
}

void FpsCounter::Update() {
    ++frames;
    const double elapsed = Clock::RealTime() - sampleStart;
    if (elapsed < SampleSeconds) {
        return;
    }
    // Divides by the time really elapsed, as a sample ends on the first frame at or past the
    // limit: 31 frames in 0.52 seconds give about 59.6, shown as 60.
    const auto rate = static_cast<float>(frames / elapsed);
    frames = 0;
    sampleStart = Clock::RealTime();
    const double megabytes = static_cast<double>(SystemMemory::AllocatedBytes()) / BytesPerMegabyte;
    label->SetText(Line(rate, megabytes, State()));
}

QString FpsCounter::Line(float framesPerSecond, double megabytes, const QString& state) {
    const int rounded = qRound(framesPerSecond);
    // The first reading after a reset stands in for the missing value, so it becomes both lowest
    // and highest.
    lowest = std::min(lowest.value_or(rounded), rounded);
    highest = std::max(highest.value_or(rounded), rounded);
    return Format(lineTemplate, rounded, megabytes, state, *lowest, *highest);
}

void FpsCounter::SetTextColor(Color color) {
    label->SetColor(color);
}

QString FpsCounter::State() {
    static constexpr std::array names = {"Poor", "Low", "Medium", "Good", "Full"};
    const Ref<PerformanceManager> performance = PerformanceManager::Instance();
    // Without a manager the state is -1, which the range check below turns into "None", like a
    // value past the last name.
    const int state = performance ? static_cast<int>(performance->State()) : -1;
    return state >= 0 && state < static_cast<int>(names.size()) ? names[state] : "None";
}

void FpsCounter::Place() {
    // The line gets a box as wide as the canvas allows and aligns within it, so that it never runs off the
    // corner, whatever its length.
    const Ref<RectTransform> text = RectTransform::Of(label.GetRef());
    const bool right = anchor == Corner::TopRight || anchor == Corner::BottomRight;
    const bool top = anchor == Corner::TopLeft || anchor == Corner::TopRight;
    const Vector2 corner(right ? 1 : 0, top ? 1 : 0);
    text->SetAnchorMin(corner);
    text->SetAnchorMax(corner);
    text->SetPivot(corner);
    text->SetSizeDelta(Vector2(LineWidth, static_cast<float>(fontSize) * LineHeight));
    // The shift points inwards from the chosen corner, so it is negated at the right and top
    // edges: at TopLeft, (24, 12) becomes (24, -12).
    text->SetAnchoredPosition(Vector2(right ? -shift.x : shift.x, top ? -shift.y : shift.y));
    label->SetHorizontalAlignment(right ? TextItem::AlignRight : TextItem::AlignLeft);
}

} // namespace Vexlin
