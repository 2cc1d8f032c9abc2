# Sources of this folder, relative to it.
tavrimo_app_sources(
  multi_cases_file.cpp multi_cases_file.h
  multi_cases_tables.cpp multi_cases_tables.h
  multi_cases_content.cpp multi_cases_content.h
  multi_case_search.cpp multi_case_search.h
  multi_cases_search_service.cpp multi_cases_search_service.h
  multi_cases_repository.cpp multi_cases_repository.h
  multi_cases_progress_repositories.cpp multi_cases_progress_repositories.h
  multi_cases_legacy_import.cpp multi_cases_legacy_import.h
)
