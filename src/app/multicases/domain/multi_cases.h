#pragma once

#include "domain/entities/multi_case_id.h"
#include "domain/entities/multi_case_medal.h"
#include "multicases/domain/multi_case_values.h"

#include <memory>
#include <optional>
#include <vector>

namespace tavrimo {

// One clinical case; `number` is its 1-based place in the course's case file.
struct MultiCaseInfo {
    MultiCaseId id;
    int number = 0;
    MultiCaseDescription description;
    std::vector<MultiCaseQuestion> questions;
    // Never an empty text: an empty diagnosis is absent.
    std::optional<QString> diagnosis;
    bool operator==(const MultiCaseInfo &) const = default;
};

struct MultiCasesTopicId {
    int id = 0;
    CourseId courseId;
    bool operator==(const MultiCasesTopicId &) const = default;
};

inline size_t qHash(const MultiCasesTopicId &topicId, size_t seed = 0) noexcept
{
    return ::qHash(topicId.id, seed) ^ qHash(topicId.courseId, seed);
}

struct MultiCasesTopic {
    MultiCasesTopicId id;
    QString name;
    // Never an empty text: an empty subname is absent.
    std::optional<QString> subname;
    // A case may sit in several topics; an id may name no case of the course.
    std::vector<QString> multiCasesIds;
    bool operator==(const MultiCasesTopic &) const = default;
};

// One course's case content as its file gives it.
struct MultiCases {
    std::vector<MultiCaseInfo> cases;
    int version = 0;
    std::vector<MultiCasesTopic> topics;
    bool operator==(const MultiCases &) const = default;
};

// Shared between the cache, its readers and the search worker: never changed once built.
using MultiCaseList = std::shared_ptr<const std::vector<MultiCaseInfo>>;

struct MultiCaseUserProgress {
    MultiCaseId id;
    MultiCaseMedal medal = MultiCaseMedal::none;
    std::optional<MultiCaseExamResult> bestExamResult;
    bool operator==(const MultiCaseUserProgress &) const = default;
};

// Read only when importing the progress an earlier version kept.
enum class MultiCaseComplexity { none, low, medium, hard };

enum class TextFoundType { description, diagnosis };

// A search hit: [start, end) bounds the match inside the snippet. The case is shared with the
// searched list rather than copied for every hit.
struct FoundMultiCase {
    std::shared_ptr<const MultiCaseInfo> multiCase;
    QString snippet;
    int start = 0;
    int end = 0;
    TextFoundType foundIn = TextFoundType::description;
    bool operator==(const FoundMultiCase &) const = default;
};

} // namespace tavrimo
