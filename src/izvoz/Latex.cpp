#include "izvoz/Latex.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "izvoz/Delovi.h"
#include "proracun/Panel.h"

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

// A row the student fills in: a register cell left empty (the procedure's
// own rows show bits or "*" in every register).
bool ZaPopunjavanje(const std::vector<std::string>& celije, const proracun::Izvestaj& izvestaj) {
    for (std::size_t i = 0; i < celije.size(); ++i) {
        if (izvestaj.JeRegistar(i) && celije[i].empty()) {
            return true;
        }
    }
    return false;
}

bool JeListic(const proracun::Izvestaj& izvestaj) {
    return std::any_of(izvestaj.redovi.begin(), izvestaj.redovi.end(),
                       [&izvestaj](const auto& red) { return ZaPopunjavanje(red, izvestaj); });
}

// Every word of the comment column once, the header's too: the column is
// never narrower than the widest of them.
std::vector<std::string> ReciKomentara(const proracun::Izvestaj& izvestaj) {
    std::vector<std::string> reci;
    const auto dodaj = [&reci](std::string_view tekst) {
        std::size_t pocetak = 0;
        while (pocetak < tekst.size()) {
            const std::size_t kraj = std::min(tekst.find(' ', pocetak), tekst.size());
            const std::string rec(tekst.substr(pocetak, kraj - pocetak));
            if (!rec.empty() && std::find(reci.begin(), reci.end(), rec) == reci.end()) {
                reci.push_back(rec);
            }
            pocetak = kraj + 1;
        }
    };
    dodaj(izvestaj.zaglavlja.back());
    for (const auto& red : izvestaj.redovi) {
        dodaj(red.back());
    }
    return reci;
}

// \aritmetikaMeri sets, at the size in force, box 0 to the columns before
// the comment (the header and each column's longest cell, at the width
// they have in the table), box 2 to the comment's widest word, and \dimen0
// to the narrowest table: the two with the space between and after them.
void DodajMerenje(std::string& izlaz, const proracun::Izvestaj& izvestaj, bool listic) {
    const std::size_t kolona = izvestaj.zaglavlja.size() - 1;
    izlaz += "\\def\\aritmetikaMeri{\\setlength{\\tabcolsep}{0.4em}%\n";
    izlaz += listic ? R"(\setbox0\hbox{\begin{tabular}{|)" : R"(\setbox0\hbox{\begin{tabular}{@{})";
    for (std::size_t i = 0; i < kolona; ++i) {
        izlaz += listic ? "c|" : "c";
    }
    izlaz += listic ? "}" : "@{}}";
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
    izlaz += "\\\\" + najduze + "\\end{tabular}}%\n\\setbox2\\hbox{\\begin{tabular}{@{}l@{}}";
    const std::vector<std::string> reci = ReciKomentara(izvestaj);
    for (std::size_t i = 0; i < reci.size(); ++i) {
        izlaz += i > 0 ? "\\\\" : "";
        DodajIzbegnuto(izlaz, reci[i]);
    }
    izlaz += "\\end{tabular}}%\n";
    izlaz += listic ? "\\dimen0=\\dimexpr\\wd0+\\wd2+2\\tabcolsep+\\arrayrulewidth\\relax}%\n"
                    : "\\dimen0=\\dimexpr\\wd0+\\wd2+2\\tabcolsep\\relax}%\n";
}

// \aritmetikaVisina sets \dimen6 to the most a table in a box (box 4) may
// be high. On a page of two columns, where the page builder has taken the
// title and the panel already, that is the room left in the column when
// the table fits there or the room is half the column or more (a column
// is not left empty below a name line); otherwise the table and what
// stays with it go to the next column, the right one of the page (\@colht high, which a title
// across the page by \maketitle shortens) or the left one of the next page
// (\textheight). There, and in a box (a frame, a minipage), the height
// (of a frame that allows breaks, the part of it beamer fills) less what
// stays with the table: the panel, measured in box 8, the title
// above it, which an exam sheet measures into \aritmetikaIznad, and the
// space between them.
constexpr std::string_view Visina = R"(\def\aritmetikaOdbij{%
\expandafter\ifx\csname aritmetikaIznad\endcsname\relax\else\advance\dimen6-\aritmetikaIznad\fi
\advance\dimen6-\dimexpr\ht8+\dp8+\lineskip+2\parskip+\baselineskip\relax}%
\def\aritmetikaSledecaKolona{\dimen6=\textheight
\csname if@firstcolumn\endcsname\dimen6=\csname @colht\endcsname\fi\aritmetikaOdbij}%
\def\aritmetikaUKoloni{\dimen6=\dimexpr\pagegoal-\pagetotal-\pagedepth-\lineskip-\parskip-1pt\relax
\ifdim\pagegoal=\maxdimen\aritmetikaSledecaKolona\fi
\ifdim\dimexpr\ht4+\dp4\relax>\dimen6
\ifdim\dimen6<.5\csname @colht\endcsname\aritmetikaSledecaKolona\fi\fi}%
\def\aritmetikaVisina{\dimen6=\textheight
\ifaritmetikaOkvir\dimen6=\csname beamer@autobreakfactor\endcsname\textheight\fi\aritmetikaOdbij
\csname if@twocolumn\endcsname\ifinner\else\aritmetikaUKoloni\fi\fi}%
)";

