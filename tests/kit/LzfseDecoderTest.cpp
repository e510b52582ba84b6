#include <gtest/gtest.h>

#include <QFile>

#include "kit/lzfse/LzfseDecoder.h"

namespace tavigo {
namespace {

QByteArray readVector(const QString& name) {
    QFile file(QStringLiteral(TAVIGO_TEST_FIXTURES "/lzfse/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// `original` with the bytes at `offset` replaced by `hex`.
QByteArray patched(QByteArray original, qsizetype offset, const char* hex) {
    const QByteArray replacement = QByteArray::fromHex(hex);
    original.replace(offset, replacement.size(), replacement);
    return original;
}

QByteArray repeated(const char* hex, int count) {
    return QByteArray::fromHex(hex).repeated(count);
}

// An LZVN block around `payload` (which must end with the end-of-stream instruction).
QByteArray lzvnBlock(quint32 rawSize, const QByteArray& payload) {
    QByteArray block("bvxn");
    for (quint32 field : {rawSize, quint32(payload.size())}) {
        for (int shift = 0; shift < 32; shift += 8) {
            block.append(char((field >> shift) & 0xff));
        }
    }
    return block + payload;
}

const QByteArray kLzvnEnd = QByteArray::fromHex("0600000000000000");
const QByteArray kEnd("bvx$");

struct VectorCase {
    const char* compressed;
    const char* original;
};

void PrintTo(const VectorCase& vector, std::ostream* out) {
    *out << vector.compressed;
}

class LzfseVectorTest : public ::testing::TestWithParam<VectorCase> {};

TEST_P(LzfseVectorTest, DecodesToTheOriginalByteForByte) {
    const auto decoded = decodeLzfse(readVector(QString::fromLatin1(GetParam().compressed)));
    ASSERT_TRUE(decoded.ok()) << decoded.error().message.toStdString();
    const QByteArray original = readVector(QString::fromLatin1(GetParam().original));
    EXPECT_EQ(decoded->size(), original.size());
    EXPECT_TRUE(*decoded == original);
}

INSTANTIATE_TEST_SUITE_P(EveryValidVector, LzfseVectorTest,
                         ::testing::Values(VectorCase{"catalog-small.lzfse", "catalog-small.json"},
                                           VectorCase{"catalog-large.lzfse", "catalog-large.json"},
                                           VectorCase{"catalog-large-v1.lzfse", "catalog-large.json"},
                                           VectorCase{"lzvn-mixed.lzfse", "lzvn-mixed.bin"},
                                           VectorCase{"lzvn-nop.lzfse", "catalog-small.json"},
                                           VectorCase{"text-4095.lzfse", "text-4095.bin"},
                                           VectorCase{"text-4096.lzfse", "text-4096.bin"},
                                           VectorCase{"tiny.lzfse", "tiny.bin"},
                                           VectorCase{"random-200.lzfse", "random-200.bin"},
                                           VectorCase{"empty.lzfse", "empty.bin"},
                                           VectorCase{"repeat-17.lzfse", "repeat-17.bin"},
                                           VectorCase{"random-20k.lzfse", "random-20k.bin"},
                                           VectorCase{"multiblock.lzfse", "multiblock.bin"},
                                           VectorCase{"mixed-blocks.lzfse", "mixed-blocks.bin"},
                                           VectorCase{"handmade-v2.lzfse", "handmade-v2.bin"}));

struct RefusedCase {
    const char* what;
    QByteArray stream;
    // Part of the message that names the fault, so a case refused for another reason fails.
    const char* fault;
};

void PrintTo(const RefusedCase& refused, std::ostream* out) {
    *out << refused.what;
}

class LzfseRefusalTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(LzfseRefusalTest, IsRefusedForItsFault) {
    const auto decoded = decodeLzfse(GetParam().stream);
    ASSERT_FALSE(decoded.ok()) << GetParam().what;
    EXPECT_TRUE(decoded.error().message.contains(QLatin1String(GetParam().fault)))
        << decoded.error().message.toStdString();
}

std::vector<RefusedCase> refusedCases() {
    const QByteArray catalogSmall = readVector(QStringLiteral("catalog-small.lzfse"));
    const QByteArray catalogV1 = readVector(QStringLiteral("catalog-large-v1.lzfse"));
    const QByteArray text4096 = readVector(QStringLiteral("text-4096.lzfse"));
    const QByteArray handmade = readVector(QStringLiteral("handmade-v2.lzfse"));
    const QByteArray tiny = readVector(QStringLiteral("tiny.lzfse"));
    std::vector<RefusedCase> cases;
    const std::pair<const char*, const char*> badVectors[] = {
        {"bad-truncated.lzfse", "payload is truncated"},
        {"bad-magic.lzfse", "Unknown block magic"},
        {"bad-no-eos.lzfse", "ends before its end-of-stream marker"},
        {"bad-lzvn-distance.lzfse", "match distance"},
        {"bad-lzfse-distance.lzfse", "match distance"},
        {"bad-lzfse-repeat-first.lzfse", "match distance"},
        {"bad-freq-sum.lzfse", "frequencies exceed their table size"},
    };
    for (const auto& [name, fault] : badVectors) {
        cases.push_back({name, readVector(QString::fromLatin1(name)), fault});
    }
    const QByteArray rawA = QByteArray("bvx-") + QByteArray::fromHex("01000000") + "a";
    cases.push_back({"raw block longer than the input", patched(tiny, 4, "ffffffff"), "bytes are truncated"});
    cases.push_back(
        {"LZVN declared size one short", patched(catalogSmall, 4, "7701"), "beyond the declared size"});
    cases.push_back(
        {"LZVN declared size one long", patched(catalogSmall, 4, "7901"), "differs from the declared"});
    cases.push_back(
        {"LZVN declared size huge", patched(catalogSmall, 4, "ffffffff"), "impossible for the payload"});
    cases.push_back({"LZVN payload size one byte longer", patched(catalogSmall, 8, "5201"), "is not last"});
    cases.push_back({"LZVN small match before any distance, after a raw block",
                     rawA + lzvnBlock(1, QByteArray::fromHex("f1") + kLzvnEnd) + kEnd, "match distance"});
    cases.push_back({"LZVN invalid opcode", lzvnBlock(1, QByteArray::fromHex("e16170") + kLzvnEnd) + kEnd,
                     "invalid opcode"});
    cases.push_back({"LZVN missing end-of-stream instruction",
                     lzvnBlock(1, QByteArray::fromHex("e161")) + kEnd, "no end-of-stream"});
    cases.push_back(
        {"LZVN over the size limit",
         lzvnBlock(4 + 271 * 250000, QByteArray::fromHex("e1610001") + repeated("f0ff", 250000) + kLzvnEnd) +
             kEnd,
         "size limit"});
    cases.push_back({"v1 literal frequencies sum to 1023 (used table)",
                     patched(catalogV1, 258 + 2 * ' ', "4000"), "do not sum to 1024"});
    cases.push_back({"v1 literal bit adjustment -8", patched(catalogV1, 28, "f8ffffff"), "outside [-7, 0]"});
    cases.push_back({"v1 L state 64", patched(catalogV1, 44, "4000"), "state out of range"});
    cases.push_back({"v1 literal count 40004", patched(catalogV1, 12, "449c0000"), "up to 40000"});
    cases.push_back(
        {"v2 declared size one short", patched(text4096, 4, "ff0f"), "beyond the literals or the block"});
    cases.push_back({"v2 declared size one long", patched(text4096, 4, "0110"), "differs from the declared"});
    cases.push_back({"v2 header size 31", patched(text4096, 24, "1f000000"), "below 32"});
    cases.push_back({"v2 header size one byte past its frequency codes", patched(text4096, 24, "b9000000"),
                     "do not fill their area"});
    cases.push_back({"v2 padding bit set in the L/M/D payload", patched(handmade, 150, "69"), "padding"});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(MalformedStreams, LzfseRefusalTest, ::testing::ValuesIn(refusedCases()));

TEST(LzfseDecoderTest, RefusesEveryProperPrefixOfAStream) {
    for (const char* name :
         {"catalog-small.lzfse", "text-4096.lzfse", "handmade-v2.lzfse", "empty.lzfse", "tiny.lzfse"}) {
        const QByteArray stream = readVector(QString::fromLatin1(name));
        ASSERT_TRUE(decodeLzfse(stream).ok()) << name;
        for (qsizetype length = 0; length < stream.size(); ++length) {
            EXPECT_FALSE(decodeLzfse(QByteArrayView(stream).first(length)).ok())
                << name << " cut at " << length;
        }
    }
}

TEST(LzfseDecoderTest, IgnoresBytesAfterTheEndOfStreamMarker) {
    const auto decoded = decodeLzfse(readVector(QStringLiteral("tiny.lzfse")) + "trailing");
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(*decoded, QByteArray("Hi!\n"));
}

TEST(LzfseDecoderTest, LzvnMatchesReuseTheDistanceAcrossInstructions) {
    // 'a', then 3 bytes at distance 1, then 1000 large matches of 271 bytes at that distance.
    const QByteArray payload = QByteArray::fromHex("e1610001") + repeated("f0ff", 1000) + kLzvnEnd;
    const auto decoded = decodeLzfse(lzvnBlock(4 + 271 * 1000, payload) + kEnd);
    ASSERT_TRUE(decoded.ok()) << decoded.error().message.toStdString();
    EXPECT_EQ(*decoded, QByteArray(4 + 271 * 1000, 'a'));
}

}  // namespace
}  // namespace tavigo
