// Must not build: the data layer cannot see the composition root.
#include "app/startup/app_assembly.h"
