#pragma once

#include <QPointF>
#include <QStringList>

class QQuickItem;

namespace Vexlin::Bench {

/// The app, launched as the program launches it, with a probe that reports on one thing it does. The
/// benchmark starts it as a child process: `vexlin-bench app GOAL [COUNT] DATA_FOLDER SETTINGS_FILE`.
///
/// What each goal reports:
/// - `first-frame`: the first frame, then it quits.
/// - `sign-in`: signs in with the local back end's demo account, waits for home, quits.
/// - `home`: "home" once a signed-in launch has a usable home screen, then it quits.
/// - `still`: the frames drawn and the processor's use over 10 s of a still home screen.
/// - `fling`: the main thread's time a frame, at the median and the 99th percentile, and the resident
///   memory, while the collection's grid is flung.
/// - `fling-to-and-fro`: what `fling` reports, the grid flung to and fro near its top, so that a short
///   collection comes to neither of its ends. The fling begins a set time after a frame's start, so that
///   every run lets the grid go as fast.
/// - `cells`: the fling of `fling`, counting the draw batches of each frame against the cells of the grid
///   that show: their median ("cell-batches"), and the median batches and cells a frame.
/// - `turn`: the card detail's 3D card, with an effect, turned in the theater view: its size on the screen,
///   then what `fling` reports and the whole process's processor time a frame.
/// - `rounds COUNT`: resident memory and live objects at the first and the last of COUNT rounds of the main
///   screens, each the median of a few rounds.
int RunApp(int argc, char** argv, const QStringList& arguments);

/// The shown item of this name at or under `item`, found depth first; null when none shows.
QQuickItem* Shown(QQuickItem* item, const QString& objectName);
/// The middle of an item, in the window.
QPointF Middle(const QQuickItem* item);

/// A guide that a screen starts the first time it opens in a run covers that screen until its button is
/// pressed: presses it, as a collector would, and says whether one showed.
bool DismissGuide();
/// A guide's later step may point at an element of the screen instead, dimming the rest: presses its button
/// too, and says whether one showed.
bool DismissGuideTip();

} // namespace Vexlin::Bench
