#pragma once

#include "data/proto/course_content.pb.h"

#include <QList>
#include <QString>

namespace testing_support {

struct FixtureCourse {
    QString id;
    QString name;
    QString fileName;
    int version = 1;
    qint64 generatedDate = 0;
    int questionCount = 0;
    bool hasPractice = false;
    bool hasCases = false;
    int questionsPerTheme = 250;
    // Generated cases instead of the hand-made ones.
    int generatedCases = 0;
    // Generated practice stations of 50 questions each instead of the hand-made practice.
    int generatedPracticeStations = 0;
};

struct FixtureSection {
    QString name;
    QString description;
    QList<FixtureCourse> courses;
};

// A few sections and courses with Russian names; one course sits in two sections, one is the
// large 20,000-question bank with 200 themes, 2,000 cases and 100 practice stations of 50 questions. Courses without
// cases answer 404.
QList<FixtureSection> standardCatalogue();

tavrimo::proto::courses::Sections catalogueMessage(const QList<FixtureSection> &sections);

// Every this many questions, one has a picture ("question_<id>.jpg" beside the course files).
inline constexpr int kQuestionImageEvery = 50;

// A course file of `questionCount` questions (four answers each, every 50th with an image,
// every 500th withdrawn) and one theme per `questionsPerTheme` questions. The first few hold "<", ">" and "&"
// as medical texts do, in their questions and answers.
tavrimo::proto::courses::QuestionsProto generateCourseContent(const QString &courseName, int questionCount,
                                                              int questionsPerTheme = 250);

} // namespace testing_support
