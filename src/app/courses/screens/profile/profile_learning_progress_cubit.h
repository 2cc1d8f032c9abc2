#pragma once

#include "common/reactive/stream.h"
#include "common/reactive/subscription.h"
#include "common/state/state_holder.h"
#include "domain/entities/detailed_course_info.h"

#include <QCoroTask>
#include <QVariantList>
#include <QtQmlIntegration>
#include <functional>
#include <optional>
#include <variant>

namespace tavrimo {

class CoursesRepository;
class PacksProgressRepository;
class QuestionsRepository;

struct ProfileLearningProgressStateLoading {
    static constexpr const char *kind = "loading";
    bool operator==(const ProfileLearningProgressStateLoading &) const = default;
};

struct ProfileLearningProgressStateData {
    static constexpr const char *kind = "data";
    int completedRanges = 0;
    int totalRanges = 0;
    int completedSections = 0;
    int totalSections = 0;
    // Both absent when the course has no clinical cases.
    std::optional<int> completedMultiCases;
    std::optional<int> totalMultiCases;
    bool operator==(const ProfileLearningProgressStateData &) const = default;
};

using ProfileLearningProgressState =
    std::variant<ProfileLearningProgressStateLoading, ProfileLearningProgressStateData>;

// How much of the current course is done: blocks, themes and solved clinical cases.
class ProfileLearningProgressCubit : public TAVRIMO_STATE_HOLDER(StateHolder<ProfileLearningProgressState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the profile's assembly")
    // Each column: {title, done, total, hasTotal}, in the card's order.
    Q_PROPERTY(QVariantList columns READ columns NOTIFY columnsChanged)
public:
    // How many of the course's stored clinical cases have a best exam result, watched.
    using WatchSolvedMultiCases = std::function<Stream<int>(CourseId)>;

    // Follows the current course from its creation.
    ProfileLearningProgressCubit(CoursesRepository &courses, QuestionsRepository &questions,
                                 PacksProgressRepository &packsProgress, WatchSolvedMultiCases watchSolvedMultiCases,
                                 QObject *parent = nullptr);

    QVariantList columns() const;

    void close() override;

signals:
    void columnsChanged();

private:
    void follow(const std::optional<DetailedCourseInfo> &info);
    QCoro::Task<> compute(DetailedCourseInfo info);

    QuestionsRepository &m_questions;
    PacksProgressRepository &m_packsProgress;
    WatchSolvedMultiCases m_watchSolvedMultiCases;
    Subscription m_courseSubscription;
    Subscription m_progressSubscription;
};

} // namespace tavrimo
