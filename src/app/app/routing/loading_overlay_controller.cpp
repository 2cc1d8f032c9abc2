#include "app/routing/loading_overlay_controller.h"

#include "components/navigation/navigator.h"

#include <stdexcept>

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

} // namespace tavrimo

#include "moc_loading_overlay_controller.cpp"
