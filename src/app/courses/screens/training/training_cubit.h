#pragma once

#include "common/state/state_holder.h"
#include "domain/entities/course_id.h"

#include <QList>
#include <QStringList>
#include <QtQmlIntegration>

namespace tavrimo {

class TrainingNavigation;

// The pages of the Tests tab, in tab order.
enum class TrainingPages { blocks, sections, favorites };

struct TrainingData {
    static constexpr const char *kind = "data";
    QList<TrainingPages> training{TrainingPages::blocks, TrainingPages::sections, TrainingPages::favorites};
    bool operator==(const TrainingData &) const = default;
};

// The Tests tab of one course: its pages never change; it opens the course-wide search.
class TrainingCubit final : public TAVRIMO_STATE_HOLDER(StateHolder<TrainingData>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the home page's assembly")
    // One title per page, in tab order.
    Q_PROPERTY(QStringList tabTitles READ tabTitles CONSTANT)
public:
    TrainingCubit(TrainingNavigation &navigation, CourseId courseId, QObject *parent = nullptr);

    QStringList tabTitles() const;
    Q_INVOKABLE void openSearch();

private:
    TrainingNavigation &m_navigation;
    const CourseId m_courseId;
};

} // namespace tavrimo
