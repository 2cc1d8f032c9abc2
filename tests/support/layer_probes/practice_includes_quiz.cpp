// Must not build: one feature cannot see another's; a port in a lower layer joins them.
#include "quiz/domain/quiz_state.h"
