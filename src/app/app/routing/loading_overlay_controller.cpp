#include "app/routing/loading_overlay_controller.h"

#include "components/navigation/navigator.h"

#include <stdexcept>
#include <utility>

namespace tavrimo {

LoadingOverlayController::LoadingOverlayController(Navigator &navigator, QObject *parent)
    : QObject(parent),
      m_navigator(navigator)
{
}

void LoadingOverlayController::show()
{
    if (m_shown) {
        ++m_count;
        return;
    }
    if (!m_navigator.hasView())
        throw std::logic_error("Overlay is not ready");
    ++m_count;
    m_shown = true;
    emit shownChanged();
}

void LoadingOverlayController::hide()
{
    if (m_count > 0)
        --m_count;
    if (m_count > 0 || !m_shown)
        return;
    m_shown = false;
    emit shownChanged();
}

void LoadingOverlayController::stop()
{
    StoppableWork *const work = std::exchange(m_stoppable, nullptr);
    if (!work)
        return;
    work->released = true;
    emit stoppableChanged();
    hide();
    work->request.request();
}

LoadingOverlayController::StoppableWork::StoppableWork(LoadingOverlayController &controller) : controller(controller)
{
    // The newest work is the one a person sees and stops.
    controller.m_stoppable = this;
    emit controller.stoppableChanged();
}

LoadingOverlayController::StoppableWork::~StoppableWork()
{
    if (released)
        return;
    if (controller.m_stoppable == this) {
        controller.m_stoppable = nullptr;
        emit controller.stoppableChanged();
    }
    controller.hide();
}

} // namespace tavrimo

#include "moc_loading_overlay_controller.cpp"
