// The Moodle quiz's own choices; tests/izvoz/moodle.py reads whole files
// with Moodle's Cloze grammar.

#include <gtest/gtest.h>

#include <string>
#include <variant>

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
TEST(Moodle, NamesTheCategoryAfterTheSeed) {
    const std::string xml = izvoz::Moodle({}, "2023/0123");
    EXPECT_NE(xml.find("<category><text>$course$/Aritmetika/2023//0123</text></category>"),
              std::string::npos)
        << xml;
}

}  // namespace
