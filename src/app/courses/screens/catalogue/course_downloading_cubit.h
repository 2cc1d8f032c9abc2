#pragma once

#include "common/reactive/subscription.h"
#include "common/state/state_holder.h"
#include "data/content/download_failure.h"
#include "domain/entities/course.h"
#include "domain/entities/course_download_event.h"
#include "domain/repositories/courses_repository.h"

#include <QtQmlIntegration>
#include <functional>

namespace tavrimo {

class CoursesNavigation;

enum class CourseDownloadingType { downloading, updating };

struct CourseDownloadingState {
    static constexpr const char *kind = "data";
    QString courseName;
    CourseDownloadingType type = CourseDownloadingType::downloading;
    CourseDownloadingPhase phase = CourseDownloadingPhase::testsDownloading;
    // Set when the work stopped with an error; the page then offers what the holder allows.
    std::optional<DownloadFailure> failure;
    bool operator==(const CourseDownloadingState &) const = default;
};

// The download and update page: follows the phases of one course download or update.
class CourseDownloadingBaseCubit : public TAVRIMO_STATE_HOLDER(StateHolder<CourseDownloadingState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the screen's assembly")
    Q_PROPERTY(QString heading READ heading NOTIFY stateChanged)
    Q_PROPERTY(QString phaseText READ phaseText NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    Q_PROPERTY(QString failureText READ failureText NOTIFY stateChanged)
    Q_PROPERTY(bool canRetry READ canRetry CONSTANT)
public:
    using ClosePage = std::function<void()>;

    QString heading() const;
    QString phaseText() const;
    bool failed() const { return state().failure.has_value(); }
    virtual QString failureText() const = 0;
    virtual bool canRetry() const = 0;

    // "Отменить загрузку", and the close action after a failure: the holder stops listening at once,
    // so a download ending while the page leaves does not open the course.
    Q_INVOKABLE void onStopLoading();
    Q_INVOKABLE virtual void retry() {}
    // Nothing the stream reports afterwards has any effect.
    void close() override;

protected:
    CourseDownloadingBaseCubit(CourseDownloadingState initial, ClosePage closePage, QObject *parent);

    // Follows the stream; phases become states, the final event goes to finish.
    void follow(Stream<CourseDownloadEvent> events);
    // Shows why the work stopped.
    void showFailure(const CourseDownloadFailed &failed);
    virtual void finish(const CourseDownloadEvent &event) = 0;
    void closePage();

private:
    ClosePage m_closePage;
    Subscription m_subscription;
};

// Installs a catalogue course and then opens it.
class CourseDownloadingCubit : public CourseDownloadingBaseCubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the screen's assembly")
public:
    CourseDownloadingCubit(Course course, CoursesRepository &courses, CoursesNavigation &navigation,
                           ClosePage closePage, QObject *parent = nullptr);

    QString failureText() const override;
    bool canRetry() const override { return true; }
    Q_INVOKABLE void retry() override;

private:
    void start();
    void finish(const CourseDownloadEvent &event) override;

    Course m_course;
    CoursesRepository &m_courses;
    CoursesNavigation &m_navigation;
};

// Updates the current course, reloads its caches (questions, practice, clinical cases) and closes its page.
class CourseUpdatingCubit : public CourseDownloadingBaseCubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the screen's assembly")
public:
    CourseUpdatingCubit(Course course, CoursesRepository &courses, bool updateTests, bool updateMultiCases,
                        bool updatePractice, ClosePage closePage, QObject *parent = nullptr);

    QString failureText() const override;
    bool canRetry() const override { return false; }
    // However the page leaves, the caches must show what is stored now.
    void close() override;

private:
    void finish(const CourseDownloadEvent &event) override;
    void reloadCaches();

    Course m_course;
    CoursesRepository &m_courses;
    bool m_cachesReloaded = false;
};

} // namespace tavrimo
