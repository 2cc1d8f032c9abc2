// Must not build: the data layer cannot reach the composition root through src/ either.
#include "app/app/startup/app_assembly.h"
