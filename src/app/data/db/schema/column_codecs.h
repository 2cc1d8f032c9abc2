/*
 * Chooses the stored form of the schema's field types by specialising ColumnCodec: lists and
 * multi-case values go through blob converters, a medal becomes text. C++ wants a specialisation
 * declared before its first use, so this header has to come before code that instantiates a codec
 * for these types.
 */
#pragma once

#include "data/db/query/field_list.h"
#include "data/db/schema/blob_converters.h"
#include "data/db/schema/multi_case_converters.h"

// How the schema's own field types are stored.

namespace tavrimo {

template <>
struct ColumnCodec<std::vector<std::int32_t>> : BlobCodec<IntArrayConverter> {
};
template <>
struct ColumnCodec<std::vector<QString>> : BlobCodec<StringArrayConverter> {
};
template <>
struct ColumnCodec<std::vector<QuestionAnswer>> : BlobCodec<QuestionAnswersConverter> {
};
template <>
struct ColumnCodec<MultiCaseDescription> : BlobCodec<MultiCaseDescriptionConverter> {
};
template <>
struct ColumnCodec<std::vector<MultiCaseQuestion>> : BlobCodec<MultiCaseQuestionsConverter> {
};
template <>
struct ColumnCodec<MultiCaseExamResult> : BlobCodec<MultiCaseExamResultConverter> {
};

template <>
struct ColumnCodec<MultiCaseMedal> : MultiCaseMedalConverter {
    using Raw = QString;
    static constexpr ColumnType type = ColumnType::text;
    static constexpr bool converted = true;
};

// The sync marker that leads every user-progress table.
template <typename Row, typename Visit>
void syncMarkerFields(Row &row, Visit &visit)
{
    // Row can deduce as const, so one list can serve visitors that read the fields and visitors
    // that fill them.
    visit(row.updatedAtMs, column("updated_at_ms"));
    visit(row.isDirty, column("is_dirty").byDefault("1"));
}

} // namespace tavrimo
