// Must not build: components cannot see the data layer.
#include "data/db/schema/velmora_database.h"
