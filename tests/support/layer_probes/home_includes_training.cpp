// Must not build: one feature's assembly cannot see another's; the root hands it what it needs.
#include "courses/assembly/training/training_assembly.h"
