#pragma once

#include <stdexcept>

namespace tavrimo {

// An operation needed the current course and none is set.
class CourseIdNotFound : public std::runtime_error {
public:
    CourseIdNotFound() : std::runtime_error("no current course") {}
};

} // namespace tavrimo
