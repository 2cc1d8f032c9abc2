#pragma once

#include "common/reactive/stream.h"
#include "data/repositories/practice_content.h"
#include "practice/content/practice_content_values.h"

namespace tavrimo {

// The practice content of the courses: downloading and checking it (PracticeContent) and reading
// what was loaded. The readers look only at what is in memory; they never load or wait.
class PracticeDataRepository : public PracticeContent {
public:
    virtual std::optional<PracticeMainContent> getMainContent(const CourseId &courseId) const = 0;
    virtual std::optional<PracticeStationData> getStationData(const CourseId &courseId, int stationId) const = 0;
    virtual QList<PracticeQuizQuestionPtr> getStationQuestions(const CourseId &courseId, int stationId) const = 0;
    virtual QList<PracticeQuizQuestionPtr> getAllStationQuestions(const CourseId &courseId) const = 0;
    // A course after each download that stored its practice and each clear.
    virtual Stream<CourseId> onPracticeUpdated() const = 0;
};

} // namespace tavrimo
