/*
 * Checks two holders of a single owned value, one filled once through `set` and one filled by an
 * initializer at its first read. Misusing a SetOnce raises std::logic_error with the field's name
 * in its text. An initializer's own exception reaches whoever read the LazyField, which then stays
 * unset and can be read again.
 */
#include "app/services/set_once.h"

#include <gtest/gtest.h>

namespace {

TEST(SetOnce, SettingASetFieldFailsNamingIt)
{
    tavrimo::SetOnce<int> field("serverApi");
    field.set(std::make_unique<int>(1));
    try {
        field.set(std::make_unique<int>(2));
        // FAIL records the failure and returns instead of throwing, so the catch below cannot take
        // it for the expected error.
        FAIL() << "expected an error";
    } catch (const std::logic_error &error) {
        EXPECT_NE(std::string(error.what()).find("serverApi"), std::string::npos);
    }
    EXPECT_EQ(field.get(), 1);
}

TEST(SetOnce, ReadingAnUnsetFieldFailsNamingIt)
{
    tavrimo::SetOnce<int> field("syncStateRepository");
    try {
        field.get();
        FAIL() << "expected an error";
    } catch (const std::logic_error &error) {
        EXPECT_NE(std::string(error.what()).find("syncStateRepository"), std::string::npos);
    }
}

TEST(LazyField, CreatesOnFirstReadAndKeeps)
{
    int created = 0;
    tavrimo::LazyField<int> field("syncTrigger", [&] { return std::make_unique<int>(++created); });
    EXPECT_FALSE(field.isSet());
    // Addresses are compared, not values, to show that both reads return one stored object.
    EXPECT_EQ(&field.get(), &field.get());
    EXPECT_EQ(created, 1);
}

TEST(LazyField, AFailedInitializerLeavesTheFieldUnset)
{
    bool fail = true;
    tavrimo::LazyField<int> field("serverApi", [&] {
        if (fail)
            throw std::runtime_error("not yet");
        return std::make_unique<int>(7);
    });
    EXPECT_THROW(field.get(), std::runtime_error);
    EXPECT_FALSE(field.isSet());
    fail = false;
    // The failed attempt kept the initializer, so this read runs it again and gets 7.
    EXPECT_EQ(field.get(), 7);
}

TEST(LazyField, AnInitializerThatReadsItsOwnFieldFails)
{
    tavrimo::LazyField<int> *self = nullptr;
    // `self` may be filled in after construction because the initializer does not run until `get`.
    // The inner read must throw instead of recursing without end.
    tavrimo::LazyField<int> field("loop", [&] { return std::make_unique<int>(self->get()); });
    self = &field;
    EXPECT_THROW(field.get(), std::logic_error);
    EXPECT_FALSE(field.isSet());
}

} // namespace
