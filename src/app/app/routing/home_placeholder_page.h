#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <functional>

namespace tavrimo {

class CoursesRepository;
class PageFactoryRegistry;
struct CourseId;

// Names the current course on "/home" until the course's home page is built; once named, the
// page is ready and runs its on-ready actions.
class HomePlaceholder : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString courseName READ courseName NOTIFY courseNameChanged)
public:
    HomePlaceholder(CoursesRepository &courses, const CourseId &courseId, std::function<QCoro::Task<>()> onReady,
                    QObject *parent = nullptr);

    const QString &courseName() const { return m_courseName; }

signals:
    void courseNameChanged();

private:
    QString m_courseName;
};

void registerHomePlaceholderPage(PageFactoryRegistry &pages, CoursesRepository &courses,
                                 std::function<QCoro::Task<>()> onReady);

} // namespace tavrimo
