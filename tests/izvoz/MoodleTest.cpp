// The Moodle quiz's own choices; tests/izvoz/moodle.py reads whole files
// with Moodle's Cloze grammar.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "izvoz/Moodle.h"
#include "proracun/Izracunaj.h"

namespace {

using proracun::Operacija;
using proracun::Zapis;

izvoz::PitanjeMoodla Pitanje(Zapis zapis, Operacija operacija, std::int32_t a, std::int32_t b) {
    const proracun::Zadatak zadatak{zapis, 4, operacija, a, b};
    return {"Zadatak 1 (x)", zadatak, std::get<proracun::Izvestaj>(proracun::Izracunaj(zadatak))};
}

// The question's text is HTML inside XML: "<" is "&lt;" twice over.
std::string Html(const std::string& xml) {
    std::string html;
    for (std::size_t i = 0; i < xml.size(); ++i) {
        if (xml.compare(i, 5, "&amp;") == 0) {
            html += '&';
            i += 4;
        } else if (xml.compare(i, 4, "&lt;") == 0) {
            html += '<';
            i += 3;
        } else if (xml.compare(i, 4, "&gt;") == 0) {
            html += '>';
            i += 3;
        } else {
            html += xml[i];
        }
    }
    return html;
}

// Whatever a translation puts into a feedback, Moodle reads it as text:
// its reserved characters escaped with a backslash, then the HTML's.
TEST(Moodle, EscapesWhatClozeReservesInAFeedback) {
    const auto prevedi = [](const char* izvor) -> std::string {
        return std::string(izvor) == izvoz::PogresanRegistar ? R"(%1 } # ~ / " \ < &)" : izvor;
    };
    const std::string html =
        Html(izvoz::Moodle({Pitanje(Zapis::ZnakIAp, Operacija::Mnozenje, 5, -3)}, "s", prevedi));
    EXPECT_NE(html.find(R"(~*#A \} \# \~ \/ \" \\ &lt; &amp;})"), std::string::npos) << html;
}

// A cell the table shows as "*" is no blank: "*" in an answer would take
// any text.
TEST(Moodle, ShowsAStarCellAsText) {
    const std::string html =
        Html(izvoz::Moodle({Pitanje(Zapis::ZnakIAp, Operacija::Deljenje, 7, 2)}, "s"));
    EXPECT_NE(html.find("<tr><th scope=\"row\">4</th><td><code>*</code></td><td><code>"
                        "{1:SHORTANSWER:=001~"),
              std::string::npos)
        << html;
    EXPECT_EQ(html.find(":=*"), std::string::npos);
}

// Moodle reads "/" in a category's path as a level; a seed's own slash is
// doubled.
// A character XML 1.0 cannot hold, even escaped (a control character,
// U+FFFE, U+FFFF, bytes that are no UTF-8), is shown as its visible \xNN.
TEST(Moodle, NamesTheCategoryAfterTheSeed) {
    const std::vector<std::pair<std::string, std::string>> slucajevi{
        {"2023/0123", "2023//0123"},
        {"a\x01"
         "b\x0c\x1b[2J\tc",
         "a\\x01b\\x0c\\x1b[2J\\x09c"},
        {"\xef\xbf\xbe\xef\xbf\xbf", "\\xef\\xbf\\xbe\\xef\\xbf\\xbf"},
        {"\xff\xfe", "\\xff\\xfe"},
        {"Ćirilica Ж \xf0\x9f\x99\x82", "Ćirilica Ж \xf0\x9f\x99\x82"},
        {"a<b&c", "a&lt;b&amp;c"},
    };
    for (const auto& [seme, kategorija] : slucajevi) {
        const std::string xml = izvoz::Moodle({}, seme);
        EXPECT_NE(
            xml.find("<category><text>$course$/Aritmetika/" + kategorija + "</text></category>"),
            std::string::npos)
            << xml;
    }
}

}  // namespace
