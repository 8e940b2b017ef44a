#include "common/integer_text.h"

#include "model/number_text.h"
#include "platform/spin_edit.h"

#include "platform/form_fixture.h"

#include <QAbstractSpinBox>

#include <climits>
#include <optional>
#include <string>

namespace {

// One table for every reader of integers: the grammar itself, StrToInt and the spin edit.
const struct IntegerCase {
    const char* text;
    std::optional<std::int32_t> value; // none: no number
} IntegerCases[] = {
    {"0", 0},
    {"106", 106},
    {"-7", -7},
    {"+300", 300},
    {"   42", 42},
    {"007", 7},
    {"2147483647", INT32_MAX},
    {"-2147483648", INT32_MIN},
    {"00000000002147483647", INT32_MAX},
    {"$1F", 31},
    {"x1f", 31},
    {"0X10", 16},
    {"-$10", -16},
    {"$FFFFFFFF", -1},
    {"-$FFFFFFFF", 1},
    {"$80000000", INT32_MIN},
    {"$7FFFFFFF", INT32_MAX},
    {"$000000000001", 1},
    {"$123456789", std::nullopt},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999", std::nullopt},
    {"", std::nullopt},
    {" ", std::nullopt},
    {"-", std::nullopt},
    {"$", std::nullopt},
    {"0x", std::nullopt},
    {"12 ", std::nullopt},
    {"1 2", std::nullopt},
    {"12a", std::nullopt},
    {"$1G", std::nullopt},
    {"1.5", std::nullopt},
    {"--1", std::nullopt},
    {"- 1", std::nullopt},
    {"$-1", std::nullopt},
};

TEST(ParseInteger, ReadsTheTableOfTexts)
{
    for (const auto& c : IntegerCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseInteger(c.text), c.value);
    }
}

TEST(ParseInteger, StrToIntReadsTheSameOrReportsTheText)
{
    for (const auto& c : IntegerCases) {
        SCOPED_TRACE(c.text);
        if (c.value) {
            EXPECT_EQ(StrToInt(c.text), *c.value);
            continue;
        }
        EXPECT_THROW(StrToInt(c.text), EConvertError);
    }
}

// The spin edit over the whole 32-bit range, so the value it reads is the number itself; a text that is
// no number reads as MinValue.
class SpinEditIntegerTest : public FormTest {
protected:
    SpinEditIntegerTest()
    {
        spin = new TSpinEdit(form.get());
        spin->SetBounds(10, 10, 120, 22);
        spin->SetMinValue(INT32_MIN + 1);
        spin->SetMaxValue(INT32_MAX);
    }

    TSpinEdit* spin = nullptr;
};

TEST_F(SpinEditIntegerTest, TypedTextReadsAsTheTableSays)
{
    ShowForm();
    auto* box = static_cast<QAbstractSpinBox*>(spin->Widget());
    for (const auto& c : IntegerCases) {
        SCOPED_TRACE(c.text);
        spin->SetFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, QString::fromLatin1(c.text));
        ASSERT_EQ(box->text(), QString::fromLatin1(c.text));
        // INT32_MIN lies below MinValue and reads as MinValue, as no number does.
        const std::int32_t expected = c.value && *c.value != INT32_MIN ? *c.value : INT32_MIN + 1;
        EXPECT_EQ(spin->Value(), expected);
    }
}

} // namespace
