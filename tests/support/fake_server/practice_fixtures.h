#pragma once

#include "data/proto/practice_content.pb.h"

#include <QString>

namespace testing_support {

tavrimo::proto::practice::PracticeIndex practiceIndex(const QString &hash);

// The documents and the video are addresses on the manual run's server (practice_materials.h).
// The hand-made practice of a course: the stations list document; station 11 with a passport,
// a video, a checklist and a test of every question kind (and two questions that could never be
// submitted); a group with a note around blanks holding stations 12 and 13; an empty entry;
// station 14 with a test in the official list only.
tavrimo::proto::practice::PracticeData standardPractice(const QString &hash);

// `stations` stations of `questionsPerStation` questions each, the four kinds in turn, with long
// Russian texts; every tenth entry is a group of two stations.
tavrimo::proto::practice::PracticeData generatedPractice(int stations, int questionsPerStation, const QString &hash);

} // namespace testing_support
