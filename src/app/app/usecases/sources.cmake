# Sources of this folder, relative to it.
tavrimo_app_sources(
  change_appearance_use_case.cpp change_appearance_use_case.h
  open_course_use_case.cpp open_course_use_case.h
  remove_course_use_case.cpp remove_course_use_case.h
)
