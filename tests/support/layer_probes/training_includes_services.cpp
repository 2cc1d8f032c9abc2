// Must not build: a feature's assembly is handed the services it uses, never the whole set.
#include "app/services/app_services.h"
