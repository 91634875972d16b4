#include "sfnt_integrity.h"

#include <QtEndian>

namespace {

constexpr quint32 tag(const char (&name)[5])
{
    return quint32(quint8(name[0])) << 24 | quint32(quint8(name[1])) << 16
        | quint32(quint8(name[2])) << 8 | quint32(quint8(name[3]));
}

constexpr quint32 trueTypeVersion = 0x00010000;
constexpr qsizetype headerSize = 12;
constexpr qsizetype tableRecordSize = 16;
constexpr int maximumTables = 256;

// The "head" table: where its fields lie and what they must hold.
constexpr qsizetype headMinimumSize = 54;
constexpr qsizetype headAdjustmentOffset = 8;
constexpr qsizetype headMagicOffset = 12;
constexpr qsizetype headUnitsPerEmOffset = 18;
constexpr quint32 headMagic = 0x5F0F3CF5;
constexpr quint32 fileChecksumTarget = 0xB1B0AFBA;
constexpr int minimumUnitsPerEm = 16;
constexpr int maximumUnitsPerEm = 16384;

quint32 readU32(const char *p) { return qFromBigEndian<quint32>(p); }
quint16 readU16(const char *p) { return qFromBigEndian<quint16>(p); }

// The format's checksum: the sum of the data read as big-endian 32-bit numbers, the last one
// padded with zero bytes.
quint32 checksum(const char *data, qsizetype size)
{
    quint32 sum = 0;
    const qsizetype whole = size / 4 * 4;
    for (qsizetype i = 0; i < whole; i += 4)
        sum += readU32(data + i);
    if (whole < size) {
        char last[4] = {0, 0, 0, 0};
        for (qsizetype i = whole; i < size; ++i)
            last[i - whole] = data[i];
        sum += readU32(last);
    }
    return sum;
}

} // namespace

SfntProblem checkSfntIntegrity(const QByteArray &font)
{
    const char *data = font.constData();
    const qsizetype size = font.size();
    if (size < headerSize)
        return SfntProblem::NotSfnt;
    const quint32 version = readU32(data);
    if (version != trueTypeVersion && version != tag("OTTO") && version != tag("true"))
        return SfntProblem::NotSfnt;
    const int count = readU16(data + 4);
    if (count == 0 || count > maximumTables || size < headerSize + count * tableRecordSize)
        return SfntProblem::NotSfnt;

    const char *head = nullptr;
    for (int i = 0; i < count; ++i) {
        const char *record = data + headerSize + i * tableRecordSize;
        const quint32 tableTag = readU32(record);
        const quint32 recorded = readU32(record + 4);
        const quint64 offset = readU32(record + 8);
        const quint64 length = readU32(record + 12);
        if (offset + length > quint64(size))
            return SfntProblem::TableOutsideFile;
        const char *table = data + offset;
        quint32 sum = checksum(table, qsizetype(length));
        if (tableTag == tag("head")) {
            if (length < headMinimumSize)
                return SfntProblem::NoHeadTable;
            // The adjustment is left out of the table's own checksum.
            sum -= readU32(table + headAdjustmentOffset);
            head = table;
        }
        if (sum != recorded)
            return SfntProblem::TableChecksum;
    }
    if (!head)
        return SfntProblem::NoHeadTable;
    const int unitsPerEm = readU16(head + headUnitsPerEmOffset);
    if (readU32(head + headMagicOffset) != headMagic || unitsPerEm < minimumUnitsPerEm
        || unitsPerEm > maximumUnitsPerEm) {
        return SfntProblem::ImplausibleHead;
    }
    // With the adjustment in place, the whole file sums to a fixed value.
    if (checksum(data, size) != fileChecksumTarget)
        return SfntProblem::FileChecksum;
    return SfntProblem::None;
}
