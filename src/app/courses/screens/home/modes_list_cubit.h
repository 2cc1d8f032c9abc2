#pragma once

#include "common/state/state_holder.h"
#include "courses/screens/home/quiz_mode.h"
#include "domain/entities/course_id.h"

#include <QList>
#include <QVariantList>
#include <QtQmlIntegration>
#include <variant>

namespace tavrimo {

class HomeNavigation;

struct ModesListStateLoading {
    static constexpr const char *kind = "loading";
    bool operator==(const ModesListStateLoading &) const = default;
};

// The two sections in display order.
struct ModesListStateReady {
    static constexpr const char *kind = "ready";
    QList<QuizMode> exams;
    QList<QuizMode> modes;
    bool operator==(const ModesListStateReady &) const = default;
};

using ModesListState = std::variant<ModesListStateLoading, ModesListStateReady>;

// The "Режимы" tab: the fixed course-wide quiz modes; a tap starts the mode's quiz type.
class ModesListCubit : public TAVRIMO_STATE_HOLDER(StateHolder<ModesListState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the home assembly")
    // Each entry: {icon, title, description}.
    Q_PROPERTY(QVariantList exams READ exams NOTIFY examsChanged)
    Q_PROPERTY(QVariantList modes READ modes NOTIFY modesChanged)
public:
    // Ready at once: the list depends on nothing.
    ModesListCubit(HomeNavigation &navigation, CourseId courseId, QObject *parent = nullptr);

    QVariantList exams() const;
    QVariantList modes() const;

    // For views: a tap on an entry of a section, by its position. Nothing waits for the quiz.
    Q_INVOKABLE void startExam(int index);
    Q_INVOKABLE void startMode(int index);
    // "Посмотреть статистику": the exam history of the course.
    Q_INVOKABLE void openExamStatisticsPage();

signals:
    void examsChanged();
    void modesChanged();

private:
    void start(const QList<QuizMode> ModesListStateReady::*section, int index);

    HomeNavigation &m_navigation;
    CourseId m_courseId;
};

} // namespace tavrimo
