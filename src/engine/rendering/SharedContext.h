#pragma once

namespace Vexlin::SharedContext {

/// The graphics context that every other one of the process shares its textures with (Qt's global share
/// context), which the web view draws into the window through. It must exist before the window's own context
/// is made, and loading the graphics driver for it takes tens of milliseconds, so it is made on a thread of
/// its own from the moment the platform exists, while the main thread goes on with the engine and the first
/// scene. Call this before the QGuiApplication is made.
void MakeAhead();

/// Waits until the context made ahead has been made. It is Qt's global share context from the application's
/// start, but anything that makes a context of its own reads it, and calls this first: the window as it is
/// first exposed or grabbed, and the web view as its engine starts. Once it has run, or when nothing was made
/// ahead, it returns at once.
void Await();

} // namespace Vexlin::SharedContext
