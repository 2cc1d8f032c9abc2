#pragma once

#include "common/reactive/subscription.h"
#include "common/state/state_holder.h"
#include "courses/screens/home/home_page_state.h"
#include "courses/screens/home/load_available_pages_interactor.h"

#include <QVariantList>
#include <QtQmlIntegration>
#include <memory>

namespace tavrimo {

// Which home tabs exist for the course and which one is shown. The tab list follows the course's
// practice and clinical-case flags; the shown tab stays while it is still offered.
class HomePageBloc : public TAVRIMO_STATE_HOLDER(StateHolder<HomePageState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the home page")
    // The offered tabs as HomePages positions, in screen order.
    Q_PROPERTY(QVariantList pages READ pages NOTIFY pagesChanged)
    // The shown tab as a HomePages position; -1 while idle.
    Q_PROPERTY(int currentPage READ currentPage NOTIFY stateChanged)
    // The shown tab's position in `pages`; -1 while idle.
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY stateChanged)
public:
    explicit HomePageBloc(std::unique_ptr<LoadAvailablePagesInteractor> availablePages, QObject *parent = nullptr);

    QVariantList pages() const;
    int currentPage() const;
    int currentIndex() const;

    // Starts watching the course's tabs again from idle; the previous watching ends.
    void onLoaded(CourseId courseId);
    // Ignored until the tabs are known.
    void selectTab(HomePages page);
    // For views: the tab at that position of `pages`.
    Q_INVOKABLE void selectTabAt(int index);

    void close() override;

signals:
    void pagesChanged();

private:
    void onPages(const QList<HomePages> &pages);

    std::unique_ptr<LoadAvailablePagesInteractor> m_availablePages;
    Subscription m_watching;
};

} // namespace tavrimo
