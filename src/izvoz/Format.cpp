#include "izvoz/Format.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "izvoz/Csv.h"
#include "izvoz/Html.h"
#include "izvoz/Latex.h"
#include "izvoz/Markdown.h"
#include "izvoz/Tekst.h"
#include "izvoz/Tsv.h"
#include "izvoz/Xlsx.h"

namespace izvoz {

namespace {

struct Opis {
    Format format;
    std::string_view ime;
    std::string_view nastavak;
};

constexpr std::array<Opis, 7> Formati{{
    {Format::Tekst, "tekst", "txt"},
    {Format::Tsv, "tsv", "tsv"},
    {Format::Csv, "csv", "csv"},
    {Format::Markdown, "md", "md"},
    {Format::Html, "html", "html"},
    {Format::Latex, "tex", "tex"},
    {Format::Xlsx, "xlsx", "xlsx"},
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
    std::transform(malim.begin(), malim.end(), malim.begin(),
                   [](unsigned char znak) { return static_cast<char>(std::tolower(znak)); });
    for (const Opis& opis : Formati) {
        if (opis.nastavak == malim) {
            return opis.format;
        }
    }
    return std::nullopt;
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
    }
    return {};
}

}  // namespace izvoz
