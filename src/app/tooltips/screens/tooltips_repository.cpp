/*
 * Keeps the hint flags as booleans in the key-value box, one per hint plus one for all, and reads
 * the box afresh on each question instead of caching.
 */
#include "tooltips/screens/tooltips_repository.h"

#include "data/kv/key_value_box.h"

#include <optional>

namespace tavrimo {

namespace {

// Has no "TavrimoTooltip." prefix, so it cannot clash with a hint's own key.
const QString kAllTooltipsDisabled = QStringLiteral("AllTooltipsDisabled");

// The pairing has to be given in both directions; a hint without a partner yields nullopt.
std::optional<TavrimoTooltip> shownAlongWith(TavrimoTooltip tooltip)
{
    if (tooltip == TavrimoTooltip::learnQuestionsMistakes)
        return TavrimoTooltip::learnQuestionsFavorites;
    if (tooltip == TavrimoTooltip::learnQuestionsFavorites)
        return TavrimoTooltip::learnQuestionsMistakes;
    return std::nullopt;
}

} // namespace

TooltipsRepositoryImpl::TooltipsRepositoryImpl(KeyValueBox &box) : m_box(box) {}

bool TooltipsRepositoryImpl::isShown(TavrimoTooltip tooltip) const
{
    return m_box.get(kAllTooltipsDisabled, false).toBool() || m_box.get(tooltipKey(tooltip), false).toBool();
}

QCoro::Task<> TooltipsRepositoryImpl::markAsShown(TavrimoTooltip tooltip)
{
    // Marking learnQuestionsMistakes writes its own key first, then that of
    // learnQuestionsFavorites.
    auto writing = m_box.put(tooltipKey(tooltip), true);
    co_await std::move(writing);
    if (const std::optional<TavrimoTooltip> other = shownAlongWith(tooltip)) {
        auto alongWith = m_box.put(tooltipKey(*other), true);
        co_await std::move(alongWith);
    }
}

QCoro::Task<> TooltipsRepositoryImpl::disableAllTooltips()
{
    auto writing = m_box.put(kAllTooltipsDisabled, true);
    co_await std::move(writing);
}

} // namespace tavrimo
