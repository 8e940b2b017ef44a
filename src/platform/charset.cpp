/*
 * Converts between the program's 8-bit texts and Unicode, using fixed tables for the ranges where
 * a code is not simply equal to its character. The string functions loop over CodeToUnicode and
 * UnicodeToCode, so a change to a table reaches whole texts too. Reading knows three character
 * sets, but writing back knows only Windows-1252, so text read as Oem or Symbol does not in
 * general return to the codes it came from. Nothing is kept between calls.
 */
#include "platform/charset.h"

#include "platform/charset_qt.h"

#include <QList>

#include <array>

namespace {

// Windows-1252 at 0x80-0x9F; the five codes the code page leaves unassigned give the C1 control of that number.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Code page 437: the pictures of the control codes 1-31 (code 0 stays U+0000)...
constexpr std::array<char16_t, 32> Cp437Low = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};
constexpr char16_t Cp437Delete = 0x2302;  // code 127 is a house
// ...and its upper half.
constexpr std::array<char16_t, 128> Cp437High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// The symbol font's pictures that the program shows; its other codes draw as the system code page.
struct SymbolPicture {
    std::uint8_t code;
    char32_t character;
};
// CodeToUnicode searches this from the front, so the first entry for a code wins.
constexpr std::array<SymbolPicture, 8> SymbolPictures = {{
    {0xEF, 0x21E6},  // hollow arrow left
    {0xF0, 0x21E8},  // right
    {0xF1, 0x21E7},  // up
    {0xF2, 0x21E9},  // down
    {0xF3, 0x2B04},  // left and right
    {0xF4, 0x21F3},  // up and down
    {'n', 0x25A0},   // filled square
    {'o', 0x25A1},   // hollow square
}};

char32_t Cp1252ToUnicode(std::uint8_t code)
{
    // Only 0x80-0x9F departs from Unicode's own numbering: 0x80 reads entry 0, U+20AC, while 0xE9
    // passes through and is already U+00E9.
    if (code >= 0x80 && code < 0xA0)
        return Cp1252High[code - 0x80];
    return code;
}

} // namespace

char32_t CodeToUnicode(std::uint8_t code, TFontCharset charset)
{
    switch (charset) {
    case TFontCharset::Oem:
        if (code < 32)
            return Cp437Low[code];
        if (code == 127)
            return Cp437Delete;
        // Code 0xE1 (225) reads entry 97, U+00DF.
        if (code >= 128)
            return Cp437High[code - 128];
        return code;
    case TFontCharset::Symbol:
        for (const auto& picture : SymbolPictures)
            if (picture.code == code)
                return picture.character;
        return Cp1252ToUnicode(code);
    case TFontCharset::Default:
        break;
    }
    return Cp1252ToUnicode(code);
}

std::optional<std::uint8_t> UnicodeToCode(char32_t character)
{
    // 0x80-0x9F is left out because the table decides there: U+0080 is not in it and gives none,
    // while U+0081 is found at index 1 and gives 0x81.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return static_cast<std::uint8_t>(character);
    }
    // Reads the table backwards: U+2019 is at index 18 and so gives 0x92.
    for (std::size_t i = 0; i < Cp1252High.size(); ++i)
        if (Cp1252High[i] == character)
            return static_cast<std::uint8_t>(0x80 + i);
    return std::nullopt;
}

QString CodesToQString(const std::string& codes, TFontCharset charset)
{
    QString text;
    text.reserve(static_cast<qsizetype>(codes.size()));
    for (char byte : codes) {
        const char32_t character = CodeToUnicode(static_cast<std::uint8_t>(byte), charset);
        // The explicit length of 1 keeps a zero code as U+0000 instead of ending the text. The
        // tables hold no character above U+FFFF, so each code adds one QChar and the reserved size
        // is enough.
        text.append(QString::fromUcs4(&character, 1));
    }
    return text;
}

QString CodesToLines(const std::string& codes)
{
    QString text = CodesToQString(codes);
    // CR LF has to go first: if single CRs were replaced before it, one CR LF would become two
    // line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

std::string QStringToCodes(const QString& text)
{
    std::string codes;
    codes.reserve(static_cast<std::size_t>(text.size()));
    for (char32_t character : text.toUcs4())
        if (const auto code = UnicodeToCode(character))
            codes.push_back(static_cast<char>(*code));
    return codes;
}

// Stops at the first character without a code; an empty string gives true. When this is true,
// QStringToCodes drops nothing from the same text.
bool IsCodePageText(const QString& text)
{
    for (char32_t character : text.toUcs4())
        if (!UnicodeToCode(character))
            return false;
    return true;
}
