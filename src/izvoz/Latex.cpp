#include "izvoz/Latex.h"

#include <cstddef>
#include <string_view>

#include "izvoz/Delovi.h"

namespace izvoz {

namespace {

void DodajIzbegnuto(std::string& izlaz, std::string_view tekst) {
    for (const char znak : tekst) {
        switch (znak) {
            case '\\':
                izlaz += "\\textbackslash{}";
                break;
            case '{':
            case '}':
            case '$':
            case '&':
            case '#':
            case '%':
            case '_':
                izlaz += '\\';
                izlaz += znak;
                break;
            case '^':
                izlaz += "\\textasciicircum{}";
                break;
            case '~':
                izlaz += "\\textasciitilde{}";
                break;
            case '<':
                izlaz += "\\textless{}";
                break;
            case '>':
                izlaz += "\\textgreater{}";
                break;
            case '|':
                izlaz += "\\textbar{}";
                break;
            default:
                izlaz += znak;
        }
    }
}

void DodajRegistar(std::string& izlaz, std::string_view bitovi, std::string_view oznake) {
    izlaz += "\\texttt{";
    ZaDelove(bitovi, oznake, [&izlaz](std::string_view deo, bool oznaceno) {
        izlaz += oznaceno ? "\\textbf{" : "";
        DodajIzbegnuto(izlaz, deo);
        izlaz += oznaceno ? "}" : "";
    });
    izlaz += '}';
}

}  // namespace

std::string Latex(const proracun::Izvestaj& izvestaj) {
    std::string izlaz = "\\noindent\n";
    for (std::size_t i = 0; i < izvestaj.panel.size(); ++i) {
        DodajIzbegnuto(izlaz, izvestaj.panel[i]);
        izlaz += i + 1 < izvestaj.panel.size() ? "\\\\\n" : "\n";
    }
    izlaz += "\n\\medskip\n\\noindent\n\\begin{tabular}{";
    for (std::size_t i = 0; i < izvestaj.zaglavlja.size(); ++i) {
        izlaz += izvestaj.JeRegistar(i) ? 'c' : 'l';
    }
    izlaz += "}\n\\hline\n";
    for (std::size_t i = 0; i < izvestaj.zaglavlja.size(); ++i) {
        izlaz += i > 0 ? " & " : "";
        DodajIzbegnuto(izlaz, izvestaj.zaglavlja[i]);
    }
    izlaz += " \\\\\n\\hline\n";
    for (std::size_t r = 0; r < izvestaj.redovi.size(); ++r) {
        const auto& red = izvestaj.redovi[r];
        const auto& oznake = izvestaj.oznake[r];
        for (std::size_t i = 0; i < red.size(); ++i) {
            izlaz += i > 0 ? " & " : "";
            if (izvestaj.JeRegistar(i)) {
                DodajRegistar(izlaz, red[i], i < oznake.size() ? oznake[i] : std::string());
            } else {
                DodajIzbegnuto(izlaz, red[i]);
            }
        }
        izlaz += " \\\\\n";
    }
    izlaz += "\\hline\n\\end{tabular}\n";
    return izlaz;
}

}  // namespace izvoz
