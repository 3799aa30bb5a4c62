#include "izvoz/Moodle.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "izvoz/Delovi.h"
#include "proracun/Izracunaj.h"
#include "proracun/Panel.h"
#include "vezba/Redovi.h"
#include "vezba/Vezba.h"
#include "vezba/Znakovi.h"

namespace izvoz {

namespace {

// An element's text; " stays, since a blank's answers escape it themselves.
std::string BezOznaka(std::string_view tekst) {
    std::string izlaz;
    DodajEntitete(izlaz, tekst, false);
    return izlaz;
}

// An answer or a feedback inside a blank: Moodle reads an unescaped } or ~
// as the blank's or the answer's end and # as the feedback's start, and
// asks for / and " to be escaped too; the backslash escapes itself. Then
// the HTML's entities.
std::string UBlanku(std::string_view tekst) {
    std::string izlaz;
    for (const char znak : tekst) {
        switch (znak) {
            case '}':
            case '#':
            case '~':
            case '/':
            case '"':
            case '\\':
                izlaz += '\\';
                break;
            default:
                break;
        }
        izlaz += znak;
    }
    // The backslashes go in first, so that they mark only the text's own characters and not those
    // of an entity: "1/2" leaves the loop as "1\/2".
    return BezOznaka(izlaz);
}

// Whether the slip's feedback speaks of what the student sees: a slip that
// copies the row before or after names a value the table shows there.
bool Vidljiva(const vezba::Vezba& vezba, std::size_t red, std::size_t registar,
              vezba::Omaska omaska) {
    if (omaska == vezba::Omaska::SledeciRed) {
        return red + 1 < vezba.BrojRedova() && vezba.PrikazujeBitove(red + 1, registar);
    }
    if (omaska == vezba::Omaska::PrethodniRed) {
        return vezba.PrikazujeBitove(red - 1, registar);
    }
    return true;
}

std::string Registar(const vezba::Vezba& vezba, std::size_t red, std::size_t registar,
                     const vezba::Prevodilac& prevedi,
                     const std::vector<vezba::OmaskaUCeliji>& omaske) {
    std::string blank = "{1:SHORTANSWER:=" + vezba.Celija(red, registar);
    for (const vezba::OmaskaUCeliji& omaska : omaske) {
        if (!Vidljiva(vezba, red, registar, omaska.omaska)) {
            continue;
        }
        blank += "~%0%" + omaska.tekst + "#" +
                 UBlanku(prevedi(std::string(vezba::PorukaOmaske(omaska.omaska)).c_str()));
    }
    blank += "~*#" + UBlanku(vezba::Popuni(prevedi(PogresanRegistar),
                                           {vezba.ImeRegistra(registar), std::to_string(red)}));
    return blank + "}";
}

// The right choice is found by comparing the run's own texts, and each is translated only as it is
// written, so a translation cannot change which one is marked. With three comments and the second
// one right, the blank is "{1:MULTICHOICE:a~=b~c}".
std::string Komentar(const vezba::Vezba& vezba, std::size_t red, const vezba::Prevodilac& prevedi) {
    std::string blank = "{1:MULTICHOICE:";
    const std::vector<std::string>& komentari = vezba.komentari();
    for (std::size_t i = 0; i < komentari.size(); ++i) {
        blank += i > 0 ? "~" : "";
        blank += komentari[i] == vezba.Komentar(red) ? "=" : "";
        blank += UBlanku(prevedi(komentari[i].c_str()));
    }
    return blank + "}";
}

bool Pomeranje(const vezba::Vezba& vezba, std::size_t red) {
    const vezba::VrstaReda vrsta = vezba::Vrsta(vezba.Komentar(red));
    return vrsta == vezba::VrstaReda::PomeranjeUlevo || vrsta == vezba::VrstaReda::PomeranjeUdesno;
}

// Whether the quiz asks the register of the row (row 0 is given).
bool TraziRegistar(const vezba::Vezba& vezba, std::size_t red, std::size_t registar,
                   VrstaKviza vrsta) {
    if (red == 0 || !vezba.PrikazujeBitove(red, registar)) {
        return false;
    }
    if (vrsta == VrstaKviza::Pun) {
        return vezba.Trazi(registar);
    }
    const std::string& ime = vezba.ImeRegistra(registar);
    return red + 1 == vezba.BrojRedova() && (ime == "A" || ime == "P");
}

bool TraziKomentar(const vezba::Vezba& vezba, std::size_t red, VrstaKviza vrsta) {
    return red > 0 && (vrsta == VrstaKviza::Pun || !Pomeranje(vezba, red));
}

// The question's text: HTML whose blanks Moodle's Cloze parser reads.
std::string Tekst(const PitanjeMoodla& pitanje, const vezba::Vezba& vezba,
                  const vezba::Prevodilac& prevedi, VrstaKviza vrsta) {
    const proracun::Izvestaj& prikaz = pitanje.izvestaj;
    std::string html = "<p>";
    const std::vector<std::string> panel = proracun::Panel(prikaz);
    for (std::size_t i = 0; i + 1 < panel.size(); ++i) {
        html += (i > 0 ? "<br>" : "") + BezOznaka(panel[i]);
    }
    html += "</p>\n<table border=\"1\">\n<thead><tr>";
    for (const std::string& zaglavlje : prikaz.zaglavlja) {
        html += "<th scope=\"col\">" + BezOznaka(zaglavlje) + "</th>";
    }
    html += "</tr></thead>\n<tbody>\n";
    for (std::size_t red = 0; red < prikaz.redovi.size(); ++red) {
        const std::vector<std::string>& celije = prikaz.redovi[red];
        html += "<tr><th scope=\"row\">" + BezOznaka(celije.front()) + "</th>";
        const auto omaske =
            red > 0 ? vezba.OmaskeCelija(red) : std::vector<std::vector<vezba::OmaskaUCeliji>>();
        for (std::size_t r = 0; r < vezba.BrojRegistara(); ++r) {
            html += "<td><code>";
            html += TraziRegistar(vezba, red, r, vrsta)
                        ? Registar(vezba, red, r, prevedi, omaske[r])
                        : BezOznaka(celije[r + 1]);
            html += "</code></td>";
        }
        html += "<td>" +
                (TraziKomentar(vezba, red, vrsta) ? Komentar(vezba, red, prevedi)
                                                  : BezOznaka(celije.back())) +
                "</td></tr>\n";
    }
    return html + "</tbody>\n</table>\n";
}

// A byte as a visible \xNN.
std::string Vidljiv(unsigned char bajt) {
    constexpr std::string_view Cifre = "0123456789abcdef";
    constexpr unsigned Pola = 4;
    constexpr unsigned Maska = 0x0FU;
    return std::string("\\x") + Cifre[bajt >> Pola] + Cifre[bajt & Maska];
}

// The length of the UTF-8 sequence the text begins with that XML 1.0 may
// hold; 0 for a control character, U+FFFE, U+FFFF or bytes that are no
// UTF-8.
std::size_t DozvoljenZnak(std::string_view tekst) {
    const vezba::Znak znak = vezba::ProcitajZnak(tekst);
    constexpr char32_t Razmak = 0x20;
    constexpr char32_t NijeZnak = 0xFFFE;
    constexpr char32_t NijeZnakNi = 0xFFFF;
    if (znak.kod < Razmak || znak.kod == NijeZnak || znak.kod == NijeZnakNi) {
        return 0;
    }
    return znak.duzina;
}

// The seed as the category's last part: a slash doubled (Moodle's way of
// keeping it in a name), and every character XML 1.0 cannot hold, even
// escaped, shown as the visible \xNN of its bytes.
std::string Kategorija(std::string_view kategorija) {
    std::string ime;
    while (!kategorija.empty()) {
        const std::size_t duzina = DozvoljenZnak(kategorija);
        if (duzina == 0) {
            ime += Vidljiv(static_cast<unsigned char>(kategorija.front()));
            kategorija.remove_prefix(1);
            continue;
        }
        const std::string_view znak = kategorija.substr(0, duzina);
        ime += znak == "/" ? std::string("//") : std::string(znak);
        kategorija.remove_prefix(duzina);
    }
    return "$course$/Aritmetika/" + ime;
}

}  // namespace

std::string Moodle(const std::vector<PitanjeMoodla>& pitanja, std::string_view kategorija,
                   const vezba::Prevodilac& prevedi, VrstaKviza vrsta) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    xml += "<question type=\"category\">\n<category><text>" + BezOznaka(Kategorija(kategorija)) +
           "</text></category>\n</question>\n";
    for (const PitanjeMoodla& pitanje : pitanja) {
        // The exercise's check reads the run's own texts, not a translation.
        proracun::Ishod ishod = proracun::Izracunaj(pitanje.zadatak);
        auto* izvestaj = std::get_if<proracun::Izvestaj>(&ishod);
        if (izvestaj == nullptr) {
            continue;
        }
        const vezba::Vezba vezba(pitanje.zadatak.zapis, pitanje.zadatak.operacija,
                                 std::move(*izvestaj), pitanje.zadatak.algoritam);
        xml += "<question type=\"cloze\">\n<name><text>" + BezOznaka(pitanje.naslov) +
               "</text></name>\n<questiontext format=\"html\"><text>" +
               BezOznaka(Tekst(pitanje, vezba, prevedi, vrsta)) +
               "</text></questiontext>\n<generalfeedback format=\"html\"><text></text>"
               "</generalfeedback>\n<penalty>0.3333333</penalty>\n<hidden>0</hidden>\n"
               "</question>\n";
    }
    return xml + "</quiz>\n";
}

}  // namespace izvoz
