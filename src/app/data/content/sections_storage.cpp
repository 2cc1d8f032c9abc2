#include "data/content/sections_storage.h"

#include "data/content/content_decoder.h"
#include "data/proto/course_content.pb.h"
#include "data/proto/proto_strings.h"
#include "data/web/web_service.h"

namespace tavrimo {

namespace {

using proto_strings::text;

QList<Section> toSections(const proto::courses::Sections &catalogue)
{
    QList<Section> sections;
    sections.reserve(catalogue.sections_size());
    for (const auto &section : catalogue.sections()) {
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

} // namespace

SectionsStorage::SectionsStorage(const WebService &webService) : webService_(webService) {}

QCoro::Task<QList<Section>> SectionsStorage::getSections() const
{
    auto download = webService_.getSectionsData();
    QByteArray encrypted = co_await std::move(download);
    auto decode = ContentDecoder::decode(std::move(encrypted), [](const QByteArray &plain) {
        return toSections(ContentDecoder::parse<proto::courses::Sections>(plain));
    });
    co_return co_await std::move(decode);
}

} // namespace tavrimo
