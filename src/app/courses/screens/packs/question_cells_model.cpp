#include "courses/screens/packs/question_cells_model.h"

namespace tavrimo {

namespace {

// A star or a mark changes a row or two; a new search changes them all and is a new list.
constexpr size_t kMostRowsChangedInPlace = 16;

} // namespace

QuestionCellsModel::QuestionCellsModel(QObject *parent) : QAbstractListModel(parent) {}

void QuestionCellsModel::setCells(QuestionCells cells)
{
    if (!cells)
        cells = std::make_shared<const std::vector<QuestionWidgetState>>();
    if (cells == m_cells)
        return;
    const auto &old = *m_cells;
    const auto &next = *cells;
    std::vector<int> changed;
    if (old.size() == next.size()) {
        for (size_t row = 0; row < next.size() && changed.size() <= kMostRowsChangedInPlace; ++row) {
            if (!(old[row].question == next[row].question)) {
                changed.assign(kMostRowsChangedInPlace + 1, 0);
                break;
            }
            if (!sameCard(old[row], next[row]))
                changed.push_back(int(row));
        }
    }
    if (old.size() != next.size() || changed.size() > kMostRowsChangedInPlace) {
        replaceAll(std::move(cells));
        return;
    }
    m_cells = std::move(cells);
    for (const int row : changed)
        emit dataChanged(index(row), index(row), {QuestionStateRole});
}

void QuestionCellsModel::replaceAll(QuestionCells cells)
{
    // The rows both lists have take their new cards in place: a view keeps the delegates it shows and
    // only rebinds them, where a reset would make every one again.
    const int before = int(m_cells->size());
    const int after = int(cells->size());
    const int kept = std::min(before, after);
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_cells = std::move(cells);
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows({}, before, after - 1);
        m_cells = std::move(cells);
        endInsertRows();
    } else {
        m_cells = std::move(cells);
    }
    if (kept > 0)
        emit dataChanged(index(0), index(kept - 1), {QuestionStateRole});
    emit replaced();
}

int QuestionCellsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_cells->size());
}

QVariant QuestionCellsModel::data(const QModelIndex &index, int role) const
{
    if (role != QuestionStateRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return questionWidgetModel(m_cells->at(size_t(index.row())));
}

QHash<int, QByteArray> QuestionCellsModel::roleNames() const
{
    return {{QuestionStateRole, "questionState"}};
}

} // namespace tavrimo

#include "moc_question_cells_model.cpp"
