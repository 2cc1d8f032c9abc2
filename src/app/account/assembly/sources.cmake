# The account and the streak: the login's follow-up work and the account screens' wiring.
tavrimo_app_sources(
  account_assembly.cpp account_assembly.h
  account_lifecycle.cpp account_lifecycle.h
  account_profile_state.cpp account_profile_state.h
  account_routes.cpp account_routes.h
  account_navigation_impl.cpp account_navigation_impl.h
  auth_assembly.cpp auth_assembly.h
)