// Decided when the document is compiled, with what TeX knows there:
// \aritmetikaVelicina, the largest of the usual sizes, from the document's
// own down to \scriptsize, at which the table fits \linewidth; and
// \aritmetikaTabela, a longtable where the table can break across pages
// (the main vertical list of one column), a tabular anywhere else (a box:
// a minipage, a beamer frame; a column of two or of multicols). A table too
// wide for its column of two is set across the page, between \onecolumn
// and \twocolumn; one too wide at \scriptsize is scaled to the line: a
// tabular by \resizebox, a longtable, which no box may hold, by setting
// its font smaller until it fits. In a beamer frame that allows breaks
// (allowframebreaks), a table that fits the width is \aritmetikaRedom, an
// alignment whose rows the frame breaks between, so that a long table goes
// on to the next frame at its size rather than shrinks. A tabular cannot
// break, so one taller
// than its room (\aritmetikaVisina) is scaled to that height too, and set
// with no depth, so that none of it hangs below the bottom margin; a
// column or page may end after it with its space left empty rather than
// spread over the gaps above (two columns are flush at the bottom).
// \if@twocolumn and \col@number (above 1 in multicols, and in two columns,
// which are told apart first) are read through \csname, so that no
// catcode of the document changes.
constexpr std::string_view Odluka = R"(\let\aritmetikaVelicina\relax
\def\aritmetikaProbaj#1{\ifx\aritmetikaVelicina\relax\begingroup#1\aritmetikaMeri
\expandafter\endgroup\ifdim\dimen0>\linewidth\else\def\aritmetikaVelicina{#1}\fi\fi}%
\def\aritmetikaVelicine{\aritmetikaProbaj\normalsize\aritmetikaProbaj\small
\aritmetikaProbaj\footnotesize\aritmetikaProbaj\scriptsize}%
\def\aritmetikaSmanji{\dimen4=\csname f@size\endcsname pt
\loop\aritmetikaMeri\ifdim\dimen4<2pt \dimen0=0pt \fi
\ifdim\dimen0>\linewidth\dimen4=.95\dimen4 \fontsize{\the\dimen4}{1.2\dimen4}\selectfont\repeat}%
\let\ifaritmetikaLomi\iftrue
\let\ifaritmetikaPreko\iffalse
\def\aritmetikaNeLomi{\let\ifaritmetikaLomi\iffalse}%
\def\aritmetikaPreko{\let\ifaritmetikaPreko\iftrue\onecolumn\aritmetikaVelicine}%
\aritmetikaVelicine
\ifinner\aritmetikaNeLomi\fi
\csname if@twocolumn\endcsname\ifaritmetikaLomi
\ifx\aritmetikaVelicina\relax\aritmetikaPreko\else\aritmetikaNeLomi\fi\fi
\else\expandafter\ifx\csname col@number\endcsname\relax\else
\ifnum\csname col@number\endcsname>1 \aritmetikaNeLomi\fi\fi\fi
\def\aritmetikaKutija{\setbox4\hbox{\aritmetikaKratka}%
\ifdim\wd4>\linewidth\setbox4\hbox{\resizebox{\linewidth}{!}{\box4}}\fi
\aritmetikaVisina
\ifdim\dimexpr\ht4+\dp4\relax>\dimen6\setbox4\hbox{\resizebox*{!}{\dimen6}{\box4}}\fi
\par\noindent\box4\par\vfil\penalty0\vfilneg}%
\def\aritmetikaTabela{\aritmetikaKutija}%
\ifaritmetikaLomi\def\aritmetikaTabela{\aritmetikaDugacka}\fi
\expandafter\let\expandafter\ifaritmetikaOkvir\csname ifbeamer@autobreak\endcsname
\def\aritmetikaBezOkvira{\let\ifaritmetikaOkvir\iffalse}%
\ifx\ifaritmetikaOkvir\relax\aritmetikaBezOkvira\fi
\ifaritmetikaOkvir\ifx\aritmetikaVelicina\relax\else\def\aritmetikaTabela{\aritmetikaRedom}\fi\fi
\ifx\aritmetikaVelicina\relax
\ifaritmetikaLomi\def\aritmetikaVelicina{\scriptsize\aritmetikaSmanji}%
\else\def\aritmetikaVelicina{\scriptsize}\fi\fi
)";

