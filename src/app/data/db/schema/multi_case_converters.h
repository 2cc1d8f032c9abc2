#pragma once

#include "multicases/domain/multi_case_values.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace tavrimo {

// Column converters of the clinical-case tables; read sides fail with DatabaseError on bad bytes.
struct MultiCaseDescriptionConverter {
    static QByteArray toSql(const MultiCaseDescription &description);
    static MultiCaseDescription fromSql(const QByteArray &bytes);
};

struct MultiCaseQuestionsConverter {
    static QByteArray toSql(const std::vector<MultiCaseQuestion> &questions);
    // Fails with "Unknown type" when a stored type is none of the four.
    static std::vector<MultiCaseQuestion> fromSql(const QByteArray &bytes);
};

struct MultiCaseExamResultConverter {
    static QByteArray toSql(const MultiCaseExamResult &result);
    static MultiCaseExamResult fromSql(const QByteArray &bytes);
};

struct MultiCaseMedalConverter {
    static QString toSql(MultiCaseMedal medal);
    // Fails when the text names no medal.
    static MultiCaseMedal fromSql(const QString &name);
};

} // namespace tavrimo
