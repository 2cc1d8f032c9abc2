#pragma once

#include "bare_sqlite.h"

#include "data/db/schema/content_rows.h"
#include "data/repositories/questions_content.h"

// A course's content through the bare engine: the course, question, section and block tables
// written and read with plain prepared-statement loops. Callers frame the transactions.
class BareContent {
public:
    BareContent(const std::string &path, const QByteArray &passphrase);

    BareDatabase &db() { return m_db; }

    void insertCourse(const tavrimo::CoursesTableData &course);
    void insertContent(const tavrimo::QuestionsContent &content);
    void deleteContent(const tavrimo::CourseId &courseId);
    // Reads the course's content rows and decodes what a question cache holds: every question's
    // text and answers, every pack's names and question ids. Returns the questions decoded.
    qsizetype decode(const tavrimo::CourseId &courseId);

private:
    BareDatabase m_db;
};
