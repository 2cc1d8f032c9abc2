#pragma once

#include "common/reactive/subscription.h"
#include "common/state/state_holder.h"
#include "multicases/domain/multi_cases.h"

#include <QCoroTask>
#include <QSet>
#include <QtQmlIntegration>

namespace tavrimo {

class CourseUserDataRepository;
class MultiCasesFavoritesRepositoryImpl;
class MultiCasesNavigation;
class SearchMultiCasesService;

struct MultiCaseSearchState {
    static constexpr const char *kind = "data";
    std::vector<FoundMultiCase> hits;
    // The last finished search was for an empty text.
    bool queryEmpty = true;
    // The last finished search was for a text and found nothing.
    bool nothingFound = false;
    QSet<MultiCaseId> favorites;
    bool operator==(const MultiCaseSearchState &) const = default;
};

// The search over the current course's case conditions and diagnoses: every change of the text is
// searched at once by the search worker, and its answer replaces the hits.
class MultiCaseSearchCubit : public TAVRIMO_STATE_HOLDER(StateHolder<MultiCaseSearchState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the clinical cases assembly")
    // [{caseId, number, foundInDiagnosis, diagnosisLine, snippet, start, end, isFavorite}]
    Q_PROPERTY(QVariantList hits READ hits NOTIFY hitsChanged)
    Q_PROPERTY(bool queryEmpty READ queryEmpty NOTIFY stateChanged)
    Q_PROPERTY(bool nothingFound READ nothingFound NOTIFY stateChanged)
public:
    struct Services {
        SearchMultiCasesService &search;
        MultiCasesFavoritesRepositoryImpl &favorites;
        CourseUserDataRepository &courses;
    };

    // Follows the favourites of the current course; finds only that course's cases.
    MultiCaseSearchCubit(Services services, MultiCasesNavigation &navigation, QObject *parent = nullptr);

    QVariantList hits() const;
    bool queryEmpty() const { return state().queryEmpty; }
    bool nothingFound() const { return state().nothingFound; }

    Q_INVOKABLE void onSearchTextChanged(const QString &text);
    QCoro::Task<> search(QString typed);
    Q_INVOKABLE void openHit(int index);
    Q_INVOKABLE void onFavoriteTap(int index);
    void close() override;

signals:
    void hitsChanged();

private:
    void followCourse(const CourseId &courseId);
    const FoundMultiCase *hitAt(int index) const;

    Services m_services;
    MultiCasesNavigation &m_navigation;
    // Empty until the current course is known: nothing is found before.
    CourseId m_courseId;
    Subscription m_courseSubscription;
    Subscription m_favoritesSubscription;
};

} // namespace tavrimo
