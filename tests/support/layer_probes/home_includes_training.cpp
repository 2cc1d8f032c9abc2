// Must not build: one feature's assembly cannot see another's; the root hands it what it needs.
#include "app/training/training_assembly.h"
