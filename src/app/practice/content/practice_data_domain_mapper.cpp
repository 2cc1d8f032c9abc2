/*
 * Builds the in-memory content of a course from its protobuf message. Entries are walked once in
 * order, and a numbering helper turns each station, alone or in a group, into a list item, the
 * data for its page and its quiz questions. Questions that could not be answered are dropped on
 * the way, so later code need not check for them. Content whose hash is blank is refused with an
 * exception before any entry is mapped.
 */
#include "practice/content/practice_data_domain_mapper.h"

namespace tavrimo {

namespace {

using namespace proto::practice;

// The length is passed explicitly, so the text does not end at an embedded zero byte.
QString text(const std::string &bytes)
{
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

template <typename Answers>
QList<PracticeQuizAnswer> answersOf(const Answers &answers)
{
    QList<PracticeQuizAnswer> mapped;
    mapped.reserve(answers.size());
    for (const PracticeAnswer &answer : answers)
        mapped.append({answer.id(), text(answer.text())});
    return mapped;
}

template <typename Ids>
QList<int> idsOf(const Ids &ids)
{
    return QList<int>(ids.begin(), ids.end());
}

// Keeps the first occurrence of each id in its original order: 3, 1, 3 becomes 3, 1.
QList<int> withoutRepeats(const QList<int> &ids)
{
    QList<int> unique;
    for (const int id : ids) {
        if (!unique.contains(id))
            unique.append(id);
    }
    return unique;
}

PracticeQuizQuestionPtr singleChoice(const PracticeQuestion &question)
{
    const SingleChoiceQuestion &kind = question.single_choice();
    if (kind.answers().empty())
        return nullptr;
    return std::make_shared<SingleChoicePracticeQuizQuestion>(question.id(), text(question.text()),
                                                              answersOf(kind.answers()), kind.correct_answer_id());
}

PracticeQuizQuestionPtr multiChoice(const PracticeQuestion &question)
{
    const MultiChoiceQuestion &kind = question.multi_choice();
    if (kind.answers().empty())
        return nullptr;
    return std::make_shared<MultiChoicePracticeQuizQuestion>(question.id(), text(question.text()),
                                                             answersOf(kind.answers()),
                                                             withoutRepeats(idsOf(kind.correct_answer_ids())));
}

PracticeQuizQuestionPtr ordering(const PracticeQuestion &question)
{
    // More answers than slots are accepted, so a question may carry answers that belong to no
    // slot. With 3 answers and 4 slots it is dropped.
    const OrderingQuestion &kind = question.ordering();
    // Every slot must be fillable, or the question could never be submitted.
    if (kind.correct_order_ids().empty() || kind.answers_size() < kind.correct_order_ids_size())
        return nullptr;
    return std::make_shared<OrderingPracticeQuizQuestion>(question.id(), text(question.text()),
                                                          answersOf(kind.answers()), idsOf(kind.correct_order_ids()));
}

PracticeQuizQuestionPtr matchPairs(const PracticeQuestion &question)
{
    const MatchPairsQuestion &kind = question.match_pairs();
    // A right item pairs with one left item at most, so every left item needs one of its own.
    if (kind.left_items().empty() || kind.left_items_size() > kind.right_items_size())
        return nullptr;
    QList<PracticeMatchPair> correct;
    for (const CorrectMatchPair &pair : kind.correct_pairs()) {
        // A left item listed twice keeps its first place but takes the last right item: pairs 1-5,
        // 2-6, 1-7 become 1-7, 2-6.
        const auto same = std::find_if(correct.begin(), correct.end(),
                                       [&](const PracticeMatchPair &known) { return known.leftId == pair.left_id(); });
        if (same != correct.end())
            same->rightId = pair.right_id();
        else
            correct.append({pair.left_id(), pair.right_id()});
    }
    return std::make_shared<MatchPairsPracticeQuizQuestion>(question.id(), text(question.text()),
                                                            answersOf(kind.left_items()), answersOf(kind.right_items()),
                                                            std::move(correct));
}

// Null means the question is left out, either because its kind is not set or because its mapper
// found it unanswerable.
PracticeQuizQuestionPtr mapQuestion(const PracticeQuestion &question)
{
    switch (question.kind_case()) {
    case PracticeQuestion::kSingleChoice:
        return singleChoice(question);
    case PracticeQuestion::kMultiChoice:
        return multiChoice(question);
    case PracticeQuestion::kOrdering:
        return ordering(question);
    case PracticeQuestion::kMatchPairs:
        return matchPairs(question);
    case PracticeQuestion::KIND_NOT_SET:
        break;
    }
    return nullptr;
}

// Documents and videos join the official materials whichever list they came from, and their source
// is not kept. Checklists and tests go to the other list, tagged with the source.
void addMaterial(const PracticeMaterial &material, PracticeMaterialSource source, PracticeStationData &station)
{
    const QString title = text(material.title());
    switch (material.content_case()) {
    case PracticeMaterial::kPassportUrl:
        station.officialMaterials.append(PracticeStationDocument{title, text(material.passport_url())});
        break;
    case PracticeMaterial::kVideoUrl:
        station.officialMaterials.append(PracticeStationVideo{title, text(material.video_url())});
        break;
    case PracticeMaterial::kChecklistId:
        station.materials.append(
            {title, PracticeStationMaterialType::checklist, source, text(material.checklist_id())});
        break;
    case PracticeMaterial::kTest:
        station.materials.append({title, PracticeStationMaterialType::test, source, std::nullopt});
        break;
    case PracticeMaterial::CONTENT_NOT_SET:
        break;
    }
}

// Keeps references to the content and the course id, so both must outlive it. The caller counts
// the top-level numbers; only the second part of a group's numbering is counted here.
class Numbering {
public:
    Numbering(PracticeCourseContent &content, const CourseId &courseId) : m_content(content), m_courseId(courseId) {}

    void addStation(const PracticeStation &station, const QString &itemTitle, const QString &label)
    {
        m_content.mainContent.items.append(PracticeStationItem{{station.id(), m_courseId}, itemTitle});
        // Must come before the insert below, after which the id would always be found and the
        // order would stay empty. A repeated id still gets its own list item and is counted again,
        // while its data and questions replace the earlier ones.
        if (!m_content.stationsById.contains(station.id()))
            m_content.stationOrder.append(station.id());
        m_content.stationsById.insert(station.id(), mapStationData(station, label));
        m_content.questionsByStationId.insert(station.id(), mapStationQuestions(station.materials()));
        ++m_content.mainContent.stationsCount;
    }

    void addGroup(const PracticeStationGroup &group, int entryIndex, int number)
    {
        const QString note = text(group.note()).trimmed();
        // A note of spaces alone is treated as no note and adds no item.
        if (!note.isEmpty())
            m_content.mainContent.items.append(PracticeGroupNoteItem{entryIndex, note});
        int k = 0;
        for (const PracticeStation &station : group.substations()) {
            const QString position = QStringLiteral("%1.%2").arg(number).arg(++k);
            // Titles are appended rather than passed through arg, so a "%1" inside a title stays
            // as written. The first station of group 3 is listed as "3.1 " and its title, with the
            // label "Станция 3.1".
            addStation(station, position + u' ' + text(station.title()), QStringLiteral("Станция ") + position);
        }
    }

private:
    PracticeCourseContent &m_content;
    const CourseId &m_courseId;
};

} // namespace

QString trimmedPracticeHash(const PracticeData &data)
{
    return text(data.hash()).trimmed();
}

// Official materials are mapped first, so they precede the others in both lists of the result.
PracticeStationData mapStationData(const PracticeStation &station, const QString &label)
{
    PracticeStationData mapped{station.id(), label, text(station.title()), {}, {}};
    for (const PracticeMaterial &material : station.materials().official())
        addMaterial(material, PracticeMaterialSource::official, mapped);
    for (const PracticeMaterial &material : station.materials().tavrimo())
        addMaterial(material, PracticeMaterialSource::tavrimo, mapped);
    return mapped;
}

// Questions of all tests among the tavrimo materials are joined into one list, in content order.
// Tests among the official materials add none, and the list may be empty.
QList<PracticeQuizQuestionPtr> mapStationQuestions(const PracticeMaterials &materials)
{
    QList<PracticeQuizQuestionPtr> questions;
    for (const PracticeMaterial &material : materials.tavrimo()) {
        if (!material.has_test())
            continue;
        for (const PracticeQuestion &question : material.test().questions()) {
            if (PracticeQuizQuestionPtr mapped = mapQuestion(question))
                questions.append(std::move(mapped));
        }
    }
    return questions;
}

PracticeCourseContent buildPracticeCourseContent(const PracticeData &data, const CourseId &courseId)
{
    PracticeCourseContent content;
    content.hash = trimmedPracticeHash(data);
    if (content.hash.isEmpty())
        throw PracticeContentFormatError();
    Numbering numbering(content, courseId);
    int number = 0;
    // The index counts every entry, the number only stations and groups. For a station, an entry
    // with neither and a group, the station is "1. ", the group's stations start at "2.1" and its
    // note carries index 2.
    for (int entryIndex = 0; entryIndex < data.entries_size(); ++entryIndex) {
        const PracticeEntry &entry = data.entries(entryIndex);
        if (entry.has_station()) {
            ++number;
            const PracticeStation &station = entry.station();
            numbering.addStation(station, QStringLiteral("%1. ").arg(number) + text(station.title()),
                                 QStringLiteral("Станция %1").arg(number));
        } else if (entry.has_group()) {
            numbering.addGroup(entry.group(), entryIndex, ++number);
        }
    }
    if (data.has_osce_document()) {
        const OsceDocument &document = data.osce_document();
        // One non-empty text is enough to keep the document; the other then stays empty.
        if (!document.title().empty() || !document.url().empty())
            content.mainContent.osceDocument = {text(document.title()), text(document.url())};
    }
    return content;
}

} // namespace tavrimo
