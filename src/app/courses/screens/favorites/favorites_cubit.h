#pragma once

#include "common/state/state_holder.h"
#include "courses/screens/favorites/favorites_feed.h"
#include "courses/screens/packs/question_cells_model.h"

#include <QVariantList>
#include <QtQmlIntegration>
#include <memory>

namespace tavrimo {

class ChangeQuestionFavoriteUseCase;
class QuestionScreensNavigation;

// What both favourites holders are made with.
struct FavoritesServices {
    FavoritesFeed::Services lists;
    std::shared_ptr<ChangeQuestionFavoriteUseCase> changeFavorite;
    QuestionScreensNavigation &navigation;
    // Fires once the question cache has finished a load (replaying the last one).
    Stream<std::monostate> cacheLoaded;
};

// The favourites page of the tests tab on small layouts: the list and a start button that lets
// the quiz ask for the number of questions.
class FavoritesCubit : public TAVRIMO_STATE_HOLDER(StateHolder<FavoritesState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the tests tab's assembly")
    Q_PROPERTY(int completedQuestionsCount READ completedQuestionsCount NOTIFY stateChanged)
    Q_PROPERTY(int totalQuestionsCount READ totalQuestionsCount NOTIFY stateChanged)
    Q_PROPERTY(tavrimo::QuestionCellsModel *cells READ cells CONSTANT)
public:
    // Starts following the favourites at once.
    FavoritesCubit(CourseId courseId, FavoritesServices services, QObject *parent = nullptr);

    int completedQuestionsCount() const;
    int totalQuestionsCount() const;
    QuestionCellsModel *cells() { return &m_cells; }

    Q_INVOKABLE void onFavoriteTap(int row);
    // A card's picture, full screen.
    Q_INVOKABLE void openImage(const QString &address);
    Q_INVOKABLE void onStartFavoritesQuiz();

    void close() override;

private:
    FavoritesServices m_services;
    FavoritesFeed m_feed;
    QuestionCellsModel m_cells;
};

// The favourites page on large layouts: the list and a sidebar that chooses the number of
// questions and whether not-learned ones go first. The choices survive reloads of the list.
class FavoritesLargeCubit : public TAVRIMO_STATE_HOLDER(StateHolder<FavoritesLargeState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the tests tab's assembly")
    Q_PROPERTY(int completedQuestionsCount READ completedQuestionsCount NOTIFY stateChanged)
    Q_PROPERTY(int totalQuestionsCount READ totalQuestionsCount NOTIFY stateChanged)
    Q_PROPERTY(tavrimo::QuestionCellsModel *cells READ cells CONSTANT)
    Q_PROPERTY(QString countInput READ countInput NOTIFY stateChanged)
    Q_PROPERTY(QVariantList countShortcuts READ countShortcuts NOTIFY countShortcutsChanged)
    Q_PROPERTY(bool onlyNotLearned READ onlyNotLearned NOTIFY stateChanged)
    Q_PROPERTY(bool isStartEnabled READ isStartEnabled NOTIFY stateChanged)
public:
    // Starts following the favourites at once.
    FavoritesLargeCubit(CourseId courseId, FavoritesServices services, QObject *parent = nullptr);

    int completedQuestionsCount() const;
    int totalQuestionsCount() const;
    QuestionCellsModel *cells() { return &m_cells; }
    QString countInput() const;
    QVariantList countShortcuts() const;
    bool onlyNotLearned() const;
    bool isStartEnabled() const;

    Q_INVOKABLE void onFavoriteTap(int row);
    // A card's picture, full screen.
    Q_INVOKABLE void openImage(const QString &address);
    Q_INVOKABLE void onCountChanged(const QString &text);
    Q_INVOKABLE void onShortcutSelected(int count);
    Q_INVOKABLE void onOnlyNotLearnedChanged(bool value);
    Q_INVOKABLE void onStartTap();

    void close() override;

signals:
    void countShortcutsChanged();

private:
    void show(std::optional<FavoritesReady> list);
    const FavoritesLargeReady *ready() const { return std::get_if<FavoritesLargeReady>(&state()); }

    FavoritesServices m_services;
    FavoritesFeed m_feed;
    QuestionCellsModel m_cells;
};

} // namespace tavrimo
