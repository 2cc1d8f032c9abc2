# The account and the streak without their screens.
tavrimo_app_sources(
  account_assembly.cpp account_assembly.h
  account_lifecycle.cpp account_lifecycle.h
  account_profile_state.cpp account_profile_state.h
)
