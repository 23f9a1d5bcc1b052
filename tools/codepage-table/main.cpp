// Prints the plan file's code page as this build reads and writes it: each single byte and each pair
// of a lead byte with any second byte, read; each character of the Basic Multilingual Plane (and a
// few beyond it), written. "-" marks what the file refuses. The table of one system is compared with
// another's to show that a plan reads and writes the same bytes on both.
#include "planfile/codepage.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdio>
#include <optional>

namespace {

void printRead(const QByteArray& bytes)
{
    std::printf("%s ->", bytes.toHex().toUpper().constData());
    if (const std::optional<QString> text = decodeCodePage(bytes)) {
        for (const char32_t c : text->toUcs4())
            std::printf(" U+%04X", static_cast<unsigned>(c));
        std::printf("\n");
    } else {
        std::printf(" -\n");
    }
}

void printWritten(char32_t c)
{
    std::printf("U+%04X ->", static_cast<unsigned>(c));
    // Built by hand: QString::fromUcs4 would take U+FEFF for a byte order mark and drop it.
    const QChar units[] = {QChar(QChar::highSurrogate(c)), QChar(QChar::lowSurrogate(c))};
    const QString text = QChar::requiresSurrogates(c) ? QString(units, 2) : QString(QChar(char16_t(c)));
    if (const std::optional<QByteArray> bytes = encodeCodePage(text))
        std::printf(" %s\n", bytes->toHex().toUpper().constData());
    else
        std::printf(" -\n");
}

bool isLeadByte(int b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

} // namespace

int main()
{
    for (int b = 0; b < 0x100; ++b) {
        printRead(QByteArray(1, static_cast<char>(b)));
        if (!isLeadByte(b))
            continue;
        for (int trail = 0; trail < 0x100; ++trail) {
            QByteArray pair(1, static_cast<char>(b));
            pair += static_cast<char>(trail);
            printRead(pair);
        }
    }
    for (char32_t c = 0; c < 0x10000; ++c)
        if (c < 0xD800 || c > 0xDFFF)
            printWritten(c);
    // Beyond the plane: characters in no code page table, 𠮟 among them.
    for (const char32_t c : {U'\U00020B9F', U'\U0001F600', U'\U0010FFFD'})
        printWritten(c);
    // A lone surrogate is no character at all.
    const QString lone(QChar(0xD800));
    std::printf("U+D800 alone -> %s\n", encodeCodePage(lone) ? "written" : "-");
    return 0;
}
