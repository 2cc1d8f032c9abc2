/*
 * Round-trips values through the binary codec and checks what it refuses: damaged or empty input,
 * nesting that is too deep, and types that have no encoding. The refusals must come as a
 * CodecError.
 */
#include "engine/standard_codec.h"

#include <QPoint>
#include <gtest/gtest.h>

namespace {

struct CodecCase {
    const char *name;
    QVariant value;
};

class StandardCodecRoundTrip : public ::testing::TestWithParam<CodecCase> {};

TEST_P(StandardCodecRoundTrip, DecodesWhatItEncoded)
{
    const QVariant &value = GetParam().value;
    const QVariant decoded = engine::decodeValue(engine::encodeValue(value));
    EXPECT_EQ(decoded, value);
    // Numeric QVariants of different types can compare equal, as an int and a qlonglong both
    // holding 42 do, so the type is checked separately. An invalid QVariant has no type to
    // compare.
    if (value.isValid())
        EXPECT_EQ(decoded.metaType(), value.metaType());
}

INSTANTIATE_TEST_SUITE_P(
    Values, StandardCodecRoundTrip,
    ::testing::Values(CodecCase{"null", QVariant()}, CodecCase{"true", true}, CodecCase{"false", false},
                      CodecCase{"int32", 42}, CodecCase{"negativeInt32", -7},
                      CodecCase{"int64", QVariant::fromValue<qlonglong>(1LL << 40)}, CodecCase{"double", 3.25},
                      CodecCase{"text", QStringLiteral("Привет, мир")}, CodecCase{"emptyText", QString("")},
                      CodecCase{"bytes", QByteArray("\x00\x01\xff", 3)},
                      CodecCase{"list", QVariantList{1, QStringLiteral("a"), QVariant(), QVariantList{true}}},
                      CodecCase{"map", QVariantMap{{"key", 1}, {"nested", QVariantMap{{"x", QByteArray("y")}}}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(StandardCodec, RejectsBrokenInput)
{
    const QByteArray text = engine::encodeValue(QStringLiteral("hello"));
    // In turn: a text without its last byte, a whole text with one byte too many, a lone byte of
    // 99, and no bytes at all.
    EXPECT_THROW(engine::decodeValue(text.left(text.size() - 1)), engine::CodecError);
    EXPECT_THROW(engine::decodeValue(text + QByteArray(1, '\0')), engine::CodecError);
    EXPECT_THROW(engine::decodeValue(QByteArray(1, char(99))), engine::CodecError);
    EXPECT_THROW(engine::decodeValue(QByteArray()), engine::CodecError);
}

// Found by fuzzing: each level of nesting took a stack frame, so a long run of one-item lists
// overflowed the stack.
TEST(StandardCodec, RefusesNestingDeepEnoughToExhaustTheStack)
{
    // The length is passed because the bytes contain zeros, where a plain C string would end.
    const QByteArray oneItemList("\x0c\x01\x00\x00\x00", 5);
    const QByteArray null(1, '\0');
    EXPECT_THROW(engine::decodeValue(oneItemList.repeated(200'000) + null), engine::CodecError);

    QVariant nested;
    // A list 64 levels deep must still pass, so the limit on nesting has to lie between the two
    // depths tried here.
    for (int i = 0; i < 64; ++i)
        nested = QVariantList{nested};
    EXPECT_EQ(engine::decodeValue(engine::encodeValue(nested)), nested);
}

TEST(StandardCodec, RefusesValuesThatCannotCross)
{
    EXPECT_THROW(engine::encodeValue(QVariant::fromValue(QPoint(1, 2))), engine::CodecError);
}

} // namespace
