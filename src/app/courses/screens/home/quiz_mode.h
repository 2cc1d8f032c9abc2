#pragma once

#include "domain/entities/quiz_type.h"

#include <QString>
#include <QUrl>

namespace tavrimo {

// One course-wide quiz mode of the modes list: how it looks and the quiz type a tap starts.
struct QuizMode {
    QUrl icon;
    QString title;
    QString description;
    QuizType quizType;

    bool operator==(const QuizMode &) const = default;

    static QuizMode exam();
    static QuizMode examForPassed();
    static QuizMode realExam();
    static QuizMode mistakes();
    static QuizMode rare();
    static QuizMode marathon();
    static QuizMode sprint();
    static QuizMode nonstop();
};

} // namespace tavrimo
