# Sources of this folder, relative to it.
tavrimo_app_sources(
  multi_case_exam.cpp multi_case_exam.h
  multi_case_values.h
  multi_cases.h
)
