#pragma once

namespace engine {
class FrameGate;
}

namespace tavrimo {

// Keeps the launch view up until the first screen has been chosen.
class SplashManager {
public:
    static void deferSplash(engine::FrameGate &gate);
    // Lets the first frame through once; later calls do nothing.
    static void removeSplash();

private:
    static engine::FrameGate *s_gate;
};

} // namespace tavrimo
