#pragma once

#include <QList>
#include <algorithm>

namespace tavrimo {

// Where randomness comes from; injected so that shuffles and selections can be checked exactly.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // The positions 0 … size − 1 in a random order.
    virtual QList<qsizetype> permutation(qsizetype size) = 0;

    // A copy of the list in the order of a new permutation.
    template <typename T>
    QList<T> shuffled(const QList<T> &list)
    {
        const QList<qsizetype> order = permutation(list.size());
        QList<T> result;
        result.reserve(list.size());
        for (const qsizetype position : order)
            result.append(list.at(position));
        return result;
    }

    // A shuffled copy, cut to its first n elements when n is less than the length.
    template <typename T>
    QList<T> pickRandom(const QList<T> &list, qsizetype n)
    {
        QList<T> result = shuffled(list);
        const qsizetype keep = std::max<qsizetype>(n, 0);
        if (keep < result.size())
            result.remove(keep, result.size() - keep);
        return result;
    }
};

// Shuffles with the system's random generator.
class SystemRandomSource final : public RandomSource {
public:
    QList<qsizetype> permutation(qsizetype size) override;
};

} // namespace tavrimo
