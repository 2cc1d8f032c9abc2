// Must not build: the common layer cannot see the data layer.
#include "data/kv/key_value_box.h"
