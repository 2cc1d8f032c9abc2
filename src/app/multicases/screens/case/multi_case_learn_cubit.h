#pragma once

#include "common/state/state_holder.h"
#include "multicases/domain/multi_cases.h"
#include "multicases/screens/case/multi_case_favorite.h"

#include <QUrl>
#include <QtQmlIntegration>

namespace tavrimo {

class MultiCasesNavigation;

struct MultiCaseLearnState {
    static constexpr const char *kind = "data";
    bool isFavorite = false;
    bool operator==(const MultiCaseLearnState &) const = default;
};

// The whole case for study: its condition and every question with its answers and result.
// Nothing is recorded by viewing.
class MultiCaseLearnCubit : public TAVRIMO_STATE_HOLDER(StateHolder<MultiCaseLearnState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the clinical cases assembly")
    Q_PROPERTY(int number READ number CONSTANT)
    // [{title, text}]
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    // [{id, question, correct: [{answer, explanation}], incorrect: [text], hasResult, resultHeading, resultBody}]
    Q_PROPERTY(QVariantList questions READ questions CONSTANT)
    Q_PROPERTY(bool isFavorite READ isFavorite NOTIFY stateChanged)
public:
    MultiCaseLearnCubit(MultiCaseInfo multiCase, MultiCasesFavoritesRepositoryImpl &favorites,
                        MultiCasesNavigation &navigation, QObject *parent = nullptr);

    int number() const { return m_case.number; }
    QVariantList sections() const { return m_sections; }
    QVariantList questions() const { return m_questions; }
    bool isFavorite() const { return state().isFavorite; }

    Q_INVOKABLE void toggleFavorite();
    Q_INVOKABLE void openExplanation(const QString &explanation);
    Q_INVOKABLE void openImage(const QUrl &source, const QString &heroTag);

private:
    MultiCaseInfo m_case;
    QVariantList m_sections;
    QVariantList m_questions;
    MultiCaseFavorite m_favorite;
    MultiCasesNavigation &m_navigation;
};

} // namespace tavrimo
