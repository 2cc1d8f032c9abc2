#pragma once

#include "practice_fakes.h"
#include "practice_fixtures.h"

namespace practice_testing {

inline const CourseId kStationCourse{QStringLiteral("cardiology")};

// Station 1 of a course: one question of each kind.
inline void fillStation(FakePracticeContent &content)
{
    content.course = kStationCourse;
    content.stations = {{1, {singleChoice(11), multiChoice(12), ordering(13), matchPairs(14)}}};
}

} // namespace practice_testing
