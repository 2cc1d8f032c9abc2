#pragma once

#include <QList>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <iterator>

// List helpers; each returns a new collection and leaves its input unchanged.
namespace tavrimo::list_ops {

template <typename Sequence, typename Test>
qsizetype count(const Sequence &sequence, Test test)
{
    return std::count_if(std::begin(sequence), std::end(sequence), test);
}

// The elements in order, without those whose key was already seen: the first of each key wins.
template <typename T, typename KeyOf>
QList<T> unique(const QList<T> &list, KeyOf keyOf)
{
    QSet<std::decay_t<std::invoke_result_t<KeyOf, const T &>>> seen;
    QList<T> result;
    for (const T &element : list) {
        const auto key = keyOf(element);
        if (!seen.contains(key)) {
            seen.insert(key);
            result.append(element);
        }
    }
    return result;
}

// A shuffled copy, cut to its first n elements when n is less than the length.
template <typename T>
QList<T> pickRandomElements(const QList<T> &list, qsizetype n)
{
    QList<T> shuffled = list;
    std::shuffle(shuffled.begin(), shuffled.end(), *QRandomGenerator::global());
    if (n < shuffled.size())
        shuffled.resize(std::max<qsizetype>(n, 0));
    return shuffled;
}

// The list must not be empty.
template <typename T>
T pickRandomElement(const QList<T> &list)
{
    Q_ASSERT(!list.isEmpty());
    return list.at(QRandomGenerator::global()->bounded(list.size()));
}

template <typename T, typename Update>
QList<T> withUpdatedItem(const QList<T> &list, qsizetype index, Update update)
{
    QList<T> copy = list;
    copy[index] = update(list.at(index));
    return copy;
}

} // namespace tavrimo::list_ops