// The comment column takes what the others leave of \linewidth, and never
// less than its widest word; \aritmetikaKomentar keeps it (the fragment's
// group ends its life).
void DodajSirinuKomentara(std::string& izlaz, bool listic) {
    izlaz += "\\aritmetikaVelicina\\aritmetikaMeri\n";
    izlaz += listic ? "\\dimen0=\\dimexpr\\linewidth-\\wd0-2\\tabcolsep-\\arrayrulewidth\\relax\n"
                    : "\\dimen0=\\dimexpr\\linewidth-\\wd0-2\\tabcolsep\\relax\n";
    izlaz +=
        "\\ifdim\\dimen0<\\wd2 \\dimen0=\\wd2 \\fi\n\\edef\\aritmetikaKomentar{\\the\\dimen0}%\n";
}

// The row number and the registers at their own width, the comment a
// paragraph as wide as is left; a worksheet has rules between all of them.
std::string Kolone(const proracun::Izvestaj& izvestaj, bool listic) {
    std::string kolone = listic ? "|" : "@{}";
    for (std::size_t i = 0; i + 1 < izvestaj.zaglavlja.size(); ++i) {
        kolone += izvestaj.JeRegistar(i) ? 'c' : 'l';
        kolone += listic ? "|" : "";
    }
    return kolone + (listic ? "p{\\aritmetikaKomentar}|" : "p{\\aritmetikaKomentar}@{}");
}

// A row to be written in by hand is at least 7 mm high.
constexpr std::string_view VisinaReda = "\\rule[-2.5mm]{0pt}{7mm}";

void DodajRed(std::string& izlaz, const std::vector<std::string>& celije,
              const std::vector<std::string>* oznake, const proracun::Izvestaj& izvestaj,
              bool listic) {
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
        if (i == 0 && listic && oznake != nullptr && ZaPopunjavanje(celije, izvestaj)) {
            izlaz += VisinaReda;
        }
    }
    izlaz += listic && oznake != nullptr ? "\\tabularnewline\\hline\n" : "\\tabularnewline\n";
}

// The alignment's template of \aritmetikaRedom: the tabular's columns, the
// comment a paragraph as wide, a worksheet's rules between them, and a
// strut in the first for the height of a row; its cells' "##", since it
// is read inside a definition.
std::string Predlozak(const proracun::Izvestaj& izvestaj, bool listic) {
    const std::size_t kolona = izvestaj.zaglavlja.size();
    std::string predlozak;
    for (std::size_t i = 0; i < kolona; ++i) {
        predlozak += i > 0 ? "&" : "";
        if (listic) {
            predlozak += i == 0 ? R"(\vrule\hskip\tabcolsep)" : R"(\hskip\tabcolsep)";
        } else if (i > 0) {
            predlozak += R"(\hskip2\tabcolsep)";
        }
        if (i == 0) {
            predlozak += R"(\strut)";
        }
        if (i + 1 == kolona) {
            predlozak += R"(\vtop{\hsize\aritmetikaKomentar\noindent\strut##\strut})";
        } else {
            predlozak += izvestaj.JeRegistar(i) ? R"(\hfil##\hfil)" : R"(##\hfil)";
        }
        if (listic) {
            predlozak += R"(\hskip\tabcolsep\vrule)";
        }
    }
    return predlozak;
}

