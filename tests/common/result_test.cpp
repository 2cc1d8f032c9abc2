/*
 * Pins down Result, which holds either a success value or an error. Fold picks the handler by
 * case, getOrThrow turns a failure into an exception, and thenSuccess and mapError each transform
 * one case and carry the other over. Many checks compare whole results, so they lean on the
 * equality that has its own test here.
 */
#include "common/result.h"

#include <QString>
#include <gtest/gtest.h>

namespace tavrimo {
namespace {

enum class CheckError { noNetwork, failure };
using CheckResult = Result<QString, CheckError>;

TEST(ResultTest, FoldCallsTheHandlerOfItsCase)
{
    const auto describe = [](const CheckResult &result) {
        return result.fold([](CheckError error) { return QStringLiteral("error %1").arg(int(error)); },
                           [](const QString &value) { return QStringLiteral("value ") + value; });
    };
    EXPECT_EQ(describe(CheckResult::success("v1")), "value v1");
    // The enumerator failure is the second one, so int(error) is 1.
    EXPECT_EQ(describe(CheckResult::failure(CheckError::failure)), "error 1");
}

TEST(ResultTest, GetOrThrowThrowsTheFailuresOwnErrorObject)
{
    EXPECT_EQ(CheckResult::success("v").getOrThrow(), "v");
    try {
        CheckResult::failure(CheckError::noNetwork).getOrThrow();
        // Reached only if getOrThrow returns. The handler below names the enum itself, so an error
        // thrown in a wrapper would not match it and would escape the test body.
        FAIL() << "expected the error to be thrown";
    } catch (CheckError error) {
        EXPECT_EQ(error, CheckError::noNetwork);
    }
    const auto withException =
        Result<int, std::exception_ptr>::failure(std::make_exception_ptr(std::out_of_range("x")));
    // An exception_ptr is not thrown as such: the exception it holds is rethrown, here
    // out_of_range.
    EXPECT_THROW(withException.getOrThrow(), std::out_of_range);
}

TEST(ResultTest, EqualOnlyForTheSameCaseWithEqualContents)
{
    using Same = Result<int, int>;
    EXPECT_EQ(Same::success(1), Same::success(1));
    EXPECT_NE(Same::success(1), Same::success(2));
    EXPECT_NE(Same::success(1), Same::failure(1));
    // Two unequal results may share a hash; equality then tells them apart in a hash container.
    EXPECT_EQ(qHash(Same::success(1)), qHash(Same::failure(1))) << "the case does not enter the hash";
}

TEST(ResultTest, ThenSuccessChainsAndMapErrorConvertsOnlyFailures)
{
    const auto parse = [](const QString &text) {
        bool ok = false;
        const int number = text.toInt(&ok);
        return ok ? Result<int, CheckError>::success(number) : Result<int, CheckError>::failure(CheckError::failure);
    };
    EXPECT_EQ(CheckResult::success("42").thenSuccess(parse), (Result<int, CheckError>::success(42)));
    EXPECT_EQ(CheckResult::success("x").thenSuccess(parse), (Result<int, CheckError>::failure(CheckError::failure)));
    // The parser can fail only with CheckError::failure, so noNetwork in the result is the first
    // error carried over, while the value type changes from QString to int.
    EXPECT_EQ(CheckResult::failure(CheckError::noNetwork).thenSuccess(parse),
              (Result<int, CheckError>::failure(CheckError::noNetwork)));

    const auto toText = [](CheckError error) {
        return error == CheckError::noNetwork ? QString("сеть") : QString("сбой");
    };
    EXPECT_EQ(CheckResult::failure(CheckError::noNetwork).mapError(toText),
              (Result<QString, QString>::failure("сеть")));
    EXPECT_EQ(CheckResult::success("v").mapError(toText), (Result<QString, QString>::success("v")));
}

} // namespace
} // namespace tavrimo
