/*
 * Fills a content store with everything the standard catalogue promises: the catalogue itself,
 * each course's questions, its practice and cases where it has them, and the pictures. Content
 * messages are serialised and stored encrypted, pictures are stored with a plain put. The store is
 * built once and copied for each caller.
 */
#include "standard_content.h"

#include "case_fixtures.h"
#include "course_fixtures.h"
#include "practice_fixtures.h"
#include "task_images.h"

#include <algorithm>

namespace testing_support {

namespace {

QByteArray serialised(const google::protobuf::MessageLite &message)
{
    // The size is passed along because serialised bytes may contain zeros, where a plain C string
    // would end.
    const std::string bytes = message.SerializeAsString();
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

ContentStore buildStandardContent()
{
    ContentStore store;
    const QList<FixtureSection> catalogue = standardCatalogue();
    // The same list feeds this message and the loops below, which keeps the catalogue in step with
    // the files.
    store.putEncrypted(QByteArray(ContentStore::kCourseRoot) + "main_map.bin", serialised(catalogueMessage(catalogue)));
    for (const auto &section : catalogue) {
        for (const auto &course : section.courses) {
            const QByteArray id = course.id.toUtf8();
            store.putEncrypted(
                ContentStore::kCourseRoot + course.fileName.toUtf8(),
                serialised(generateCourseContent(course.name, course.questionCount, course.questionsPerTheme)));
            if (course.hasPractice) {
                store.putEncrypted(ContentStore::kPracticeRoot + id + "/index.bin", serialised(practiceIndex("v1")));
                // Index and data must get the same hash, here "v1". A positive station count
                // selects generated stations of 50 questions each; otherwise the hand-made set is
                // used.
                store.putEncrypted(ContentStore::kPracticeRoot + id + "/data.bin",
                                   serialised(course.generatedPracticeStations > 0
                                                  ? generatedPractice(course.generatedPracticeStations, 50, "v1")
                                                  : standardPractice("v1")));
            }
            if (course.hasCases) {
                tavrimo::proto::tasks::TaskVersion version;
                version.set_version(1);
                store.putEncrypted(ContentStore::kCasesRoot + id + "/index.bin", serialised(version));
                store.putEncrypted(ContentStore::kCasesRoot + id + "/data.bin",
                                   serialised(course.generatedCases > 0
                                                  ? generatedCases(course.id, course.generatedCases, 1)
                                                  : standardCases(1)));
            }
        }
    }
    // The questions' pictures, which every course names alike.
    int mostQuestions = 0;
    for (const auto &section : catalogue) {
        for (const auto &course : section.courses)
            mostQuestions = std::max(mostQuestions, course.questionCount);
    }
    // Sized by the largest course, so smaller ones are covered too. With a step of 10 and 25
    // questions, pictures 10 and 20 would be made. The step must be positive for the loop to end.
    for (int id = kQuestionImageEvery; id <= mostQuestions; id += kQuestionImageEvery)
        store.put(ContentStore::kCourseRoot + QStringLiteral("question_%1.jpg").arg(id).toUtf8(), taskImage("jpg"),
                  "image/jpeg");
    for (const char *name : kCaseImageNames) {
        // The name decides the format: "table_1" is stored as a PNG, "ecg_1" as a JPEG. Extension,
        // picture and content type have to change together.
        const bool table = QByteArray(name).startsWith("table");
        store.put(ContentStore::kImagesRoot + QByteArray(name) + (table ? ".png" : ".jpg"),
                  taskImage(table ? "png" : "jpg"), table ? "image/png" : "image/jpeg");
    }
    return store;
}

} // namespace

std::shared_ptr<ContentStore> standardContent()
{
    // Built on the first call only, as generating all courses is repeated work; later calls just
    // copy the finished store.
    static const ContentStore prototype = buildStandardContent();
    return std::make_shared<ContentStore>(prototype);
}

} // namespace testing_support
