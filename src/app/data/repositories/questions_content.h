#pragma once

#include "data/db/query/sql_executor.h"
#include "data/db/schema/content_rows.h"

#include <QByteArray>
#include <vector>

namespace tavrimo {

// The rows a course content file becomes: its questions (answers in a new random order), its
// sections, and its blocks of 100 consecutive questions.
struct QuestionsContent {
    std::vector<QuestionsTableData> questions;
    std::vector<SectionedPacksTableData> sections;
    std::vector<RangePacksTableData> blocks;
};

inline constexpr int kBlockSize = 100;

// Parses a decrypted content file; ContentFormatException when it is not one.
QuestionsContent questionsContentFromFile(const QByteArray &plain, const CourseId &courseId);

// Replaces the course's stored questions, sections and blocks; run inside a transaction.
void storeQuestionsContent(SqlExecutor &executor, const CourseId &courseId, const QuestionsContent &content);

} // namespace tavrimo
