#pragma once

class QQuickWindow;

namespace engine {
class EngineViewController;
}

// For the start-up benchmark (tools/bench/startup): with TAVRIMO_EXIT_AT_ROOT_FRAME=1, prints
// "frame launch <ns>" at the launch view's first frame and "frame root <ns>" at the root view's first
// frame (steady clock), then ends the process. Unset: nothing.
void installFrameProbe(QQuickWindow &window, engine::EngineViewController &engine);
