#pragma once

#if defined(TAVRIMO_APP_LIBRARY)
#define TAVRIMO_APP_EXPORT __attribute__((visibility("default")))
#else
#define TAVRIMO_APP_EXPORT
#endif

namespace engine {
class EngineViewController;
}

// The application's main entry: the host calls it once, after its plugins are registered.
// Start-up then goes on asynchronously on the UI event loop.
TAVRIMO_APP_EXPORT void tavrimoAppMain(engine::EngineViewController &engine);
