#pragma once

#include <functional>

namespace engine {
class EngineViewController;
}

// The program from its application object to the end of its event loop: the window, the engine and its plugins,
// the application's entry; returns the status of the event loop. `started` runs once the entry has returned,
// before the event loop (the tests' drivers watch the start from there).
int runProgram(int &argc, char **argv, const std::function<void(engine::EngineViewController &)> &started = {});
