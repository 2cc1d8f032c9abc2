#pragma once

#include "data/proto/clinical_case_content.pb.h"

#include <QString>

namespace testing_support {

// The hand-made case content of a course: a case of 14 questions with image markers, additional
// sections and a diagnosis; a case of one question without a diagnosis; a topic that lists a
// case the file lacks and one case twice, and a topic without a second line.
tavrimo::proto::tasks::TasksInfo standardCases(int version);

// `count` generated cases of 12 questions with long Russian texts, for the large course.
tavrimo::proto::tasks::TasksInfo generatedCases(const QString &courseId, int count, int version);

// The image names the case texts refer to ("<<<image:" name ">>>").
inline const char *const kCaseImageNames[] = {"table_1", "7"};

} // namespace testing_support
