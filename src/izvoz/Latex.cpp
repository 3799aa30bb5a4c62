#include "izvoz/Latex.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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
        izlaz += oznaceno ? "\\underline{" : "";
        DodajIzbegnuto(izlaz, deo);
        izlaz += oznaceno ? "}" : "";
    });
    izlaz += '}';
}

// The sizes the table may be set in, largest first, with the width of a
// typewriter character at each in hundredths of a point (in a 10 pt
// document); the last is the smallest there is.
struct Velicina {
    std::string_view komanda;
    std::size_t sirinaZnaka;
};
constexpr std::array<Velicina, 4> Velicine{{
    {"", 525},
    {"\\small", 473},
    {"\\footnotesize", 425},
    {"\\scriptsize", 372},
}};

// The registers may take half of the 484 pt text width, in hundredths of a
// point; the comment column needs the rest.
constexpr std::size_t SirinaRegistara = 24200;

// The cell of the column with the most characters, the header left out.
const std::string& NajduzaCelija(const proracun::Izvestaj& izvestaj, std::size_t kolona) {
    const std::string* najduza = &izvestaj.zaglavlja[kolona];
    for (const auto& red : izvestaj.redovi) {
        if (najduza == &izvestaj.zaglavlja[kolona] || red[kolona].size() > najduza->size()) {
            najduza = &red[kolona];
        }
    }
    return *najduza;
}

// The largest size at which the registers' bits fit their share of the line.
const Velicina& VelicinaTabele(const proracun::Izvestaj& izvestaj) {
    std::size_t znakova = 0;
    for (std::size_t i = 1; i + 1 < izvestaj.zaglavlja.size(); ++i) {
        znakova += NajduzaCelija(izvestaj, i).size();
    }
    for (const Velicina& velicina : Velicine) {
        if (znakova * velicina.sirinaZnaka <= SirinaRegistara) {
            return velicina;
        }
    }
    return Velicine.back();
}

// TeX measures the columns before the comment: a tabular of the header and
// a row of each column's longest cell, set in box 0, is as wide as they are
// in the table. The comment column takes the rest of \linewidth, kept in
// \aritmetikaKomentar (the fragment's group ends its life).
void DodajSirinuKomentara(std::string& izlaz, const proracun::Izvestaj& izvestaj) {
    const std::size_t kolona = izvestaj.zaglavlja.size() - 1;
    izlaz += R"(\setbox0\hbox{\begin{tabular}{@{})";
    izlaz.append(kolona, 'c');
    izlaz += "@{}}";
    std::string najduze;
    for (std::size_t i = 0; i < kolona; ++i) {
        izlaz += i > 0 ? "&" : "";
        DodajIzbegnuto(izlaz, izvestaj.zaglavlja[i]);
        najduze += i > 0 ? "&" : "";
        if (izvestaj.JeRegistar(i)) {
            DodajRegistar(najduze, NajduzaCelija(izvestaj, i), {});
        } else {
            DodajIzbegnuto(najduze, NajduzaCelija(izvestaj, i));
        }
    }
    izlaz += "\\\\" + najduze + "\\end{tabular}}%\n";
    izlaz += "\\edef\\aritmetikaKomentar{\\the\\dimexpr\\linewidth-\\wd0-2\\tabcolsep\\relax}%\n";
}

// The row number and the registers at their own width, the comment a
// paragraph as wide as is left.
std::string Kolone(const proracun::Izvestaj& izvestaj) {
    std::string kolone = "@{}";
    for (std::size_t i = 0; i + 1 < izvestaj.zaglavlja.size(); ++i) {
        kolone += izvestaj.JeRegistar(i) ? 'c' : 'l';
    }
    return kolone + "p{\\aritmetikaKomentar}@{}";
}

void DodajRed(std::string& izlaz, const std::vector<std::string>& celije,
              const std::vector<std::string>* oznake, const proracun::Izvestaj& izvestaj) {
    for (std::size_t i = 0; i < celije.size(); ++i) {
        izlaz += i > 0 ? " & " : "";
        if (i + 1 == celije.size()) {
            izlaz += "\\raggedright ";
        }
        if (oznake != nullptr && izvestaj.JeRegistar(i)) {
            DodajRegistar(izlaz, celije[i], i < oznake->size() ? (*oznake)[i] : std::string());
        } else {
            DodajIzbegnuto(izlaz, celije[i]);
        }
    }
    izlaz += "\\tabularnewline\n";
}

// The UTF-8 lead bytes of U+0400 to U+04FF, the Cyrillic letters.
constexpr unsigned char PrviBajtCirilice = 0xD0;
constexpr unsigned char PoslednjiBajtCirilice = 0xD3;

// Whether a text of the report is written in Cyrillic: pdflatex's default
// encoding has no Cyrillic letters, so the fragment then asks for T2A.
bool ImaCirilicu(const proracun::Izvestaj& izvestaj) {
    const auto cirilica = [](const std::string& tekst) {
        return std::any_of(tekst.begin(), tekst.end(), [](char znak) {
            const auto bajt = static_cast<unsigned char>(znak);
            return bajt >= PrviBajtCirilice && bajt <= PoslednjiBajtCirilice;
        });
    };
    const auto uRedovima = [&cirilica](const std::vector<std::vector<std::string>>& redovi) {
        return std::any_of(redovi.begin(), redovi.end(), [&cirilica](const auto& red) {
            return std::any_of(red.begin(), red.end(), cirilica);
        });
    };
    return std::any_of(izvestaj.panel.begin(), izvestaj.panel.end(), cirilica) ||
           std::any_of(izvestaj.zaglavlja.begin(), izvestaj.zaglavlja.end(), cirilica) ||
           uRedovima(izvestaj.redovi);
}

}  // namespace

std::string Latex(const proracun::Izvestaj& izvestaj) {
    std::string izlaz = ImaCirilicu(izvestaj) ? "% \\usepackage[T2A]{fontenc}\n" : "";
    izlaz += "% \\usepackage{longtable}\n{\\raggedright\\noindent\n";
    for (std::size_t i = 0; i < izvestaj.panel.size(); ++i) {
        DodajIzbegnuto(izlaz, izvestaj.panel[i]);
        izlaz += i + 1 < izvestaj.panel.size() ? "\\\\\n" : "\\par}\n";
    }
    const Velicina& velicina = VelicinaTabele(izvestaj);
    izlaz += "\\begingroup\n";
    if (!velicina.komanda.empty()) {
        izlaz += velicina.komanda;
        izlaz += '\n';
    }
    izlaz += "\\setlength{\\tabcolsep}{0.4em}\n";
    DodajSirinuKomentara(izlaz, izvestaj);
    izlaz += "\\begin{longtable}{" + Kolone(izvestaj) + "}\n\\hline\n";
    DodajRed(izlaz, izvestaj.zaglavlja, nullptr, izvestaj);
    izlaz += "\\hline\n\\endhead\n\\hline\n\\endfoot\n";
    for (std::size_t r = 0; r < izvestaj.redovi.size(); ++r) {
        DodajRed(izlaz, izvestaj.redovi[r], &izvestaj.oznake[r], izvestaj);
    }
    izlaz += "\\end{longtable}\n\\endgroup\n";
    return izlaz;
}

}  // namespace izvoz
