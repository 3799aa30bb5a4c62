#include "izvoz/Html.h"

#include <cstddef>
#include <string_view>

#include "izvoz/Delovi.h"

namespace izvoz {

namespace {

void DodajIzbegnuto(std::string& izlaz, std::string_view tekst) {
    for (const char znak : tekst) {
        switch (znak) {
            case '&':
                izlaz += "&amp;";
                break;
            case '<':
                izlaz += "&lt;";
                break;
            case '>':
                izlaz += "&gt;";
                break;
            case '"':
                izlaz += "&quot;";
                break;
            default:
                izlaz += znak;
        }
    }
}

// "@" is the text format in both suites' number-format codes.
constexpr std::string_view CelijaRegistra =
    "<td style=\"font-family:monospace;white-space:nowrap;mso-number-format:'\\@'\" "
    "sdnum=\"1033;0;@\">";

}  // namespace

std::string HtmlTabela(const proracun::Izvestaj& izvestaj) {
    std::string izlaz = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<thead><tr>";
    for (const std::string& naslov : izvestaj.zaglavlja) {
        izlaz += "<th>";
        DodajIzbegnuto(izlaz, naslov);
        izlaz += "</th>";
    }
    izlaz += "</tr></thead>\n";
    for (std::size_t r = 0; r < izvestaj.redovi.size(); ++r) {
        const auto& red = izvestaj.redovi[r];
        const auto& oznake = izvestaj.oznake[r];
        izlaz += "<tr>";
        for (std::size_t i = 0; i < red.size(); ++i) {
            if (!izvestaj.JeRegistar(i)) {
                izlaz += "<td>";
                DodajIzbegnuto(izlaz, red[i]);
                izlaz += "</td>";
                continue;
            }
            izlaz += CelijaRegistra;
            ZaDelove(red[i], i < oznake.size() ? oznake[i] : std::string(),
                     [&izlaz](std::string_view deo, bool oznaceno) {
                         izlaz += oznaceno ? "<b>" : "";
                         DodajIzbegnuto(izlaz, deo);
                         izlaz += oznaceno ? "</b>" : "";
                     });
            izlaz += "</td>";
        }
        izlaz += "</tr>\n";
    }
    izlaz += "</table>\n";
    return izlaz;
}

std::string HtmlIzbegnuto(std::string_view tekst) {
    std::string izlaz;
    DodajIzbegnuto(izlaz, tekst);
    return izlaz;
}

std::string HtmlPanel(const proracun::Izvestaj& izvestaj) {
    std::string izlaz = "<pre>";
    for (std::size_t i = 0; i < izvestaj.panel.size(); ++i) {
        if (i > 0) {
            izlaz += '\n';
        }
        DodajIzbegnuto(izlaz, izvestaj.panel[i]);
    }
    izlaz += "</pre>\n";
    return izlaz;
}

std::string HtmlDokument(const proracun::Izvestaj& opis, std::string_view telo) {
    std::string izlaz = "<!DOCTYPE html>\n<html lang=\"";
    DodajIzbegnuto(izlaz, opis.jezik);
    izlaz += "\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
    DodajIzbegnuto(izlaz, opis.naslov);
    izlaz += "</title>\n</head>\n<body>\n";
    izlaz += telo;
    izlaz += "</body>\n</html>\n";
    return izlaz;
}

std::string HtmlDokument(const proracun::Izvestaj& izvestaj) {
    return HtmlDokument(izvestaj, HtmlPanel(izvestaj) + HtmlTabela(izvestaj));
}

}  // namespace izvoz
