// Must not build: a feature's own layer cannot see its assembly, which belongs to the root above it.
#include "quiz/assembly/quiz_engine_assembly.h"
