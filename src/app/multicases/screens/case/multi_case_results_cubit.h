#pragma once

#include "common/state/state_holder.h"
#include "components/result_charts/chart_color.h"
#include "multicases/exam/task_exam_interactors.h"
#include "multicases/screens/case/multi_case_favorite.h"

#include <QtQmlIntegration>
#include <variant>

namespace tavrimo {

class MultiCasesNavigation;

struct MultiCaseResultsMotivationBlockText {
    QString text;
    bool operator==(const MultiCaseResultsMotivationBlockText &) const = default;
};

struct MultiCaseResultsMotivationBlockFavorite {
    QString text;
    bool isFavorite = false;
    bool operator==(const MultiCaseResultsMotivationBlockFavorite &) const = default;
};

using MultiCaseResultsMotivationBlock =
    std::variant<MultiCaseResultsMotivationBlockText, MultiCaseResultsMotivationBlockFavorite>;

struct MultiCaseResultsStateEmpty {
    static constexpr const char *kind = "empty";
    bool operator==(const MultiCaseResultsStateEmpty &) const = default;
};

struct MultiCaseResultsStateData {
    static constexpr const char *kind = "data";
    int successCount = 0;
    int answeredCount = 0;
    MultiCaseMedal medal = MultiCaseMedal::none;
    ChartColor color = ChartColor::red;
    MultiCaseResultsMotivationBlock motivation;
    bool operator==(const MultiCaseResultsStateData &) const = default;
};

using MultiCaseResultsState = std::variant<MultiCaseResultsStateEmpty, MultiCaseResultsStateData>;

// The band of a score: its chart colour and its message.
ChartColor resultChartColorOf(int successful);
// The text of a band's message; the lowest band asks to add the case to the favourites.
QString resultMotivationTextOf(int successful);

// The score of the exam just completed, this attempt's medal (stored when higher) and a message by
// the score; the lowest band follows whether the case is a favourite.
class MultiCaseResultsCubit : public TAVRIMO_STATE_HOLDER(StateHolder<MultiCaseResultsState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the clinical cases assembly")
    Q_PROPERTY(int successCount READ successCount NOTIFY stateChanged)
    Q_PROPERTY(int answeredCount READ answeredCount NOTIFY stateChanged)
    // Successful of answered; 0 when nothing was answered.
    Q_PROPERTY(double fraction READ fraction NOTIFY stateChanged)
    // A ChartColor by its position: 0 green, 1 yellow, 2 red.
    Q_PROPERTY(int chartColor READ chartColor NOTIFY stateChanged)
    // "Бронза", "Серебро", "Золото"; empty without a medal.
    Q_PROPERTY(QString medalName READ medalName NOTIFY stateChanged)
    Q_PROPERTY(QUrl medalImage READ medalImage NOTIFY stateChanged)
    Q_PROPERTY(QString motivationText READ motivationText NOTIFY stateChanged)
    Q_PROPERTY(bool asksForFavorite READ asksForFavorite NOTIFY stateChanged)
    Q_PROPERTY(bool isFavorite READ isFavorite NOTIFY stateChanged)
public:
    MultiCaseResultsCubit(CalcMultiCaseMedalInteractor calcMedal, CurrentExamStateInteractor currentExam,
                          MultiCasesFavoritesRepositoryImpl &favorites, MultiCaseId id,
                          MultiCasesNavigation &navigation, QObject *parent = nullptr);

    int successCount() const;
    int answeredCount() const;
    double fraction() const;
    int chartColor() const;
    QString medalName() const;
    QUrl medalImage() const;
    QString motivationText() const;
    bool asksForFavorite() const;
    bool isFavorite() const;

    // Waits for a completed exam; stays empty when the medal cannot be had.
    QCoro::Task<> compute();

    Q_INVOKABLE void addToFavorites();
    Q_INVOKABLE void removeFromFavorites();
    // Back to the exam's answered cards.
    Q_INVOKABLE void showAnswers();
    // The results and the exam together.
    Q_INVOKABLE void closeExam();

    void close() override;

private:
    const MultiCaseResultsStateData *data() const { return std::get_if<MultiCaseResultsStateData>(&state()); }

    CalcMultiCaseMedalInteractor m_calcMedal;
    CurrentExamStateInteractor m_currentExam;
    MultiCaseFavorite m_favorite;
    MultiCaseId m_id;
    MultiCasesNavigation &m_navigation;
    Subscription m_favoriteFlag;
};

} // namespace tavrimo
