#pragma once

#include "tooltips/domain/show_tooltip_interactor.h"

#include <QCoroTask>

namespace tavrimo {

class KeyValueBox;

// Which hints were shown, and whether the user switched them all off, in the box "tooltips".
// Nothing ever switches hints back on or clears a flag.
class TooltipsRepository {
public:
    virtual ~TooltipsRepository() = default;
    virtual bool isShown(TavrimoTooltip tooltip) const = 0;
    virtual QCoro::Task<> markAsShown(TavrimoTooltip tooltip) = 0;
    virtual QCoro::Task<> disableAllTooltips() = 0;
};

class TooltipsRepositoryImpl final : public TooltipsRepository {
public:
    explicit TooltipsRepositoryImpl(KeyValueBox &box);

    // True for every hint once all are switched off.
    bool isShown(TavrimoTooltip tooltip) const override;
    // The learning page's favourites and mistakes hints count as one: either marks both.
    QCoro::Task<> markAsShown(TavrimoTooltip tooltip) override;
    QCoro::Task<> disableAllTooltips() override;

private:
    KeyValueBox &m_box;
};

} // namespace tavrimo
