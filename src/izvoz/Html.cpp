#include "izvoz/Html.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "izvoz/Delovi.h"
#include "proracun/Panel.h"

namespace izvoz {

namespace {

void DodajIzbegnuto(std::string& izlaz, std::string_view tekst) {
    DodajEntitete(izlaz, tekst, true);
}

// "@" is the text format in both suites' number-format codes.
constexpr std::string_view CelijaRegistra =
    "<td style=\"font-family:monospace;white-space:nowrap;mso-number-format:'\\@'\" "
    "sdnum=\"1033;0;@\">";

// A blank worksheet's register cell: room for each bit to be written by
// hand, 1.2em of the fixed-width font per bit.
std::string CelijaListica(std::size_t bitova) {
    constexpr std::size_t DesetinaPoBitu = 12;
    constexpr std::size_t Desetina = 10;
    const std::size_t desetine = bitova * DesetinaPoBitu;
    return "<td style=\"font-family:monospace;white-space:nowrap;min-width:" +
           std::to_string(desetine / Desetina) + "." + std::to_string(desetine % Desetina) +
           R"(em;mso-number-format:'\@'" sdnum="1033;0;@">)";
}

// Each column's longest cell, in bytes: the bits of a register column.
std::vector<std::size_t> Sirine(const proracun::Izvestaj& izvestaj) {
    std::vector<std::size_t> sirine(izvestaj.zaglavlja.size());
    for (const auto& red : izvestaj.redovi) {
        for (std::size_t i = 0; i < red.size() && i < sirine.size(); ++i) {
            sirine[i] = std::max(sirine[i], red[i].size());
        }
    }
    return sirine;
}

// A register's bits, those the row changed in <b>.
void DodajBitove(std::string& izlaz, std::string_view bitovi, std::string_view oznake) {
    ZaDelove(bitovi, oznake, [&izlaz](std::string_view deo, bool oznaceno) {
        izlaz += oznaceno ? "<b>" : "";
        DodajIzbegnuto(izlaz, deo);
        izlaz += oznaceno ? "</b>" : "";
    });
}

// The <td> of cell i; bitova, each column's width, for a blank worksheet,
// whose cells have room for handwriting: a register 1.2em per bit, the
// comment, yet to be written, 12em.
std::string PocetakCelije(const proracun::Izvestaj& izvestaj, std::size_t i,
                          const std::vector<std::size_t>* bitova) {
    if (izvestaj.JeRegistar(i)) {
        return bitova != nullptr && i < bitova->size() ? CelijaListica((*bitova)[i])
                                                       : std::string(CelijaRegistra);
    }
    const bool komentar = bitova != nullptr && i > 0 && i + 1 == izvestaj.zaglavlja.size();
    return komentar ? "<td style=\"min-width:12em\">" : "<td>";
}

// A blank worksheet printed keeps its frame: every cell ruled.
constexpr std::string_view StilListica =
    "table { border-collapse: collapse; }\n"
    "th, td { border: 1px solid #000; padding: 0.2em 0.4em; }\n";

// Every sheet, blank or key, prints on A4 with the header on every page and
// no row split between pages; a task's title, panel and table stay on one
// page where they fit on one (a longer table breaks between rows), the
// name line with the first task, and the margins on paper are narrow
// enough that an 8-bit blank fits a page under the name line.
constexpr std::string_view StilStampe =
    "@page { size: A4; margin: 1.5cm; }\n"
    "@media print {\n"
    "  th, td { border: 1px solid #000; }\n"
    "  thead { display: table-header-group; }\n"
    "  tr { break-inside: avoid; }\n"
    "  section { break-inside: avoid; }\n"
    "  p, h2, pre { break-after: avoid; }\n"
    "  body { margin: 0; }\n"
    "  h2 { margin: 0.4em 0 0.2em; }\n"
    "  pre { margin: 0.2em 0 0.4em; }\n"
    "}\n";

}  // namespace

std::string HtmlTabela(const proracun::Izvestaj& izvestaj) {
    std::string izlaz = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<thead><tr>";
    for (const std::string& naslov : izvestaj.zaglavlja) {
        izlaz += "<th>";
        DodajIzbegnuto(izlaz, naslov);
        izlaz += "</th>";
    }
    izlaz += "</tr></thead>\n";
    const bool listic = JePrazanListic(izvestaj);
    const std::vector<std::size_t> bitova = Sirine(izvestaj);
    for (std::size_t r = 0; r < izvestaj.redovi.size(); ++r) {
        const auto& red = izvestaj.redovi[r];
        const auto& oznake = izvestaj.oznake[r];
        // Rows tall enough to write in.
        izlaz += listic ? "<tr style=\"height:2em\">" : "<tr>";
        for (std::size_t i = 0; i < red.size(); ++i) {
            izlaz += PocetakCelije(izvestaj, i, listic ? &bitova : nullptr);
            if (!izvestaj.JeRegistar(i)) {
                DodajIzbegnuto(izlaz, red[i]);
            } else {
                DodajBitove(izlaz, red[i], i < oznake.size() ? oznake[i] : std::string_view());
            }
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
    const std::vector<std::string> panel = proracun::Panel(izvestaj);
    for (std::size_t i = 0; i < panel.size(); ++i) {
        if (i > 0) {
            izlaz += '\n';
        }
        DodajIzbegnuto(izlaz, panel[i]);
    }
    izlaz += "</pre>\n";
    return izlaz;
}

std::string HtmlDokument(const proracun::Izvestaj& opis, std::string_view telo) {
    std::string izlaz = "<!DOCTYPE html>\n<html lang=\"";
    DodajIzbegnuto(izlaz, opis.jezik);
    izlaz += "\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
    DodajIzbegnuto(izlaz, opis.naslov);
    izlaz += "</title>\n";
    izlaz += "<style>\n";
    if (JePrazanListic(opis)) {
        izlaz += StilListica;
    }
    izlaz += StilStampe;
    izlaz += "</style>\n";
    izlaz += "</head>\n<body>\n";
    izlaz += telo;
    izlaz += "</body>\n</html>\n";
    return izlaz;
}

std::string HtmlDokument(const proracun::Izvestaj& izvestaj) {
    return HtmlDokument(izvestaj, HtmlPanel(izvestaj) + HtmlTabela(izvestaj));
}

}  // namespace izvoz
