#include "izvoz/Ispit.h"

#include <algorithm>
#include <string_view>

#include "izvoz/Csv.h"
#include "izvoz/Html.h"
#include "izvoz/Latex.h"
#include "izvoz/Markdown.h"
#include "izvoz/Moodle.h"
#include "izvoz/Tekst.h"
#include "izvoz/Tsv.h"
#include "izvoz/Xlsx.h"

namespace izvoz {

namespace {

// Each task's text after the one before it, the name line (when there is
// one) before them all; razmak between every two parts.
template <typename F>
std::string JedanZaDrugim(const Ispit& ispit, std::string_view razmak, F&& zadatak) {
    std::string izlaz;
    if (!ispit.linijaImena.empty()) {
        izlaz += zadatak.linijaImena(ispit.linijaImena);
    }
    for (const ZadatakIspita& jedan : ispit.zadaci) {
        if (!izlaz.empty()) {
            izlaz += razmak;
        }
        izlaz += zadatak(jedan);
    }
    return izlaz;
}

// A line of its own in a text format, written as the format writes a line.
struct Redom {
    std::string (*linija)(std::string_view);
    std::string (*procedura)(const proracun::Izvestaj&);

    [[nodiscard]] std::string linijaImena(std::string_view tekst) const { return linija(tekst); }
    std::string operator()(const ZadatakIspita& zadatak) const {
        return linija(zadatak.naslov) + procedura(zadatak.izvestaj);
    }
};

std::string Tekst(const Ispit& ispit) {
    return JedanZaDrugim(
        ispit, "\n",
        Redom{[](std::string_view tekst) { return std::string(tekst) + '\n'; }, &izvoz::Tekst});
}

std::string Markdown(const Ispit& ispit) {
    return JedanZaDrugim(
        ispit, "\n",
        Redom{[](std::string_view tekst) { return MarkdownIzbegnuto(tekst) + "  \n"; },
              &izvoz::Markdown});
}

// A title holds no separator nor quote, and a name line neither.
std::string Csv(const Ispit& ispit) {
    return JedanZaDrugim(
        ispit, "\r\n",
        Redom{[](std::string_view tekst) { return std::string(tekst) + "\r\n"; }, &izvoz::Csv});
}

std::string Tsv(const Ispit& ispit) {
    return JedanZaDrugim(
        ispit, "\n",
        Redom{[](std::string_view tekst) { return std::string(tekst) + '\n'; }, &izvoz::Tsv});
}

std::string Html(const Ispit& ispit) {
    std::string telo;
    if (!ispit.linijaImena.empty()) {
        telo += "<p>" + HtmlIzbegnuto(ispit.linijaImena) + "</p>\n";
    }
    for (const ZadatakIspita& zadatak : ispit.zadaci) {
        telo += "<section>\n<h2>" + HtmlIzbegnuto(zadatak.naslov) + "</h2>\n";
        telo += HtmlPanel(zadatak.izvestaj) + HtmlTabela(zadatak.izvestaj);
        telo += "</section>\n";
    }
    return HtmlDokument(ispit.zadaci.front().izvestaj, telo);
}

// The characters TeX reserves, in a title or the name line. A run of
// underscores is a line to write on, the runs of a line sharing what the
// text leaves of its width, so that the line fits a column or a slide; a
// run of blanks keeps a wider space, which TeX would fold into one.
std::string LatexTekst(std::string_view tekst) {
    std::string izlaz;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char znak = tekst[i];
        const std::size_t kraj = tekst.find_first_not_of(znak, i);
        const std::size_t niz = (kraj == std::string_view::npos ? tekst.size() : kraj) - i;
        if (znak == '_') {
            izlaz += "\\hrulefill{}";
            i += niz - 1;
            continue;
        }
        if (znak == ' ' && niz > 1) {
            izlaz += "\\quad ";
            i += niz - 1;
            continue;
        }
        switch (znak) {
            case '\\':
                izlaz += "\\textbackslash{}";
                break;
            case '~':
                izlaz += "\\textasciitilde{}";
                break;
            case '^':
                izlaz += "\\textasciicircum{}";
                break;
            case '#':
            case '$':
            case '%':
            case '&':
            case '{':
            case '}':
                izlaz += '\\';
                izlaz += znak;
                break;
            default:
                izlaz += znak;
        }
    }
    return izlaz;
}

// A task's title: an article's \section*, and on a beamer frame, where a
// section shows nowhere, a line of the frame title's font and colour. Its
// height goes into \aritmetikaIznad, which the fragment below takes off
// the height its table may have, since the title stays on its column (with
// iznad, the name line above the first task, which stays on a frame); the
// heading's mark that nothing may break after it, which the measuring sets
// for the whole document, is taken back before the title is set.
std::string NaslovLatex(const std::string& naslov, const std::string& iznad) {
    return "\\expandafter\\ifx\\csname usebeamercolor\\endcsname\\relax\n"
           "\\def\\aritmetikaNaslov{\\section*{" +
           naslov +
           "}}\\else\n"
           "\\def\\aritmetikaNaslov{\\par\\noindent{\\usebeamercolor[fg]{frametitle}"
           "\\usebeamerfont{frametitle}" +
           naslov +
           "\\par}\\nobreak}\\fi\n"
           "\\setbox0\\vbox{" +
           iznad +
           "\\aritmetikaNaslov}\\xdef\\aritmetikaIznad{\\the\\dimexpr\\ht0+\\dp0\\relax}"
           "\\global\\csname @nobreakfalse\\endcsname\\aritmetikaNaslov\n";
}

// The fragment's opening comment lines (its packages) go to the top of the
// sheet, each once; the rest is the task's body.
std::string Latex(const Ispit& ispit) {
    std::vector<std::string> paketi;
    std::string telo;
    std::string linijaImena;
    if (!ispit.linijaImena.empty()) {
        linijaImena = "\\noindent " + LatexTekst(ispit.linijaImena) + "\\par\n";
        telo += linijaImena;
    }
    for (const ZadatakIspita& zadatak : ispit.zadaci) {
        const std::string fragment = izvoz::Latex(zadatak.izvestaj);
        std::size_t pocetak = 0;
        while (fragment.compare(pocetak, 2, "% ") == 0) {
            const std::size_t kraj = fragment.find('\n', pocetak);
            const std::string linija = fragment.substr(pocetak, kraj - pocetak + 1);
            if (std::find(paketi.begin(), paketi.end(), linija) == paketi.end()) {
                paketi.push_back(linija);
            }
            pocetak = kraj == std::string::npos ? fragment.size() : kraj + 1;
        }
        telo += NaslovLatex(LatexTekst(zadatak.naslov),
                            &zadatak == &ispit.zadaci.front() ? linijaImena : std::string());
        telo += fragment.substr(pocetak);
    }
    std::string izlaz;
    for (const std::string& paket : paketi) {
        izlaz += paket;
    }
    return izlaz + telo;
}

std::string Xlsx(const Ispit& ispit) {
    std::vector<ListKnjige> listovi;
    for (const ZadatakIspita& zadatak : ispit.zadaci) {
        ListKnjige list{zadatak.imeLista, {zadatak.naslov}, zadatak.izvestaj};
        if (!ispit.linijaImena.empty()) {
            list.iznad.push_back(ispit.linijaImena);
        }
        listovi.push_back(std::move(list));
    }
    return izvoz::Xlsx(listovi, PrivremeniFolder());
}

}  // namespace

std::string ZapisiIspit(Format format, const Ispit& ispit) {
    switch (format) {
        case Format::Tekst:
            return Tekst(ispit);
        case Format::Tsv:
            return Tsv(ispit);
        case Format::Csv:
            return Csv(ispit);
        case Format::Markdown:
            return Markdown(ispit);
        case Format::Html:
            return Html(ispit);
        case Format::Latex:
            return Latex(ispit);
        case Format::Xlsx:
            return Xlsx(ispit);
        case Format::Moodle:
            return MoodleIspit(ispit, {}, vezba::BezPrevoda);
    }
    return {};
}

std::string MoodleIspit(const Ispit& ispit, std::string_view seme, const vezba::Prevodilac& prevedi,
                        VrstaKviza vrsta) {
    std::vector<PitanjeMoodla> pitanja;
    for (const ZadatakIspita& zadatak : ispit.zadaci) {
        pitanja.push_back({zadatak.naslov, zadatak.zadatak, zadatak.izvestaj});
    }
    return Moodle(pitanja, seme, prevedi, vrsta);
}

}  // namespace izvoz
