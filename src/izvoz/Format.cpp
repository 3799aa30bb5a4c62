/*
 * Maps each export format to its command-line name and file extension, and passes a report to the
 * writer of the chosen format. The three lookups scan one shared table, while the writing
 * functions branch on the enum itself. The overload that takes a task differs only for the Moodle
 * quiz and hands every other format to the plain one.
 */
#include "izvoz/Format.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "izvoz/Csv.h"
#include "izvoz/Html.h"
#include "izvoz/Latex.h"
#include "izvoz/Markdown.h"
#include "izvoz/Moodle.h"
#include "izvoz/Tekst.h"
#include "izvoz/Tsv.h"
#include "izvoz/Xlsx.h"
#include "zadaci/Naslov.h"

namespace izvoz {

namespace {

struct Opis {
    Format format;
    std::string_view ime;
    std::string_view nastavak;
};

// The lookups take the first match, so names and extensions must stay unique; an extension with a
// capital letter here would never be found by FormatPoNastavku.
constexpr std::array<Opis, 8> Formati{{
    {Format::Tekst, "tekst", "txt"},
    {Format::Tsv, "tsv", "tsv"},
    {Format::Csv, "csv", "csv"},
    {Format::Markdown, "md", "md"},
    {Format::Html, "html", "html"},
    {Format::Latex, "tex", "tex"},
    {Format::Xlsx, "xlsx", "xlsx"},
    {Format::Moodle, "moodle", "xml"},
}};

}  // namespace

std::optional<Format> FormatPoImenu(std::string_view ime) {
    for (const Opis& opis : Formati) {
        if (opis.ime == ime) {
            return opis.format;
        }
    }
    return std::nullopt;
}

std::optional<Format> FormatPoNastavku(std::string_view nastavak) {
    std::string malim(nastavak);
    // std::tolower is undefined for negative values other than EOF, so each byte goes in as
    // unsigned char; "XLSX" becomes "xlsx" and matches.
    std::transform(malim.begin(), malim.end(), malim.begin(),
                   [](unsigned char znak) { return static_cast<char>(std::tolower(znak)); });
    for (const Opis& opis : Formati) {
        if (opis.nastavak == malim) {
            return opis.format;
        }
    }
    return std::nullopt;
}

std::string_view Nastavak(Format format) {
    for (const Opis& opis : Formati) {
        if (opis.format == format) {
            return opis.nastavak;
        }
    }
    return {};
}

std::string Zapisi(Format format, const proracun::Izvestaj& izvestaj) {
    switch (format) {
        case Format::Tekst:
            return Tekst(izvestaj);
        case Format::Tsv:
            return Tsv(izvestaj);
        case Format::Csv:
            return Csv(izvestaj);
        case Format::Markdown:
            return Markdown(izvestaj);
        case Format::Html:
            return HtmlDokument(izvestaj);
        case Format::Latex:
            return Latex(izvestaj);
        case Format::Xlsx:
            return Xlsx(izvestaj, PrivremeniFolder());
        case Format::Moodle:
            return Moodle({}, {});
    }
    // Reached only by a value that is no enumerator, since every named format returns above.
    return {};
}

std::string Zapisi(Format format, const proracun::Zadatak& zadatak,
                   const proracun::Izvestaj& izvestaj, const vezba::Prevodilac& prevedi,
                   VrstaKviza kviz) {
    if (format != Format::Moodle) {
        return Zapisi(format, izvestaj);
    }
    // One label serves twice: as %2 of the question's title, after the fixed number 1, and as the
    // second argument of Moodle.
    const std::string oznaka = zadaci::Naslov::Oznaka(zadatak);
    return Moodle({{vezba::Popuni(prevedi(NaslovPitanja), {"1", oznaka}), zadatak, izvestaj}},
                  oznaka, prevedi, kviz);
}

}  // namespace izvoz
