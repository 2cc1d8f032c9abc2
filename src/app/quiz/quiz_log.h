/*
 * Declares lcQuiz, so that a source including it can log under that category.
 */
#pragma once

#include <QLoggingCategory>

namespace tavrimo {

Q_DECLARE_LOGGING_CATEGORY(lcQuiz)

} // namespace tavrimo
