/*
 * Picks the view and makes the holder for a layout; createHolder() tests isBuilt() first, because
 * calling an empty std::function would throw.
 */
#include "courses/screens/training/training_tab_page.h"

namespace tavrimo {

TrainingTabPage::TrainingTabPage(TrainingTabPageDescription description, QObject *parent)
    : QObject(parent),
      m_description(std::move(description))
{
}

QUrl TrainingTabPage::view(bool large) const
{
    return large ? m_description.largeView : m_description.mobileView;
}

QObject *TrainingTabPage::createHolder(bool large, QObject *place) const
{
    return isBuilt() ? m_description.createHolder(large, place) : nullptr;
}

} // namespace tavrimo

#include "moc_training_tab_page.cpp"
