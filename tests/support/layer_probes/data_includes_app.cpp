// Must not build: the data layer cannot see the composition root.
#include "app/services/app_services.h"
