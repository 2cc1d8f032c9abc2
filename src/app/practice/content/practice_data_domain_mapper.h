#pragma once

#include "data/content/content_errors.h"
#include "data/proto/practice_content.pb.h"
#include "practice/content/practice_content_values.h"

namespace tavrimo {

// A practice message without a hash is not practice content: a damaged content file, as the user is told.
class PracticeContentFormatError : public ContentFormatException {};

// The message's hash, trimmed.
QString trimmedPracticeHash(const proto::practice::PracticeData &data);

// The station as its page shows it, with the given label.
PracticeStationData mapStationData(const proto::practice::PracticeStation &station, const QString &label);

// The questions of the tests among the product's own materials of a station, in content order.
// Questions that could never be submitted (nothing to choose, fewer answers than slots, fewer
// right items than left ones) are left out.
QList<PracticeQuizQuestionPtr> mapStationQuestions(const proto::practice::PracticeMaterials &materials);

// Numbers the stations and groups and maps every station; throws PracticeContentFormatError
// for a message without a hash.
PracticeCourseContent buildPracticeCourseContent(const proto::practice::PracticeData &data, const CourseId &courseId);

} // namespace tavrimo
