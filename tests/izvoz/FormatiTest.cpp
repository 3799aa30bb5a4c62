// The writers, each on the same two procedures worked by hand: 5 X -3 and
// 7 \ 2 in sign and magnitude at 4 bits; then the escaping of the formats
// that need it, on rows made up for the purpose.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>

#include "izvoz/Csv.h"
#include "izvoz/Format.h"
#include "izvoz/Html.h"
#include "izvoz/Latex.h"
#include "izvoz/Markdown.h"
#include "izvoz/Tekst.h"
#include "izvoz/Tsv.h"
#include "proracun/Izracunaj.h"
#include "support/Izvestaji.h"
#include "vezba/Listic.h"

namespace {

using proracun::Izvestaj;

// The hand-worked product, shared by the cases below through its address. With 3-bit magnitudes M
// = 101 and P = 011, the steps run: P ends in 1, so A = 000 + 101 = 101; shifted right, A P = 010
// 101; P ends in 1 again, so A = 010 + 101 = 111; shifted, 011 110; P ends in 0, so nothing is
// added; shifted, 001 111. A and P together read 001111 = 15, and the differing signs make it -15.
const Izvestaj Proizvod = Izvestaj4Bita(proracun::Operacija::Mnozenje, 5, -3);
// The hand-worked quotient: the layout without a C column, and the one that puts "*" into register
// cells. M = 010 goes into A = 001 no time in row 2, so the quotient bit is 0; in rows 4 and 6 A =
// 011 less 010 leaves 001 and the bit is 1. The bits 0, 1, 1 read 011 = 3, with the remainder 1
// left in A.
const Izvestaj Kolicnik = Izvestaj4Bita(proracun::Operacija::Deljenje, 7, 2);

// An HTML register cell holding the given markup.
std::string R(const std::string& sadrzaj) {
    // The cell is marked as text twice, by mso-number-format for Excel and by sdnum for
    // LibreOffice, since a spreadsheet that took the bits for a number would turn 011 into 11. The
    // doubled backslash in the source gives a single one in the markup. The whole attribute text
    // is compared, so a change to the writer's cell style has to be made here too.
    return "<td style=\"font-family:monospace;white-space:nowrap;mso-number-format:'\\@'\" "
           "sdnum=\"1033;0;@\">" +
           sadrzaj + "</td>";
}

// Expected by two cases, the bare table and the whole document, so it stands apart and has to be
// defined before the array that copies it. Bold marks the bits that differ from the row above: row
// 1 turns A from 000 into 101, so its first and third bits are bold and the middle 0 is not. Row 0
// has no row above and row 5 changes nothing, so neither has a bold bit.
const std::string TabelaProizvoda =
    "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
    "<thead><tr><th>Br.</th><th>M</th><th>C</th><th>A</th><th>P</th><th>Komentar</th></tr>"
    "</thead>\n"
    "<tr><td>0</td>" +
    R("101") + R("0") + R("000") + R("011") +
    "<td>Pocetno stanje</td></tr>\n"
    "<tr><td>1</td>" +
    R("101") + R("0") + R("<b>1</b>0<b>1</b>") + R("011") +
    "<td>A = A+M</td></tr>\n"
    "<tr><td>2</td>" +
    R("101") + R("0") + R("<b>010</b>") + R("<b>10</b>1") +
    "<td>Pomeranje udesno</td></tr>\n"
    "<tr><td>3</td>" +
    R("101") + R("0") + R("<b>1</b>1<b>1</b>") + R("101") +
    "<td>A = A+M</td></tr>\n"
    "<tr><td>4</td>" +
    R("101") + R("0") + R("<b>0</b>11") + R("1<b>10</b>") +
    "<td>Pomeranje udesno</td></tr>\n"
    "<tr><td>5</td>" +
    R("101") + R("0") + R("011") + R("110") +
    "<td>Bez akcije</td></tr>\n"
    "<tr><td>6</td>" +
    R("101") + R("0") + R("0<b>0</b>1") + R("11<b>1</b>") +
    "<td>Pomeranje udesno</td></tr>\n"
    "</table>\n";

// One writer, the procedure it is given and the exact text it has to return.
struct Slucaj {
    const char* ime;
    // A plain function pointer, so a writer can be listed by its name as long as it takes the
    // report by constant reference and returns a string.
    std::string (*pisac)(const Izvestaj&);
    // Not owned: it points at one of the two constants above, which live as long as the program,
    // so copies of a case stay valid.
    const Izvestaj* izvestaj;
    // A std::string rather than a literal, because the HTML cases are joined at run time from the
    // cells R gives and from TabelaProizvoda.
    std::string ocekivan;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Slucaj. Without it a failing case would be printed as the raw bytes of the struct instead of its
// name.
void PrintTo(const Slucaj& slucaj, std::ostream* izlaz) { *izlaz << slucaj.ime; }

class FormatTest : public ::testing::TestWithParam<Slucaj> {};

TEST_P(FormatTest, WritesTheWholeProcedure) {
    // The whole output is compared, so line ends, padding and the order of rows count as much as
    // the bits do: CSV rows end in \r\n and TSV rows in \n, and the Markdown panel lines end in
    // two blanks, which make a line break there.
    EXPECT_EQ(GetParam().pisac(*GetParam().izvestaj), GetParam().ocekivan);
}

// Has to come after the constants above, since those of one source file are initialised from top
// to bottom and the texts are built from them. CSV, TSV and the bare HTML table carry no panel;
// the other formats begin with A, B and Rezultat. Both LaTeX texts repeat the same layout macros,
// so a change to those has to be made in both. What differs there is the panel, the number of
// register columns, the rows, and the comment words, listed once each so that the widest one can
// be measured.
const Slucaj slucajevi[] = {
    {"TekstOfTheProduct", izvoz::Tekst, &Proizvod,
     "A = 5 binarno 0 101\n"
     "B = -3 binarno 1 011\n"
     "Rezultat = -15 binarno 1 001111\n"
     "\n"
     "Br. M   C A   P   Komentar\n"
     "0   101 0 000 011 Pocetno stanje\n"
     "1   101 0 101 011 A = A+M\n"
     "2   101 0 010 101 Pomeranje udesno\n"
     "3   101 0 111 101 A = A+M\n"
     "4   101 0 011 110 Pomeranje udesno\n"
     "5   101 0 011 110 Bez akcije\n"
     "6   101 0 001 111 Pomeranje udesno\n"},
    // "*" pads like bits; long comments stay unpadded at the end.
    {"TekstOfTheQuotient", izvoz::Tekst, &Kolicnik,
     "A = 7 binarno 0 111\n"
     "B = 2 binarno 0 010\n"
     "Rezultat = 3 binarno 0 011\n"
     "\n"
     "Br. M   A   P   Komentar\n"
     "0   010 000 111 Pocetno stanje\n"
     "1   010 001 111 Pomeranje ulevo\n"
     "2   010 001 110 P0<-0 Oduziomanje neuspesno. A ostaje nepromenjen.\n"
     "3   010 011 110 Pomeranje ulevo\n"
     "4   *   001 *   P0<-1 Oduzimanje uspesno.\n"
     "5   010 011 101 Pomeranje ulevo\n"
     "6   *   001 *   P0<-1 Oduzimanje uspesno.\n"},
    {"TsvOfTheProduct", izvoz::Tsv, &Proizvod,
     "Br.\tM\tC\tA\tP\tKomentar\n"
     "0\t101\t0\t000\t011\tPocetno stanje\n"
     "1\t101\t0\t101\t011\tA = A+M\n"
     "2\t101\t0\t010\t101\tPomeranje udesno\n"
     "3\t101\t0\t111\t101\tA = A+M\n"
     "4\t101\t0\t011\t110\tPomeranje udesno\n"
     "5\t101\t0\t011\t110\tBez akcije\n"
     "6\t101\t0\t001\t111\tPomeranje udesno\n"},
    {"TsvOfTheQuotientHasNoC", izvoz::Tsv, &Kolicnik,
     "Br.\tM\tA\tP\tKomentar\n"
     "0\t010\t000\t111\tPocetno stanje\n"
     "1\t010\t001\t111\tPomeranje ulevo\n"
     "2\t010\t001\t110\tP0<-0 Oduziomanje neuspesno. A ostaje nepromenjen.\n"
     "3\t010\t011\t110\tPomeranje ulevo\n"
     "4\t*\t001\t*\tP0<-1 Oduzimanje uspesno.\n"
     "5\t010\t011\t101\tPomeranje ulevo\n"
     "6\t*\t001\t*\tP0<-1 Oduzimanje uspesno.\n"},
    {"CsvOfTheProduct", izvoz::Csv, &Proizvod,
     "Br.,M,C,A,P,Komentar\r\n"
     "0,101,0,000,011,Pocetno stanje\r\n"
     "1,101,0,101,011,A = A+M\r\n"
     "2,101,0,010,101,Pomeranje udesno\r\n"
     "3,101,0,111,101,A = A+M\r\n"
     "4,101,0,011,110,Pomeranje udesno\r\n"
     "5,101,0,011,110,Bez akcije\r\n"
     "6,101,0,001,111,Pomeranje udesno\r\n"},
    {"MarkdownOfTheProduct", izvoz::Markdown, &Proizvod,
     "A = 5 binarno 0 101  \n"
     "B = -3 binarno 1 011  \n"
     "Rezultat = -15 binarno 1 001111  \n"
     "\n"
     "| Br. | M | C | A | P | Komentar |\n"
     "| --- | --- | --- | --- | --- | --- |\n"
     "| 0 | `101` | `0` | `000` | `011` | Pocetno stanje |\n"
     "| 1 | `101` | `0` | `101` | `011` | A = A+M |\n"
     "| 2 | `101` | `0` | `010` | `101` | Pomeranje udesno |\n"
     "| 3 | `101` | `0` | `111` | `101` | A = A+M |\n"
     "| 4 | `101` | `0` | `011` | `110` | Pomeranje udesno |\n"
     "| 5 | `101` | `0` | `011` | `110` | Bez akcije |\n"
     "| 6 | `101` | `0` | `001` | `111` | Pomeranje udesno |\n"},
    {"MarkdownOfTheQuotientQuotesTheStar", izvoz::Markdown, &Kolicnik,
     "A = 7 binarno 0 111  \n"
     "B = 2 binarno 0 010  \n"
     "Rezultat = 3 binarno 0 011  \n"
     "\n"
     "| Br. | M | A | P | Komentar |\n"
     "| --- | --- | --- | --- | --- |\n"
     "| 0 | `010` | `000` | `111` | Pocetno stanje |\n"
     "| 1 | `010` | `001` | `111` | Pomeranje ulevo |\n"
     "| 2 | `010` | `001` | `110` | P0<-0 Oduziomanje neuspesno. A ostaje nepromenjen. |\n"
     "| 3 | `010` | `011` | `110` | Pomeranje ulevo |\n"
     "| 4 | `*` | `001` | `*` | P0<-1 Oduzimanje uspesno. |\n"
     "| 5 | `010` | `011` | `101` | Pomeranje ulevo |\n"
     "| 6 | `*` | `001` | `*` | P0<-1 Oduzimanje uspesno. |\n"},
    {"HtmlTableOfTheProductMarksChangedBits", izvoz::HtmlTabela, &Proizvod, TabelaProizvoda},
    {"HtmlTableOfTheQuotientEscapesTheArrow", izvoz::HtmlTabela, &Kolicnik,
     "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
     "<thead><tr><th>Br.</th><th>M</th><th>A</th><th>P</th><th>Komentar</th></tr></thead>\n"
     "<tr><td>0</td>" +
         R("010") + R("000") + R("111") +
         "<td>Pocetno stanje</td></tr>\n"
         "<tr><td>1</td>" +
         R("010") + R("00<b>1</b>") + R("111") +
         "<td>Pomeranje ulevo</td></tr>\n"
         "<tr><td>2</td>" +
         R("010") + R("001") + R("11<b>0</b>") +
         "<td>P0&lt;-0 Oduziomanje neuspesno. A ostaje nepromenjen.</td></tr>\n"
         "<tr><td>3</td>" +
         R("010") + R("0<b>1</b>1") + R("110") +
         "<td>Pomeranje ulevo</td></tr>\n"
         "<tr><td>4</td>" +
         R("*") + R("0<b>0</b>1") + R("*") +
         "<td>P0&lt;-1 Oduzimanje uspesno.</td></tr>\n"
         "<tr><td>5</td>" +
         R("010") + R("0<b>1</b>1") + R("1<b>01</b>") +
         "<td>Pomeranje ulevo</td></tr>\n"
         "<tr><td>6</td>" +
         R("*") + R("0<b>0</b>1") + R("*") +
         "<td>P0&lt;-1 Oduzimanje uspesno.</td></tr>\n"
         "</table>\n"},
    {"HtmlDocumentOfTheProduct", izvoz::HtmlDokument, &Proizvod,
     "<!DOCTYPE html>\n<html lang=\"sr-Latn\">\n<head>\n<meta charset=\"utf-8\">\n"
     "<title>Postupak izračunavanja</title>\n"
     "<style>\n"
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
     "}\n"
     "</style>\n"
     "</head>\n<body>\n"
     "<pre>A = 5 binarno 0 101\nB = -3 binarno 1 011\nRezultat = -15 binarno 1 001111</pre>\n" +
         TabelaProizvoda + "</body>\n</html>\n"},
    {"LatexOfTheProduct", izvoz::Latex, &Proizvod,
     R"(% \usepackage{graphicx}
% \usepackage{longtable}
\begingroup
\def\aritmetikaMeri{\setlength{\tabcolsep}{0.4em}%
\setbox0\hbox{\begin{tabular}{@{}ccccc@{}}Br.&M&C&A&P\\0&\texttt{101}&\texttt{0}&\texttt{000}&\texttt{011}\end{tabular}}%
\setbox2\hbox{\begin{tabular}{@{}l@{}}Komentar\\Pocetno\\stanje\\A\\=\\A+M\\Pomeranje\\udesno\\Bez\\akcije\end{tabular}}%
\dimen0=\dimexpr\wd0+\wd2+2\tabcolsep\relax}%
\def\aritmetikaOdbij{%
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
\let\aritmetikaVelicina\relax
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
\def\aritmetikaPanel{\raggedright\interlinepenalty=10000\noindent
A = 5 binarno 0 101\\*
B = -3 binarno 1 011\\*
Rezultat = -15 binarno 1 001111\par}%
\setbox8\vbox{\aritmetikaPanel}{\aritmetikaPanel}\nobreak
\begingroup
\aritmetikaVelicina\aritmetikaMeri
\dimen0=\dimexpr\linewidth-\wd0-2\tabcolsep\relax
\ifdim\dimen0<\wd2 \dimen0=\wd2 \fi
\edef\aritmetikaKomentar{\the\dimen0}%
\def\aritmetikaRedovi{%
0 & \texttt{101} & \texttt{0} & \texttt{000} & \texttt{011} & \raggedright Pocetno stanje\tabularnewline
1 & \texttt{101} & \texttt{0} & \texttt{\underline{1}0\underline{1}} & \texttt{011} & \raggedright A = A+M\tabularnewline
2 & \texttt{101} & \texttt{0} & \texttt{\underline{010}} & \texttt{\underline{10}1} & \raggedright Pomeranje udesno\tabularnewline
3 & \texttt{101} & \texttt{0} & \texttt{\underline{1}1\underline{1}} & \texttt{101} & \raggedright A = A+M\tabularnewline
4 & \texttt{101} & \texttt{0} & \texttt{\underline{0}11} & \texttt{1\underline{10}} & \raggedright Pomeranje udesno\tabularnewline
5 & \texttt{101} & \texttt{0} & \texttt{011} & \texttt{110} & \raggedright Bez akcije\tabularnewline
6 & \texttt{101} & \texttt{0} & \texttt{0\underline{0}1} & \texttt{11\underline{1}} & \raggedright Pomeranje udesno\tabularnewline
}%
\def\aritmetikaDugacka{\begin{longtable}{@{}lccccp{\aritmetikaKomentar}@{}}
\hline
Br. & M & C & A & P & \raggedright Komentar\tabularnewline
\hline
\endhead
\hline
\endfoot
\aritmetikaRedovi\end{longtable}}%
\def\aritmetikaKratka{\begin{tabular}{@{}lccccp{\aritmetikaKomentar}@{}}
\hline
Br. & M & C & A & P & \raggedright Komentar\tabularnewline
\hline
\aritmetikaRedovi\hline
\end{tabular}}%
\def\aritmetikaRedom{\par\global\splitmaxdepth=\dp\strutbox\begingroup\offinterlineskip\let\tabularnewline\cr\def\hline{\noalign{\hrule\penalty0\vskip-\arrayrulewidth\hrule}}%
\halign{\strut##\hfil&\hskip2\tabcolsep\hfil##\hfil&\hskip2\tabcolsep\hfil##\hfil&\hskip2\tabcolsep\hfil##\hfil&\hskip2\tabcolsep\hfil##\hfil&\hskip2\tabcolsep\vtop{\hsize\aritmetikaKomentar\noindent\strut##\strut}\cr
\hline
Br. & M & C & A & P & \raggedright Komentar\tabularnewline
\hline
\aritmetikaRedovi\hline
}\endgroup\par}%
\aritmetikaTabela
\endgroup
\ifaritmetikaPreko\twocolumn\fi
\endgroup
\global\let\aritmetikaIznad\relax
)"},
    {"LatexOfTheQuotient", izvoz::Latex, &Kolicnik,
     R"(% \usepackage{graphicx}
% \usepackage{longtable}
\begingroup
\def\aritmetikaMeri{\setlength{\tabcolsep}{0.4em}%
\setbox0\hbox{\begin{tabular}{@{}cccc@{}}Br.&M&A&P\\0&\texttt{010}&\texttt{000}&\texttt{111}\end{tabular}}%
\setbox2\hbox{\begin{tabular}{@{}l@{}}Komentar\\Pocetno\\stanje\\Pomeranje\\ulevo\\P0\textless{}-0\\Oduziomanje\\neuspesno.\\A\\ostaje\\nepromenjen.\\P0\textless{}-1\\Oduzimanje\\uspesno.\end{tabular}}%
\dimen0=\dimexpr\wd0+\wd2+2\tabcolsep\relax}%
\def\aritmetikaOdbij{%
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
\let\aritmetikaVelicina\relax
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
\def\aritmetikaPanel{\raggedright\interlinepenalty=10000\noindent
A = 7 binarno 0 111\\*
B = 2 binarno 0 010\\*
Rezultat = 3 binarno 0 011\par}%
\setbox8\vbox{\aritmetikaPanel}{\aritmetikaPanel}\nobreak
\begingroup
\aritmetikaVelicina\aritmetikaMeri
\dimen0=\dimexpr\linewidth-\wd0-2\tabcolsep\relax
\ifdim\dimen0<\wd2 \dimen0=\wd2 \fi
\edef\aritmetikaKomentar{\the\dimen0}%
\def\aritmetikaRedovi{%
0 & \texttt{010} & \texttt{000} & \texttt{111} & \raggedright Pocetno stanje\tabularnewline
1 & \texttt{010} & \texttt{00\underline{1}} & \texttt{111} & \raggedright Pomeranje ulevo\tabularnewline
2 & \texttt{010} & \texttt{001} & \texttt{11\underline{0}} & \raggedright P0\textless{}-0 Oduziomanje neuspesno. A ostaje nepromenjen.\tabularnewline
3 & \texttt{010} & \texttt{0\underline{1}1} & \texttt{110} & \raggedright Pomeranje ulevo\tabularnewline
4 & \texttt{*} & \texttt{0\underline{0}1} & \texttt{*} & \raggedright P0\textless{}-1 Oduzimanje uspesno.\tabularnewline
5 & \texttt{010} & \texttt{0\underline{1}1} & \texttt{1\underline{01}} & \raggedright Pomeranje ulevo\tabularnewline
6 & \texttt{*} & \texttt{0\underline{0}1} & \texttt{*} & \raggedright P0\textless{}-1 Oduzimanje uspesno.\tabularnewline
}%
\def\aritmetikaDugacka{\begin{longtable}{@{}lcccp{\aritmetikaKomentar}@{}}
\hline
Br. & M & A & P & \raggedright Komentar\tabularnewline
\hline
\endhead
\hline
\endfoot
\aritmetikaRedovi\end{longtable}}%
\def\aritmetikaKratka{\begin{tabular}{@{}lcccp{\aritmetikaKomentar}@{}}
\hline
Br. & M & A & P & \raggedright Komentar\tabularnewline
\hline
\aritmetikaRedovi\hline
\end{tabular}}%
\def\aritmetikaRedom{\par\global\splitmaxdepth=\dp\strutbox\begingroup\offinterlineskip\let\tabularnewline\cr\def\hline{\noalign{\hrule\penalty0\vskip-\arrayrulewidth\hrule}}%
\halign{\strut##\hfil&\hskip2\tabcolsep\hfil##\hfil&\hskip2\tabcolsep\hfil##\hfil&\hskip2\tabcolsep\hfil##\hfil&\hskip2\tabcolsep\vtop{\hsize\aritmetikaKomentar\noindent\strut##\strut}\cr
\hline
Br. & M & A & P & \raggedright Komentar\tabularnewline
\hline
\aritmetikaRedovi\hline
}\endgroup\par}%
\aritmetikaTabela
\endgroup
\ifaritmetikaPreko\twocolumn\fi
\endgroup
\global\let\aritmetikaIznad\relax
)"},
};

// The case's own name ends the test's name, as in
// Izvoz/FormatTest.WritesTheWholeProcedure/TekstOfTheProduct. GoogleTest takes letters, digits and
// underscores there and refuses a name used twice, which binds the names chosen in the array.
INSTANTIATE_TEST_SUITE_P(Izvoz, FormatTest, ::testing::ValuesIn(slucajevi),
                         [](const auto& info) { return std::string(info.param.ime); });

// One row whose comment is the given text, division layout.
Izvestaj SaKomentarom(const std::string& komentar) {
    // Built by hand instead of computed, so that a test can put a text into the comment cell that
    // no procedure would give. Tests that need another panel change the returned copy.
    Izvestaj izvestaj;
    // Name, decimal value and binary text of a panel line, written out as "A = 1 binarno 0 001".
    // The order matters to the tests below, which change the first and the last entry.
    izvestaj.panel = {{"A", "1", "0 001"}, {"B", "1", "0 001"}, {"Rezultat", "1", "0 001"}};
    izvestaj.zaglavlja = {"Br.", "M", "A", "P", "Komentar"};
    // The register columns between "Br." and "Komentar", here M, A and P; it has to agree with the
    // headings and with the cells of the row.
    izvestaj.brojPolja = 3;
    // The "*" stands in a register cell on purpose, so that its treatment there can be told from
    // that of a star in the comment.
    izvestaj.redovi = {{"0", "001", "*", "000", komentar}};
    // Runs parallel to the row: a mark per bit for a register cell, and an empty text for the row
    // number, the "*" and the comment, which have no bits to mark.
    izvestaj.oznake = {{"", "000", "", "000", ""}};
    return izvestaj;
}

// The row's line of the writer's output, header and panel left out.
std::string RedCsv(const std::string& komentar) {
    // The header holds no line break of its own, so the first \r\n is the header's end, and adding
    // 2 steps over both characters. A break inside the comment comes later in the text and is
    // returned with the row.
    const std::string csv = izvoz::Csv(SaKomentarom(komentar));
    return csv.substr(csv.find("\r\n") + 2);
}

TEST(Csv, QuotesACellOnlyWhenItHoldsACommaAQuoteOrALineBreak) {
    // Blanks, "=" and "+" do not call for quotes.
    EXPECT_EQ(RedCsv("A = A+M"), "0,001,*,000,A = A+M\r\n");
    // A semicolon stays bare as well, because the separator written is the comma.
    EXPECT_EQ(RedCsv("P0<-1; 100% & #"), "0,001,*,000,P0<-1; 100% & #\r\n");
    EXPECT_EQ(RedCsv("a, b"), "0,001,*,000,\"a, b\"\r\n");
    // A quote inside a quoted cell is doubled, so the text ends in three: two for the quote after
    // "da" and one that closes the cell.
    EXPECT_EQ(RedCsv("rekao \"da\""), "0,001,*,000,\"rekao \"\"da\"\"\"\r\n");
    // The shortest such case: one opening quote, the quote doubled and one closing quote make
    // four.
    EXPECT_EQ(RedCsv("\""), "0,001,*,000,\"\"\"\"\r\n");
    // The break inside the cell stays a lone \n while the row itself ends in \r\n; turning the one
    // into the other would change the text that is read back.
    EXPECT_EQ(RedCsv("dva\nreda"), "0,001,*,000,\"dva\nreda\"\r\n");
    EXPECT_EQ(RedCsv("dva\r\nreda"), "0,001,*,000,\"dva\r\nreda\"\r\n");
}

TEST(Latex, EscapesEveryReservedCharacter) {
    // One text with the reserved characters side by side. It has to be escaped in a single pass:
    // replacing the backslash first and the braces afterwards would also escape the braces of
    // \textbackslash{}.
    const std::string latex = izvoz::Latex(SaKomentarom(R"(P0<-1 > 100% & $5 #1 a_b {c} ^ ~ \ |)"));
    EXPECT_NE(
        latex.find(
            R"( & \raggedright P0\textless{}-1 \textgreater{} 100\% \& \$5 \#1 a\_b \{c\} )"
            R"(\textasciicircum{} \textasciitilde{} \textbackslash{} \textbar{}\tabularnewline)"),
        std::string::npos)
        << latex;
}

// Neither pdflatex's default encoding nor XeTeX's and LuaTeX's default font
// has Cyrillic letters: a fragment with a Cyrillic text names iftex and the
// fonts of each engine after graphicx and longtable, one without does not.
TEST(Latex, AsksForCyrillicFontsOnlyWhenATextIsCyrillic) {
    // The two package lines with which both fragments have to begin, whatever their script.
    const std::string paketi = "% \\usepackage{graphicx}\n% \\usepackage{longtable}\n";
    // The comment alone is Cyrillic while the headings and the panel stay Latin, so a single
    // Cyrillic text has to be enough to ask for the fonts.
    const std::string cirilica = izvoz::Latex(SaKomentarom("Померање улево"));
    // Calling rfind with position 0 tries that position and no other, so a result of 0 means that
    // the fragment starts with this text. Ending the text with \begingroup shows that nothing else
    // comes between the font lines and the table.
    EXPECT_EQ(cirilica.rfind(paketi + "% \\usepackage{iftex}\n"
                                      "% \\ifPDFTeX\\usepackage[T2A]{fontenc}\\else"
                                      "\\usepackage{fontspec}\\setmainfont{DejaVu Serif}"
                                      "\\setsansfont{DejaVu Sans}\\setmonofont{DejaVu Sans Mono}"
                                      "\\fi\n\\begingroup\n",
                             0),
              0U)
        << cirilica;
    const std::string latinica = izvoz::Latex(SaKomentarom("Pomeranje ulevo"));
    // Here \begingroup follows the two packages at once, which leaves no room for a font line.
    EXPECT_EQ(latinica.rfind(paketi + "\\begingroup\n", 0), 0U) << latinica;
}

// A worksheet's rows are written in by hand: rules between all rows and
// columns, its empty rows 7 mm high; the key has neither. The layouts
// themselves are compiled by the engines.
TEST(Latex, RulesAWorksheetAndMakesItsEmptyRowsTall) {
    // A procedure long enough to have a row 25, which the search below needs. std::get throws if
    // Izracunaj gave something other than a report, and the test then fails at this line.
    const Izvestaj kljuc = std::get<Izvestaj>(proracun::Izracunaj(
        {proracun::Zapis::PotpuniKomplement, 8, proracun::Operacija::Deljenje, -100, 7}));
    const std::string listic = izvoz::Latex(vezba::PrazanListic(kljuc));
    // A bar on both sides of each column draws the vertical rules; the key's columns further down
    // have none and cut the outer padding with @{} instead.
    EXPECT_NE(listic.find("\\begin{longtable}{|l|c|c|c|p{\\aritmetikaKomentar}|}"),
              std::string::npos)
        << listic;
    // Row 0 stays filled in as the starting point, its M holding the divisor: 7 = 00000111.
    EXPECT_NE(listic.find("\n0 & \\texttt{00000111} & "), std::string::npos) << listic;
    // An empty row keeps its number, while its registers and comment are blank. The rule has no
    // width and so prints nothing, but it reaches 2.5 mm below the baseline and 4.5 mm above,
    // which holds the row open at 7 mm. The \hline after the row is the line between it and the
    // next.
    EXPECT_NE(listic.find("\n25\\rule[-2.5mm]{0pt}{7mm} & \\texttt{} & \\texttt{} & \\texttt{} & "
                          "\\raggedright \\tabularnewline\\hline\n"),
              std::string::npos)
        << listic;
    // The same report written directly, to show that the ruled layout comes from the worksheet and
    // not from the procedure or its length.
    const std::string tabela = izvoz::Latex(kljuc);
    EXPECT_NE(tabela.find("\\begin{longtable}{@{}lcccp{\\aritmetikaKomentar}@{}}"),
              std::string::npos);
    // The bracket belongs to the strut of the empty rows; the \hrule in the fragment's own macros
    // does not match this search.
    EXPECT_EQ(tabela.find("\\rule["), std::string::npos);
}

// The panel's long binary texts may break between groups of eight bits.
TEST(Latex, LetsALongBinaryTextBreakAfterEveryEighthBit) {
    Izvestaj izvestaj = SaKomentarom("A = A+M");
    // Seventeen bits after the sign: two full groups and one bit over. The last panel line is the
    // one changed, as it ends in \par where the others end in a line break.
    izvestaj.panel.back().binarno = "0 00000000000000001";
    // Groups are counted from the left and begin after the sign and its blank, so the breaks fall
    // after bits 8 and 16 and the single 1 is left at the end.
    EXPECT_NE(izvoz::Latex(izvestaj).find(
                  "Rezultat = 1 binarno 0 00000000\\allowbreak{}00000000\\allowbreak{}1\\par}"),
              std::string::npos)
        << izvoz::Latex(izvestaj);
}

TEST(Html, EscapesMarkupInCellsAndPanel) {
    Izvestaj izvestaj = SaKomentarom(R"(a<b & "c">)");
    // The panel is written by another part of the document than the cells, so it gets a character
    // of its own to escape.
    izvestaj.panel.front().ime = "A < B";
    const std::string html = izvoz::HtmlDokument(izvestaj);
    // The ampersand has to be escaped once and before, or together with, the rest; done last, it
    // would turn &lt; into &amp;lt;.
    EXPECT_NE(html.find("<td>a&lt;b &amp; &quot;c&quot;&gt;</td>"), std::string::npos) << html;
    EXPECT_NE(html.find("<pre>A &lt; B = 1 binarno 0 001\n"), std::string::npos) << html;
}

TEST(Markdown, EscapesWhatWouldBreakTheTableOrBecomeEmphasis) {
    // A bare pipe would end the cell, stars and underscores would start emphasis, and a backquote
    // would open a code span.
    const std::string md = izvoz::Markdown(SaKomentarom(R"(a|b *c* _d_ `e` \f)"));
    // The star of the register cell stays bare between backquotes, since a backslash inside a code
    // span would be shown as it is; the stars of the comment are escaped. The backslash of \f is
    // itself doubled.
    EXPECT_NE(md.find(R"(| 0 | `001` | `*` | `000` | a\|b \*c\* \_d\_ \`e\` \\f |)"),
              std::string::npos)
        << md;
}

TEST(Format, NamesAndExtensionsChooseTheWriter) {
    EXPECT_EQ(izvoz::FormatPoImenu("tekst"), izvoz::Format::Tekst);
    EXPECT_EQ(izvoz::FormatPoImenu("md"), izvoz::Format::Markdown);
    // Names and extensions are separate lists: "txt" is an extension of the text format but not
    // its name.
    EXPECT_EQ(izvoz::FormatPoImenu("txt"), std::nullopt);
    // Names are matched with their case, while an extension is not: "TeX" is accepted below.
    EXPECT_EQ(izvoz::FormatPoImenu("HTML"), std::nullopt);
    EXPECT_EQ(izvoz::FormatPoNastavku("txt"), izvoz::Format::Tekst);
    EXPECT_EQ(izvoz::FormatPoNastavku("TeX"), izvoz::Format::Latex);
    EXPECT_EQ(izvoz::FormatPoNastavku("pdf"), std::nullopt);
    // For HTML the format stands for the whole document, not for the bare table that HtmlTabela
    // gives.
    EXPECT_EQ(izvoz::Zapisi(izvoz::Format::Html, Proizvod), izvoz::HtmlDokument(Proizvod));
    EXPECT_EQ(izvoz::Zapisi(izvoz::Format::Csv, Kolicnik), izvoz::Csv(Kolicnik));
}

// A blank worksheet is for handwriting: tall rows, a register cell wide
// enough for its bits, every cell ruled on paper too; the key stays as it is.
TEST(Html, PrazanListicZaPisanjeRukom) {
    // Sixteen bits, so that the cell width expected below can be told from a fixed one.
    const auto izvestaj = std::get<proracun::Izvestaj>(proracun::Izracunaj(
        {proracun::Zapis::PotpuniKomplement, 16, proracun::Operacija::Deljenje, 7, 2}));
    const std::string listic = izvoz::HtmlDokument(vezba::PrazanListic(izvestaj));
    const std::string kljuc = izvoz::HtmlDokument(izvestaj);
    // The rule for cell borders has to open the print block, as the search runs across the line
    // break between them.
    EXPECT_NE(listic.find("@media print {\n  th, td { border: 1px solid #000; }"),
              std::string::npos);
    // Row 1 is the first to be filled in, as row 0 is given. The width follows from the bits,
    // 1.2em for each: 16 times 1.2em is 19.2em.
    EXPECT_NE(listic.find("<tr style=\"height:2em\"><td>1</td><td style=\"font-family:monospace;"
                          "white-space:nowrap;min-width:19.2em;"),
              std::string::npos)
        << listic;
    // What belongs to handwriting must not reach the key. The text searched for is printed on
    // failure, to tell which of the three was found.
    for (const char* samoListic : {"border-collapse", "height:2em", "min-width"}) {
        EXPECT_EQ(kljuc.find(samoListic), std::string::npos) << samoListic;
    }
    // Both print on A4, a task whole on its page where it fits.
    for (const std::string* list : {&listic, &kljuc}) {
        // These two rules are checked on both documents in one loop, as the page setup does not
        // depend on whether the rows are empty.
        EXPECT_NE(list->find("@page { size: A4; margin: 1.5cm; }"), std::string::npos) << *list;
        EXPECT_NE(list->find("section { break-inside: avoid; }"), std::string::npos) << *list;
    }
}

}  // namespace
