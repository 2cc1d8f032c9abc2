#pragma once

#include "domain/entities/practice_ids.h"
#include "practice/model/practice_quiz_question.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace tavrimo {

// The official list of stations; both texts empty when the content has none.
struct PracticeOsceDocument {
    QString title;
    QString url;

    bool operator==(const PracticeOsceDocument &) const = default;
};

// A station on the practice tab's list, with its numbered title ("2.1 …").
struct PracticeStationItem {
    PracticeStationId id;
    QString title;

    bool operator==(const PracticeStationItem &) const = default;
};

// The note of a group, listed before its stations; entryIndex is the group's place among all entries.
struct PracticeGroupNoteItem {
    int entryIndex = 0;
    QString note;

    bool operator==(const PracticeGroupNoteItem &) const = default;
};

using PracticeStationsItem = std::variant<PracticeStationItem, PracticeGroupNoteItem>;

struct PracticeMainContent {
    // Top-level stations and those inside groups.
    int stationsCount = 0;
    PracticeOsceDocument osceDocument;
    QList<PracticeStationsItem> items;

    bool operator==(const PracticeMainContent &) const = default;
};

struct PracticeStationDocument {
    QString title;
    QString url;

    bool operator==(const PracticeStationDocument &) const = default;
};

struct PracticeStationVideo {
    QString title;
    QString url;

    bool operator==(const PracticeStationVideo &) const = default;
};

using PracticeOfficialMaterial = std::variant<PracticeStationDocument, PracticeStationVideo>;

enum class PracticeMaterialSource { official, tavrimo };
enum class PracticeStationMaterialType { checklist, test };

struct PracticeStationMaterialItem {
    QString title;
    PracticeStationMaterialType type = PracticeStationMaterialType::checklist;
    PracticeMaterialSource source = PracticeMaterialSource::official;
    // Checklists only.
    std::optional<QString> checklistId;

    bool operator==(const PracticeStationMaterialItem &) const = default;
};

// One station as its page shows it; the label is "Станция " and its number.
struct PracticeStationData {
    int id = 0;
    QString label;
    QString title;
    QList<PracticeOfficialMaterial> officialMaterials;
    QList<PracticeStationMaterialItem> materials;

    bool operator==(const PracticeStationData &) const = default;
};

// The parsed practice content of one course, built once when it is saved or loaded.
struct PracticeCourseContent {
    // Trimmed, never empty.
    QString hash;
    PracticeMainContent mainContent;
    // Station ids in the order they were first met; the maps hold the last occurrence of each.
    QList<int> stationOrder;
    QHash<int, PracticeStationData> stationsById;
    QHash<int, QList<PracticeQuizQuestionPtr>> questionsByStationId;
};

} // namespace tavrimo
