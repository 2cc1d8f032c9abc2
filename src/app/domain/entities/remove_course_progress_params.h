#pragma once

namespace tavrimo {

// Which kinds of a course's progress the user chose to remove.
struct RemoveCourseProgressParams {
    bool removeTests = false;
    bool removeMultiCases = false;
    bool removePracticeStations = false;

    bool isEmpty() const { return !removeTests && !removeMultiCases && !removePracticeStations; }
    bool operator==(const RemoveCourseProgressParams &) const = default;
};

} // namespace tavrimo
