/*
 * Turns a parsed catalogue message into domain sections in one pass, with an inner pass over each
 * section's courses, so the order of both is kept.
 */
#include "data/content/sections_mapping.h"

#include "data/proto/proto_strings.h"

namespace tavrimo {

using proto_strings::text;

QList<Section> toSections(const proto::courses::Sections &catalogue)
{
    QList<Section> sections;
    sections.reserve(catalogue.sections_size());
    for (const auto &section : catalogue.sections()) {
        // Converted once, because the section and each of its courses carry the same name.
        const QString sectionName = text(section.name());
        QList<Course> courses;
        courses.reserve(section.courses_size());
        for (const auto &course : section.courses())
            courses.append(Course(CourseId{text(course.id())}, text(course.name()), sectionName,
                                  text(course.file_name()), course.version(), course.generated_date()));
        sections.append(Section(sectionName, text(section.description()), std::move(courses)));
    }
    return sections;
}

} // namespace tavrimo
