// Must not build: the kit sees no feature; the streak gives its button to the pages that show it.
#include "streak/screens/fire_streak_button_cubit.h"
