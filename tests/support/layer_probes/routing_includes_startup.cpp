// Must not build: routing, which every feature uses, cannot see the start-up that wires them.
#include "app/startup/my_app.h"
