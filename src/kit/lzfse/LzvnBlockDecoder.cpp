#include "kit/lzfse/LzvnBlockDecoder.h"

#include <QtEndian>
#include <array>
#include <optional>

namespace tavigo {

namespace {

constexpr qsizetype kHeaderSize = 12;
constexpr qsizetype kEndInstructionSize = 8;
// The most output one payload byte can stand for: a two-byte large match produces 271 bytes.
constexpr quint64 kMaxOutputPerPayloadByte = 136;

enum class OpcodeKind : quint8 {
    SmallDistance,
    MediumDistance,
    LargeDistance,
    PreviousDistance,
    SmallMatch,
    LargeMatch,
    SmallLiteral,
    LargeLiteral,
    NoOp,
    EndOfStream,
    Invalid,
};

constexpr OpcodeKind classify(unsigned opcode) {
    if (opcode == 0x06) {
        return OpcodeKind::EndOfStream;
    }
    if (opcode == 0x0E || opcode == 0x16) {
        return OpcodeKind::NoOp;
    }
    const unsigned high = opcode >> 4;
    if (high == 0x7 || high == 0xD || (opcode < 0x40 && (opcode & 7) == 6)) {
        return OpcodeKind::Invalid;
    }
    if (high == 0xA || high == 0xB) {
        return OpcodeKind::MediumDistance;
    }
    if (high == 0xE) {
        return opcode == 0xE0 ? OpcodeKind::LargeLiteral : OpcodeKind::SmallLiteral;
    }
    if (high == 0xF) {
        return opcode == 0xF0 ? OpcodeKind::LargeMatch : OpcodeKind::SmallMatch;
    }
    switch (opcode & 7) {
        case 7:
            return OpcodeKind::LargeDistance;
        case 6:
            return OpcodeKind::PreviousDistance;
        default:
            return OpcodeKind::SmallDistance;
    }
}

constexpr std::array<OpcodeKind, 256> kOpcodeKinds = [] {
    std::array<OpcodeKind, 256> kinds{};
    for (unsigned opcode = 0; opcode < kinds.size(); ++opcode) {
        kinds[opcode] = classify(opcode);
    }
    return kinds;
}();

// One instruction's fixed bytes, decoded. `distance` is 0 when the instruction reuses the previous
// distance.
struct Instruction {
    qsizetype size = 1;
    qsizetype literalCount = 0;
    qsizetype matchLength = 0;
    qsizetype distance = 0;
    bool carriesDistance = false;
};

// Decodes the fixed bytes of a data instruction; nullopt if they run past `available` bytes.
std::optional<Instruction> readInstruction(OpcodeKind kind, const uchar* bytes, qsizetype available) {
    const unsigned opcode = bytes[0];
    const qsizetype literalCount = opcode >> 6;
    const qsizetype shortMatch = ((opcode >> 3) & 7) + 3;
    const auto need = [available](qsizetype size) { return size <= available; };
    switch (kind) {
        case OpcodeKind::SmallDistance:
            if (!need(2)) {
                return std::nullopt;
            }
            return Instruction{2, literalCount, shortMatch, qsizetype((opcode & 7) << 8 | bytes[1]), true};
        case OpcodeKind::MediumDistance: {
            if (!need(3)) {
                return std::nullopt;
            }
            const quint16 word = qFromLittleEndian<quint16>(bytes + 1);
            const qsizetype matchLength = qsizetype(((opcode & 7) << 2) | (word & 3)) + 3;
            return Instruction{3, (opcode >> 3) & 3, matchLength, qsizetype(word >> 2), true};
        }
        case OpcodeKind::LargeDistance:
            if (!need(3)) {
                return std::nullopt;
            }
            return Instruction{3, literalCount, shortMatch, qFromLittleEndian<quint16>(bytes + 1), true};
        case OpcodeKind::PreviousDistance:
            return Instruction{1, literalCount, shortMatch};
        case OpcodeKind::SmallMatch:
            return Instruction{1, 0, opcode & 15};
        case OpcodeKind::LargeMatch:
            if (!need(2)) {
                return std::nullopt;
            }
            return Instruction{2, 0, qsizetype(bytes[1]) + 16};
        case OpcodeKind::SmallLiteral:
            return Instruction{1, opcode & 15};
        case OpcodeKind::LargeLiteral:
            if (!need(2)) {
                return std::nullopt;
            }
            return Instruction{2, qsizetype(bytes[1]) + 16};
        default:
            return std::nullopt;
    }
}

LzfseError lzvnError(const char* what) {
    return LzfseError{QStringLiteral("LZVN block: %1").arg(QLatin1String(what))};
}

// Runs the payload's instructions up to the end-of-stream instruction, which must be its last bytes.
std::optional<LzfseError> runInstructions(QByteArrayView payload, LzOutputBuffer& output) {
    const auto* bytes = reinterpret_cast<const uchar*>(payload.data());
    const qsizetype size = payload.size();
    qsizetype at = 0;
    qsizetype previousDistance = 0;
    while (at < size) {
        const OpcodeKind kind = kOpcodeKinds[bytes[at]];
        if (kind == OpcodeKind::EndOfStream) {
            return size - at == kEndInstructionSize
                       ? std::nullopt
                       : std::optional(lzvnError("end-of-stream instruction is not last"));
        }
        if (kind == OpcodeKind::NoOp) {
            ++at;
            continue;
        }
        if (kind == OpcodeKind::Invalid) {
            return lzvnError("invalid opcode");
        }
        const auto instruction = readInstruction(kind, bytes + at, size - at);
        if (!instruction || instruction->literalCount > size - at - instruction->size) {
            return lzvnError("instruction runs past the payload");
        }
        at += instruction->size;
        if (!output.appendBytes(payload.data() + at, instruction->literalCount)) {
            return lzvnError("literals beyond the declared size");
        }
        at += instruction->literalCount;
        if (instruction->carriesDistance) {
            if (instruction->distance == 0) {
                return lzvnError("distance 0");
            }
            previousDistance = instruction->distance;
        }
        if (instruction->matchLength > 0 && !output.copyMatch(previousDistance, instruction->matchLength)) {
            return lzvnError("match distance or length out of bounds");
        }
    }
    return lzvnError("no end-of-stream instruction");
}

}  // namespace

Result<qsizetype, LzfseError> decodeLzvnBlock(QByteArrayView block, LzOutputBuffer& output) {
    if (block.size() < kHeaderSize) {
        return fail(lzvnError("header is truncated"));
    }
    const auto rawByteCount = qFromLittleEndian<quint32>(block.data() + 4);
    const auto payloadSize = qFromLittleEndian<quint32>(block.data() + 8);
    if (payloadSize > block.size() - kHeaderSize) {
        return fail(lzvnError("payload is truncated"));
    }
    if (rawByteCount == 0 || rawByteCount > payloadSize * kMaxOutputPerPayloadByte) {
        return fail(lzvnError("declared size impossible for the payload"));
    }
    if (!output.beginBlock(rawByteCount)) {
        return fail(lzvnError("output would exceed the size limit"));
    }
    if (auto fault = runInstructions(block.sliced(kHeaderSize, payloadSize), output)) {
        return fail(*fault);
    }
    if (!output.blockComplete()) {
        return fail(lzvnError("output size differs from the declared size"));
    }
    return kHeaderSize + qsizetype{payloadSize};
}

}  // namespace tavigo
