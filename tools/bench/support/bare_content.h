#pragma once

#include "bare_sqlite.h"

#include "data/db/schema/content_rows.h"
#include "data/repositories/questions_content.h"
#include "domain/entities/answer.h"

#include <QList>
#include <optional>
#include <vector>

// A course's content through the bare engine: the course, question, section and block tables
// written and read with plain prepared-statement loops. Callers frame the transactions.
class BareContent {
public:
    BareContent(const std::string &path, const QByteArray &passphrase);

    BareDatabase &db() { return m_db; }

    void insertCourse(const tavrimo::CoursesTableData &course);
    void insertContent(const tavrimo::QuestionsContent &content);
    void deleteContent(const tavrimo::CourseId &courseId);
    // What a question cache holds of a course, decoded with nothing around it.
    struct Decoded {
        struct Question {
            std::int64_t id;
            std::int64_t number;
            QString text;
            QList<tavrimo::Answer> answers;
            std::optional<QString> imageRef;
        };
        struct Pack {
            std::int64_t id;
            QString name;
            std::optional<QString> subname;
            std::vector<std::int32_t> questionIds;
        };
        std::vector<Question> questions;
        std::vector<Pack> packs;
    };

    // Reads the course's content rows and decodes every question's text and answers and every
    // pack's names and question ids.
    Decoded decode(const tavrimo::CourseId &courseId);

private:
    BareDatabase m_db;
};
