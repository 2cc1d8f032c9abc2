#pragma once

#include <string>

// Checks a file against today's schema; a migrated file may order courses_table's columns differently.
void expectTodaysSchema(const std::string &path, bool ignoreColumnOrder);
