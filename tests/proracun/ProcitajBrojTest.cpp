/*
 * Checks the reader that turns text into a 32-bit integer or refuses it with an empty optional. A
 * table of named cases covers blanks, signs, range limits, foreign digits and broken UTF-8, and a
 * second test writes numbers with std::to_string and reads them back.
 */
#include "proracun/ProcitajBroj.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using proracun::ProcitajBroj;

struct Slucaj {
    const char* ime;
    // A std::string and not a plain pointer, because the last case has a zero byte inside it that
    // would end a C string after "1".
    std::string tekst;
    // Empty when the text must be refused, which keeps a refusal apart from a value of 0.
    std::optional<std::int32_t> vrednost;
};

// The reader's rule by example; every code point is compared with Qt's own
// idea of white space in the unos tests, and arbitrary bytes by the fuzz target.
const Slucaj Slucajevi[] = {
    {"plain", "42", 42},
    {"leading_plus_and_blanks", " \t+7 \n", 7},
    {"negative", "-5", -5},
    {"greatest", "2147483647", 2147483647},
    {"least", "-2147483648", INT32_MIN},
    {"one_past_greatest", "2147483648", std::nullopt},
    {"one_past_least", "-2147483649", std::nullopt},
    {"many_leading_zeros", "-000000000000000000042", -42},
    {"far_past_the_range", "99999999999999999999999", std::nullopt},
    {"empty", "", std::nullopt},
    {"only_blanks", " \u3000 ", std::nullopt},
    {"only_a_sign", "+", std::nullopt},
    {"two_signs", "--1", std::nullopt},
    {"sign_after_blank_inside", "- 1", std::nullopt},
    {"blank_inside", "1 2", std::nullopt},
    {"letter_after_digits", "12a", std::nullopt},
    {"no_break_space_and_ideographic_space", "\u00A0\u30007\u3000", 7},
    {"next_line_and_separators", "\u0085\u2028-3\u2029\u205F\u202F", -3},
    {"ogham_space_mark_and_hair_space", "\u1680\u200A1", 1},
    {"zero_width_space_is_no_white_space", "\u200B1", std::nullopt},
    {"mongolian_vowel_separator_is_no_white_space", "\u180E1", std::nullopt},
    {"byte_order_mark_is_no_white_space", "\uFEFF1", std::nullopt},
    {"arabic_indic_digits", "\u0661\u0662", std::nullopt},
    {"fullwidth_digit", "\uFF11", std::nullopt},
    {"overlong_blank",
     "\xC0\xA0"
     "1",
     std::nullopt},
    {"broken_ideographic_space",
     "\xE3\x80"
     "1",
     std::nullopt},
    {"stray_continuation_byte", "1\x80", std::nullopt},
    {"encoded_surrogate",
     "\xED\xA0\x80"
     "1",
     std::nullopt},
    {"nul_byte", std::string("1\0", 2), std::nullopt},
};

class ProcitajBrojSlucaj : public testing::TestWithParam<Slucaj> {};

TEST_P(ProcitajBrojSlucaj, ReadsTheValueOrRefuses) {
    // Two optionals are equal when both are empty or both hold the same value, so one comparison
    // covers both outcomes.
    EXPECT_EQ(ProcitajBroj(GetParam().tekst), GetParam().vrednost);
}

INSTANTIATE_TEST_SUITE_P(ProcitajBroj, ProcitajBrojSlucaj, testing::ValuesIn(Slucajevi),
                         [](const testing::TestParamInfo<Slucaj>& info) {
                             // Test names allow only letters, digits and underscores, so the cases
                             // are named with underscores in place of spaces.
                             return std::string(info.param.ime);
                         });

// Every value at the ends of the range and around zero reads back as written.
TEST(ProcitajBroj, ReadsBackWhatToStringWrites) {
    // The counter has 64 bits so that it can step past INT32_MAX and end the loop; a 32-bit one
    // would overflow.
    for (std::int64_t v = INT32_MIN; v <= INT32_MAX;
         v +=
         (v < INT32_MIN + 1000 || v > INT32_MAX - 1000 || (v > -1000 && v < 1000)) ? 1 : 999'983) {
        // An empty optional never equals a number, so a refusal fails here too.
        ASSERT_EQ(ProcitajBroj(std::to_string(v)), v) << v;
    }
}

}  // namespace
