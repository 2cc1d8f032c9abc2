#pragma once

class QQuickWindow;

namespace engine {
class EngineViewController;
}

// For the start-up benchmark (tools/bench/startup), with TAVRIMO_EXIT_AT_FRAME set, prints
// "frame launch <ns>" at the launch view's first frame, "frame root <ns>" at the root view's first
// frame and, asked for "quiz", "frame quiz <ns>" at the first frame after it that shows a question of
// a quiz (steady clock); then ends the process at the frame asked for ("root" or "quiz"). Set to "none",
// it reports the launch and root frames and ends nothing (the install test then ends the program itself).
// Unset: nothing.
void installFrameProbe(QQuickWindow &window, engine::EngineViewController &engine);
