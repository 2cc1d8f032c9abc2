/*
 * Compares the meta type an argument holds with the types its route takes, with no conversion
 * tried, so an empty QVariant fails each check.
 */
#include "app/routing/route_table.h"

#include "domain/entities/course_id.h"
#include "domain/entities/questions_pack_id.h"

namespace tavrimo::route_arguments {

bool isText(const QVariant &argument)
{
    return argument.metaType() == QMetaType::fromType<QString>();
}

bool isTextKeyedMap(const QVariant &argument)
{
    // A map or a hash passes; a QVariantList does not.
    const QMetaType type = argument.metaType();
    return type == QMetaType::fromType<QVariantMap>() || type == QMetaType::fromType<QVariantHash>();
}

bool isCourseId(const QVariant &argument)
{
    return argument.metaType() == QMetaType::fromType<CourseId>();
}

bool isQuestionsPackId(const QVariant &argument)
{
    return argument.metaType() == QMetaType::fromType<QuestionsPackId>();
}

} // namespace tavrimo::route_arguments