// The rows in \aritmetikaRedovi, then the table three ways: a longtable
// whose header repeats on every page, a tabular, and the same rows as an
// alignment in the vertical list, which a frame can break between its
// rows, a rule too (a rule, a break, and the same rule again over it, so
// that a broken table ends and goes on ruled). A row's comment of several
// lines hangs below its baseline; beamer splits a frame after the rows
// with \vsplit, which \splitmaxdepth (the strut's depth, set globally,
// since beamer splits once the frame's groups have ended) keeps from
// hanging past the frame's bottom.
void DodajTabelu(std::string& izlaz, const proracun::Izvestaj& izvestaj, bool listic) {
    izlaz += "\\def\\aritmetikaRedovi{%\n";
    for (std::size_t r = 0; r < izvestaj.redovi.size(); ++r) {
        DodajRed(izlaz, izvestaj.redovi[r], &izvestaj.oznake[r], izvestaj, listic);
    }
    izlaz += "}%\n";
    std::string zaglavlje = "\\hline\n";
    DodajRed(zaglavlje, izvestaj.zaglavlja, nullptr, izvestaj, listic);
    zaglavlje += "\\hline\n";
    const std::string kraj = listic ? "" : "\\hline\n";
    const std::string kolone = Kolone(izvestaj, listic);
    izlaz += R"(\def\aritmetikaDugacka{\begin{longtable}{)" + kolone + "}\n" + zaglavlje +
             "\\endhead\n" + kraj + "\\endfoot\n\\aritmetikaRedovi\\end{longtable}}%\n";
    izlaz += R"(\def\aritmetikaKratka{\begin{tabular}{)" + kolone + "}\n" + zaglavlje +
             "\\aritmetikaRedovi" + kraj + "\\end{tabular}}%\n";
    izlaz +=
        "\\def\\aritmetikaRedom{\\par\\global\\splitmaxdepth=\\dp\\strutbox"
        "\\begingroup\\offinterlineskip\\let\\tabularnewline\\cr"
        "\\def\\hline{\\noalign{\\hrule\\penalty0\\vskip-\\arrayrulewidth\\hrule}}%\n\\halign{" +
        Predlozak(izvestaj, listic) + "\\cr\n" + zaglavlje + "\\aritmetikaRedovi" + kraj +
        "}\\endgroup\\par}%\n";
}

// The panel's binary texts may break after every eighth bit where a narrow
// line needs it.
void DodajRedPanela(std::string& izlaz, std::string_view red) {
    constexpr std::size_t Grupa = 8;
    std::size_t bitova = 0;
    for (const char znak : red) {
        const bool bit = znak == '0' || znak == '1';
        if (bit && bitova > 0 && bitova % Grupa == 0) {
            izlaz += "\\allowbreak{}";
        }
        bitova = bit ? bitova + 1 : 0;
        DodajIzbegnuto(izlaz, std::string_view(&znak, 1));
    }
}

// The UTF-8 lead bytes of U+0400 to U+04FF, the Cyrillic letters.
constexpr unsigned char PrviBajtCirilice = 0xD0;
constexpr unsigned char PoslednjiBajtCirilice = 0xD3;

// Whether a text of the report is written in Cyrillic: pdflatex's default
// encoding has no Cyrillic letters, so the fragment then asks for T2A, and
// XeTeX's and LuaTeX's default font has none either.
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
    const std::vector<std::string> panel = proracun::Panel(izvestaj);
    return std::any_of(panel.begin(), panel.end(), cirilica) ||
           std::any_of(izvestaj.zaglavlja.begin(), izvestaj.zaglavlja.end(), cirilica) ||
           uRedovima(izvestaj.redovi);
}

// pdflatex takes T2A; xelatex and lualatex take DejaVu, which Debian ships
// (fonts-dejavu-core) with Cyrillic letters and a fixed-width face.
constexpr std::string_view Fontovi =
    "% \\ifPDFTeX\\usepackage[T2A]{fontenc}\\else\\usepackage{fontspec}"
    "\\setmainfont{DejaVu Serif}\\setsansfont{DejaVu Sans}"
    "\\setmonofont{DejaVu Sans Mono}\\fi\n";

}  // namespace

std::string Latex(const proracun::Izvestaj& izvestaj) {
    std::string izlaz = "% \\usepackage{graphicx}\n% \\usepackage{longtable}\n";
    if (ImaCirilicu(izvestaj)) {
        izlaz += "% \\usepackage{iftex}\n";
        izlaz += Fontovi;
    }
    const bool listic = JeListic(izvestaj);
    izlaz += "\\begingroup\n";
    DodajMerenje(izlaz, izvestaj, listic);
    izlaz += Visina;
    izlaz += Odluka;
    // The panel's lines stay together and with the table's first rows; box
    // 8 holds them once more, to be measured.
    izlaz += "\\def\\aritmetikaPanel{\\raggedright\\interlinepenalty=10000\\noindent\n";
    const std::vector<std::string> panel = proracun::Panel(izvestaj);
    for (std::size_t i = 0; i < panel.size(); ++i) {
        DodajRedPanela(izlaz, panel[i]);
        izlaz += i + 1 < panel.size() ? "\\\\*\n" : "\\par}%\n";
    }
    izlaz += "\\setbox8\\vbox{\\aritmetikaPanel}{\\aritmetikaPanel}\\nobreak\n";
    izlaz += "\\begingroup\n";
    DodajSirinuKomentara(izlaz, listic);
    DodajTabelu(izlaz, izvestaj, listic);
    izlaz += "\\aritmetikaTabela\n\\endgroup\n\\ifaritmetikaPreko\\twocolumn\\fi\n\\endgroup\n";
    izlaz += "\\global\\let\\aritmetikaIznad\\relax\n";
    return izlaz;
}

}  // namespace izvoz
