# Sources of this folder, relative to it.
tavrimo_app_sources(
  auto_update_interactor_impl.cpp auto_update_interactor_impl.h
  change_appearance_use_case.cpp change_appearance_use_case.h
  course_update_offer.cpp course_update_offer.h
  open_course_use_case.cpp open_course_use_case.h
  remove_course_use_case.cpp remove_course_use_case.h
)
