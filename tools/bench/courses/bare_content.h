#pragma once

#include "data/repositories/questions_content.h"

#include <QByteArray>
#include <string>

struct sqlite3;

// The bare engine over one course's content: prepared statements and plain loops, nothing else.
class BareContent {
public:
    // Opens the encrypted file and creates the content tables when missing.
    BareContent(const std::string &path, const QByteArray &passphrase);
    ~BareContent();
    BareContent(const BareContent &) = delete;
    BareContent &operator=(const BareContent &) = delete;

    void addCourseRow(const tavrimo::CourseId &courseId);
    // Replaces the course's questions, sections and blocks in one transaction.
    void store(const tavrimo::CourseId &courseId, const tavrimo::QuestionsContent &content);
    // Reads every column of the course's content rows; returns the bytes read.
    std::int64_t read(const tavrimo::CourseId &courseId);

private:
    sqlite3 *m_db = nullptr;
};
