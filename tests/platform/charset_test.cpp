/*
 * Checks the conversion between single-byte character codes and Unicode, for Windows-1252, code
 * page 437 and the symbol font. Where the system's iconv knows the code page, it serves as an
 * independent reference. Control codes and symbol pictures are compared with written-out lists
 * instead. The last tests cover whole texts as QString, including NUL bytes, characters without a
 * code and line ends.
 */
#include "platform/charset.h"
#include "platform/charset_qt.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace {

// The system's own converter, as the reference: the Unicode character of one byte, or none.
std::optional<char32_t> Iconv(const char* codePage, std::uint8_t code)
{
    // The target comes first, then the source. Naming the byte order in UTF-32LE keeps a byte
    // order mark out of the output, so one character is exactly four bytes.
    iconv_t converter = iconv_open("UTF-32LE", codePage);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    char in[1] = {static_cast<char>(code)};
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    const std::size_t result = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    // An output space of 8 with 4 left over means that exactly one character was written.
    if (result == static_cast<std::size_t>(-1) || outLeft != 4)
        return std::nullopt;
    // Puts the bytes together with the lowest first: AC 20 00 00 becomes 0x20AC. Without the casts
    // to unsigned char, a byte such as 0xAC could be extended with sign bits and spoil the upper
    // ones.
    return static_cast<char32_t>(static_cast<unsigned char>(out[0]) | static_cast<unsigned char>(out[1]) << 8 |
                                 static_cast<unsigned char>(out[2]) << 16 | static_cast<unsigned char>(out[3]) << 24);
}

// Windows-1252 assigns no character to these five bytes, so they are checked apart from the
// converter.
constexpr std::array<std::uint8_t, 5> Unassigned1252 = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

bool IsUnassigned1252(std::uint8_t code)
{
    for (auto unassigned : Unassigned1252)
        if (unassigned == code)
            return true;
    return false;
}

TEST(Charset, Windows1252AgreesWithTheSystemConverter)
{
    // Without the converter each comparison below would fail against an empty result, so the test
    // stops here with the real reason.
    ASSERT_TRUE(Iconv("CP1252", 'A').has_value()) << "the system lacks the CP1252 converter";
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        const auto byte = static_cast<std::uint8_t>(code);
        if (IsUnassigned1252(byte))
            EXPECT_EQ(CodeToUnicode(byte), static_cast<char32_t>(code));  // the C1 control of that number
        else
            EXPECT_EQ(CodeToUnicode(byte), Iconv("CP1252", byte));
    }
}

TEST(Charset, UnicodeToCodeInvertsWindows1252)
{
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        const auto byte = static_cast<std::uint8_t>(code);
        // The way back works only if no two bytes share a character, and that includes the five
        // unassigned ones.
        EXPECT_EQ(UnicodeToCode(CodeToUnicode(byte)), byte);
    }
}

TEST(Charset, CharactersOutsideWindows1252HaveNoCode)
{
    // U+0080 and U+009F have no code because the bytes 0x80 and 0x9F stand for other characters.
    // U+20AD is the neighbour of the euro sign U+20AC.
    for (char32_t character : {U'\u0080', U'\u009F', U'\u0100', U'\u263A', U'\u20AD', U'\U0001F600'}) {
        SCOPED_TRACE(static_cast<unsigned>(character));
        EXPECT_EQ(UnicodeToCode(character), std::nullopt);
    }
}

TEST(Charset, CodePage437UpperHalfAgreesWithTheSystemConverter)
{
    ASSERT_TRUE(Iconv("IBM437", 0xB0).has_value()) << "the system lacks the IBM437 converter";
    // Codes below 32 and 127 are left out, since they show pictures here, which the next test
    // checks.
    for (int code = 32; code < 256; ++code) {
        if (code == 127)
            continue;
        SCOPED_TRACE(code);
        EXPECT_EQ(CodeToUnicode(static_cast<std::uint8_t>(code), TFontCharset::Oem),
                  Iconv("IBM437", static_cast<std::uint8_t>(code)));
    }
}

TEST(Charset, CodePage437ShowsPicturesForControlCodes)
{
    // The length is needed because the text begins with a NUL, which would otherwise end it at
    // once.
    const std::u32string pictures(U"\0☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼", 32);
    ASSERT_EQ(pictures.size(), 32u);
    for (int code = 0; code < 32; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(CodeToUnicode(static_cast<std::uint8_t>(code), TFontCharset::Oem), pictures[code]);
    }
    EXPECT_EQ(CodeToUnicode(127, TFontCharset::Oem), U'⌂');
}

TEST(Charset, SymbolFontGivesTheTransformPictures)
{
    // The last three cases have no picture of their own and fall back to Windows-1252. 0xEE lies
    // just below the first arrow.
    const struct {
        std::uint8_t code;
        char32_t picture;
    } cases[] = {{0xEF, U'⇦'}, {0xF0, U'⇨'}, {0xF1, U'⇧'}, {0xF2, U'⇩'}, {0xF3, U'⬄'}, {0xF4, U'⇳'},
                 {'n', U'■'},  {'o', U'□'},  {'A', U'A'},  {0x80, U'€'}, {0xEE, U'î'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(CodeToUnicode(c.code, TFontCharset::Symbol), c.picture);
    }
}

TEST(Charset, QStringConversions)
{
    EXPECT_EQ(CodesToQString("A\x80\xE9\xFF"), QString::fromUtf8("A€éÿ"));
    EXPECT_EQ(CodesToQString(std::string("a\0b", 3)), QString::fromUtf8("a\0b", 3));
    EXPECT_EQ(CodesToQString("\x01\xDB", TFontCharset::Oem), QString::fromUtf8("☺█"));
    // Characters without a code are dropped. The last one takes two QChar units, and neither may
    // leave a trace.
    EXPECT_EQ(QStringToCodes(QString::fromUtf8("A€é☺ÿ😀")), "A\x80\xE9\xFF");
    EXPECT_TRUE(IsCodePageText(QString::fromUtf8("Œuvre – “x”")));
    EXPECT_FALSE(IsCodePageText(QString::fromUtf8("a☺")));
}

TEST(Charset, CodesToLinesStartsALineAtEachCr)
{
    // A CR, a CR LF pair and a lone LF each give one line break, while two CRs in a row give two.
    EXPECT_EQ(CodesToLines("a\rb\r\nc\nd"), QStringLiteral("a\nb\nc\nd"));
    EXPECT_EQ(CodesToLines("\r\r"), QStringLiteral("\n\n"));
}

} // namespace
