/*
 * Collects the station and question ids found in a course's stored practice file, reading the
 * message directly. The stations standing alone and those inside groups go through the same
 * helper, which adds them to two key collections.
 */
#include "practice/practice_content_keys.h"

#include "data/proto/practice_content.pb.h"
#include "practice/practice_file_storage_impl.h"

namespace tavrimo {

namespace {

void addStation(const proto::practice::PracticeStation &station, const CourseId &courseId,
                StoredCourseProgressKeys::PracticeKeys &keys)
{
    keys.stations.insert(PracticeStationId{station.id(), courseId});
    // Questions from both material lists count here, not only those of the product's own list.
    for (const auto *materials : {&station.materials().official(), &station.materials().tavrimo()}) {
        for (const proto::practice::PracticeMaterial &material : *materials) {
            for (const proto::practice::PracticeQuestion &question : material.test().questions())
                keys.questions.insert(PracticeQuestionId{question.id(), courseId});
        }
    }
}

} // namespace

std::optional<StoredCourseProgressKeys::PracticeKeys> readPracticeContentKeys(const PracticeFileStorageImpl &files,
                                                                              const CourseId &courseId)
{
    StoredCourseProgressKeys::PracticeKeys keys;
    std::optional<QByteArray> plain;
    try {
        plain = files.read(courseId);
    } catch (const std::exception &) {
        // A failed read must stay distinct from an empty result, which says that the course has no
        // stored practice.
        return std::nullopt;
    }
    if (!plain)
        return keys;
    proto::practice::PracticeData data;
    if (!data.ParseFromArray(plain->constData(), int(plain->size())))
        return std::nullopt;
    for (const proto::practice::PracticeEntry &entry : data.entries()) {
        if (entry.has_station())
            addStation(entry.station(), courseId, keys);
        // An entry without a group yields the default empty message, so the loop simply does not
        // run.
        for (const proto::practice::PracticeStation &station : entry.group().substations())
            addStation(station, courseId, keys);
    }
    return keys;
}

} // namespace tavrimo
