/*
 * Finds the rule objects for a question by its runtime type. The constructor turns each list of
 * rules into a map keyed by the type a rule reports, and the three lookups search those maps,
 * giving null for a type without a rule.
 */
#include "practice/question_types/practice_question_type_domain_registry.h"

#include "practice/question_types/match_pairs_question_rules.h"
#include "practice/question_types/multi_choice_question_rules.h"
#include "practice/question_types/ordering_question_rules.h"
#include "practice/question_types/single_choice_question_rules.h"

#include <typeinfo>

namespace tavrimo {

namespace {

template <typename Rule>
std::unordered_map<std::type_index, std::shared_ptr<const Rule>>
byQuestionType(const QList<std::shared_ptr<const Rule>> &rules)
{
    std::unordered_map<std::type_index, std::shared_ptr<const Rule>> map;
    // Of two rules for the same type the later one in the list wins.
    for (const auto &rule : rules)
        map.insert_or_assign(rule->questionType(), rule);
    return map;
}

template <typename Map>
auto *lookup(const Map &map, const PracticeQuizQuestion &question)
{
    // typeid on the reference gives the object's actual class, and the match is exact: a class
    // derived from a registered question type is not found.
    const auto found = map.find(std::type_index(typeid(question)));
    return found == map.end() ? nullptr : found->second.get();
}

} // namespace

PracticeQuestionTypeDomainRegistry::PracticeQuestionTypeDomainRegistry(
    QList<std::shared_ptr<const PracticeQuestionProgressInitializer>> initializers,
    QList<std::shared_ptr<const PracticeQuestionActionReducer>> reducers,
    QList<std::shared_ptr<const PracticeQuestionSubmitter>> submitters)
    : m_initializers(byQuestionType(initializers)),
      m_reducers(byQuestionType(reducers)),
      m_submitters(byQuestionType(submitters))
{
}

// Each question kind appears in all three lists. A new kind has to be added to each of them, or
// the lookup for the list left out returns null.
PracticeQuestionTypeDomainRegistry PracticeQuestionTypeDomainRegistry::standard()
{
    return PracticeQuestionTypeDomainRegistry(
        {std::make_shared<OrderingQuestionProgressInitializer>(),
         std::make_shared<SingleChoiceQuestionProgressInitializer>(),
         std::make_shared<MultiChoiceQuestionProgressInitializer>(),
         std::make_shared<MatchPairsQuestionProgressInitializer>()},
        {std::make_shared<OrderingQuestionActionReducer>(), std::make_shared<SingleChoiceQuestionActionReducer>(),
         std::make_shared<MultiChoiceQuestionActionReducer>(), std::make_shared<MatchPairsQuestionActionReducer>()},
        {std::make_shared<OrderingQuestionSubmitter>(), std::make_shared<SingleChoiceQuestionSubmitter>(),
         std::make_shared<MultiChoiceQuestionSubmitter>(), std::make_shared<MatchPairsQuestionSubmitter>()});
}

// The registry keeps ownership of the rule returned, so the pointer must not outlive it; the same
// holds for the two lookups below.
const PracticeQuestionProgressInitializer *
PracticeQuestionTypeDomainRegistry::initializerFor(const PracticeQuizQuestion &question) const
{
    return lookup(m_initializers, question);
}

const PracticeQuestionActionReducer *
PracticeQuestionTypeDomainRegistry::reducerFor(const PracticeQuizQuestion &question) const
{
    return lookup(m_reducers, question);
}

const PracticeQuestionSubmitter *
PracticeQuestionTypeDomainRegistry::submitterFor(const PracticeQuizQuestion &question) const
{
    return lookup(m_submitters, question);
}

} // namespace tavrimo
