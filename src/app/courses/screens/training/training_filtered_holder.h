#pragma once

#include "common/reactive/value_subject.h"
#include "courses/screens/training/training_filter.h"

#include <QString>

namespace tavrimo {

// A blocks or themes holder of the large layouts, whose ready state carries the completed-state filter
// chosen last; its ready states follow `filters()`.
template <typename Holder>
class TrainingFilteredHolder : public Holder {
public:
    // "all", "completed" or "notCompleted".
    QString filter() const { return filterName(this->ready() ? this->ready()->filter : TrainingFilter::all); }

    void selectFilter(TrainingFilter filter)
    {
        if (!this->isClosed())
            m_filter.add(filter);
    }

protected:
    using Holder::Holder;

    Stream<TrainingFilter> filters() const { return m_filter.stream(); }

private:
    ValueSubject<TrainingFilter> m_filter{TrainingFilter::all};
};

} // namespace tavrimo
