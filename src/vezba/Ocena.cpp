#include "vezba/Ocena.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "vezba/Komentari.h"
#include "vezba/Razmaci.h"
#include "vezba/Reci.h"
#include "vezba/Znakovi.h"

namespace vezba {

namespace {

// The cell without its blanks, wherever they are: a student groups bits
// as "0000 0111", a spreadsheet pads them.
std::string BezRazmaka(std::string_view celija) {
    std::string tekst;
    for (const char znak : celija) {
        if (znak != ' ' && znak != '\t') {
            tekst += znak;
        }
    }
    // A no-break space is two bytes in UTF-8, so the loop over single characters cannot drop it.
    // The search goes on from the same place because erasing moves the rest of the text there.
    constexpr std::string_view Nedeljiv = "\xC2\xA0";
    for (std::size_t mesto = tekst.find(Nedeljiv); mesto != std::string::npos;
         mesto = tekst.find(Nedeljiv, mesto)) {
        tekst.erase(mesto, Nedeljiv.size());
    }
    return tekst;
}

bool SamoBitovi(std::string_view tekst) {
    return !tekst.empty() && tekst.find_first_not_of("01") == std::string_view::npos;
}

// The bits with their leading zeros back, when they are fewer.
std::string KaoRegistar(std::string bitovi, std::size_t sirina) {
    // "101" in a register of 8 becomes "00000101". An empty cell fails SamoBitovi and stays empty,
    // so it is not taken for a zero; a text that is too long is left as it is.
    if (SamoBitovi(bitovi) && bitovi.size() < sirina) {
        bitovi.insert(0, sirina - bitovi.size(), '0');
    }
    return bitovi;
}

// A number as a spreadsheet writes one it made of a long run of bits:
// digits with a decimal point or comma, or with an exponent.
bool KaoBrojTabelarnog(std::string_view tekst) {
    constexpr auto Nema = std::string_view::npos;
    const auto cifre = [](std::string_view deo) {
        return !deo.empty() && deo.find_first_not_of("0123456789") == Nema;
    };
    const auto bezZnaka = [](std::string_view deo) {
        if (!deo.empty() && (deo.front() == '-' || deo.front() == '+')) {
            deo.remove_prefix(1);
        }
        return deo;
    };
    // "1.11E+031" passes: the exponent "+031" is digits after its sign, and "1.11" splits into "1"
    // and "11".
    tekst = bezZnaka(tekst);
    const std::size_t eksponent = tekst.find_first_of("eE");
    if (eksponent != Nema && !cifre(bezZnaka(tekst.substr(eksponent + 1)))) {
        return false;
    }
    const std::string_view osnova = tekst.substr(0, eksponent);
    const std::size_t zarez = osnova.find_first_of(".,");
    // Without a point or comma only an exponent marks a number, so plain digits such as "1021" do
    // not count as one.
    if (zarez == Nema) {
        return eksponent != Nema && cifre(osnova);
    }
    // Digits must stand before the separator but may be absent after it: "1," passes, ".5" does
    // not.
    return cifre(osnova.substr(0, zarez)) &&
           (zarez + 1 == osnova.size() || cifre(osnova.substr(zarez + 1)));
}

// Whether the cell is short bits that get their leading zeros back.
bool Kratak(std::string_view bitovi, std::size_t sirina) {
    return SamoBitovi(bitovi) && bitovi.size() < sirina;
}

// What the grading of the rows learns of the whole table.
struct Zapazeno {
    // The leading zeros go back (in), and a cell got them (out).
    bool vratiNule = false;
    bool vracene = false;
    // A cell reads as a number a spreadsheet made of bits.
    bool broj = false;
};

Ocena::PogresanRed OceniRed(const Vezba& vezba, std::size_t red,
                            const std::vector<std::string>& celije, Zapazeno& zapazeno,
                            const std::vector<std::string>& prevodi) {
    const std::size_t polja = vezba.BrojRegistara();
    Ocena::PogresanRed ocena{red, {}, {}, false, Omaska::Nema, {}};
    UnosReda unos;
    unos.registri.resize(polja);
    for (std::size_t r = 0; r < polja; ++r) {
        const std::string_view celija =
            r + 1 < celije.size() ? BezRazmakaNaKrajevima(celije[r + 1]) : std::string_view();
        const std::string bitovi = BezRazmaka(celija);
        if (!bitovi.empty() && !SamoBitovi(bitovi) && bitovi != "*") {
            // No bits to mark: the cell is reported as it is, and not twice.
            ocena.nisuBitovi.push_back({r, std::string(celija)});
            zapazeno.broj = zapazeno.broj || KaoBrojTabelarnog(bitovi);
            unos.registri[r] = vezba.Vrednost(red, r);
        } else {
            // Short bits are the check's to say, unless their zeros go back.
            zapazeno.vracene =
                zapazeno.vracene || (zapazeno.vratiNule && Kratak(bitovi, vezba.Sirina(r)) &&
                                     vezba.PrikazujeBitove(red, r));
            unos.registri[r] = zapazeno.vratiNule ? KaoRegistar(bitovi, vezba.Sirina(r)) : bitovi;
        }
    }
    const std::string_view komentar =
        polja + 1 < celije.size() ? BezRazmakaNaKrajevima(celije[polja + 1]) : std::string_view();
    const bool isti = IstiKomentar(komentar, vezba.Komentar(red)) ||
                      std::any_of(prevodi.begin(), prevodi.end(), [&](const std::string& prevod) {
                          return IstiKomentar(komentar, prevod);
                      });
    unos.komentar = isti ? vezba.Komentar(red) : std::string(komentar);
    ocena.provera = vezba.Proveri(red, unos);
    for (const std::size_t r : ocena.provera.PogresniRegistri()) {
        Ocena::PogresanRegistar registar{r, {}};
        const std::string& maska = ocena.provera.pogresniBitovi[r];
        for (std::size_t i = 0; i < maska.size(); ++i) {
            if (maska[i] == '1') {
                registar.bitovi.push_back(maska.size() - 1 - i);
            }
        }
        ocena.registri.push_back(std::move(registar));
    }
    ocena.pogresanKomentar = !ocena.provera.komentarTacan;
    ocena.omaska = ocena.nisuBitovi.empty() ? ocena.provera.omaska : Omaska::Nema;
    return ocena;
}

// The row's number as its first cell gives it: digits alone.
std::optional<std::size_t> BrojReda(const std::vector<std::string>& celije) {
    if (celije.empty()) {
        return std::nullopt;
    }
    const std::string_view broj = BezRazmakaNaKrajevima(celije.front());
    // Nine digits fit even a 32-bit unsigned long, so std::stoul below cannot throw for a number
    // out of range, and the digit test rules out text it could not convert.
    constexpr std::size_t NajviseCifara = 9;
    if (broj.empty() || broj.size() > NajviseCifara ||
        broj.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    return std::stoul(std::string(broj));
}

// Whether a line of the file is a row of the table: it has a number, or
// bits in a register cell (what a spreadsheet made of bits counts too). A
// name line or a line of text between two tasks is neither.
bool JeRed(const std::vector<std::string>& celije, std::size_t polja) {
    if (BrojReda(celije)) {
        return true;
    }
    for (std::size_t r = 1; r <= polja && r < celije.size(); ++r) {
        const std::string bitovi = BezRazmaka(celije[r]);
        if (!bitovi.empty() &&
            (bitovi.find_first_not_of("01*") == std::string::npos || KaoBrojTabelarnog(bitovi))) {
            return true;
        }
    }
    return false;
}

// The procedure's row each row of the table stands for: its number, or
// for a run of rows without one, the places after the numbered row before
// the run (from row 0 at the start).
std::vector<std::size_t> Mesta(const std::vector<const std::vector<std::string>*>& redovi) {
    std::vector<std::optional<std::size_t>> brojevi;
    brojevi.reserve(redovi.size());
    for (const auto* red : redovi) {
        brojevi.push_back(BrojReda(*red));
    }
    std::vector<std::size_t> mesta(redovi.size());
    std::optional<std::size_t> prethodni;
    for (std::size_t i = 0; i < brojevi.size();) {
        if (brojevi[i]) {
            mesta[i] = *brojevi[i];
            prethodni = brojevi[i];
            ++i;
            continue;
        }
        std::size_t kraj = i;
        while (kraj < brojevi.size() && !brojevi[kraj]) {
            ++kraj;
        }
        const std::size_t prvo = prethodni ? *prethodni + 1 : 0;
        for (std::size_t j = i; j < kraj; ++j) {
            mesta[j] = prvo + (j - i);
        }
        i = kraj;
    }
    return mesta;
}

// Whether a spreadsheet dropped row 0's leading zeros: a cell of it that
// is bits and shorter than its register.
bool RedNulaBezNula(const Vezba& vezba, const std::vector<std::string>& celije) {
    for (std::size_t r = 0; r < vezba.BrojRegistara() && r + 1 < celije.size(); ++r) {
        if (vezba.PrikazujeBitove(0, r) && Kratak(BezRazmaka(celije[r + 1]), vezba.Sirina(r))) {
            return true;
        }
    }
    return false;
}

// "10, 11 i 14", three or more numbers in a row as "3 do 7".
std::string Spisak(const std::vector<std::size_t>& brojevi, const Prevodilac& prevedi) {
    std::vector<std::string> delovi;
    // Needs ascending numbers to find runs. For 3, 4, 5, 6, 7, 9 the first run ends at index 4 and
    // becomes one part, then 9 stands alone. In 10, 11, 14 the run of two is too short, so 10 is
    // written by itself and the search starts again at 11.
    for (std::size_t i = 0; i < brojevi.size();) {
        std::size_t kraj = i;
        while (kraj + 1 < brojevi.size() && brojevi[kraj + 1] == brojevi[kraj] + 1) {
            ++kraj;
        }
        constexpr std::size_t NajkraciRaspon = 3;
        if (kraj - i + 1 >= NajkraciRaspon) {
            delovi.push_back(Popuni(prevedi(tekstovi::Raspon),
                                    {std::to_string(brojevi[i]), std::to_string(brojevi[kraj])}));
            i = kraj + 1;
        } else {
            delovi.push_back(std::to_string(brojevi[i]));
            ++i;
        }
    }
    std::string spisak;
    // The last part is left out here because IPoslednji joins it with its own word: "10, 11" and
    // "14" are filled in separately.
    for (std::size_t i = 0; i + 1 < delovi.size(); ++i) {
        spisak += (i > 0 ? ", " : "") + delovi[i];
    }
    if (delovi.size() < 2) {
        return delovi.empty() ? std::string() : delovi.front();
    }
    return Popuni(prevedi(tekstovi::IPoslednji), {spisak, delovi.back()});
}

}  // namespace

std::vector<std::string> Ocena::Linije(const Vezba& vezba, const Prevodilac& prevedi,
                                       const PrevodilacBroja& prevediBroj, bool objasni) const {
    using namespace tekstovi;
    std::vector<std::string> linije;
    if (bezBroja) {
        linije.emplace_back(prevedi(BezKoloneBroja));
    }
    for (const PogresanRed& red : pogresni) {
        const std::string broj = std::to_string(red.red);
        if (!red.provera.Tacan()) {
            linije.push_back(LinijaOcene(vezba, red.red, red.provera, prevedi, prevediBroj));
            if (objasni && red.omaska != Omaska::Nema) {
                linije.push_back("  " + prevedi(PorukaOmaske(red.omaska).data()));
            }
        }
        for (const NisuBitovi& celija : red.nisuBitovi) {
            linije.push_back(
                Popuni(prevedi(NijeNizBitova),
                       {broj, vezba.ImeRegistra(celija.registar), Skraceno(celija.celija)}));
        }
    }
    if (nedostaju.size() == 1) {
        linije.push_back(Popuni(prevedi(Nedostaje), {std::to_string(nedostaju.front())}));
    } else if (!nedostaju.empty()) {
        linije.push_back(Popuni(prevedi(Nedostaju), {Spisak(nedostaju, prevedi)}));
    }
    if (visak.size() == 1) {
        linije.push_back(Popuni(prevedi(VisakReda), {std::to_string(visak.front())}));
    } else if (!visak.empty()) {
        linije.push_back(Popuni(prevedi(Visak), {Spisak(visak, prevedi)}));
    }
    linije.push_back(Popuni(prevediBroj(Tacno, redova), {std::to_string(tacnih)}));
    if (vraceneNule) {
        linije.emplace_back(prevedi(VraceneNule));
    }
    if (brojUmestoBitova) {
        linije.emplace_back(prevedi(KaoBrojevi));
    }
    return linije;
}

std::string Ocena::Tekst(const Vezba& vezba, const Prevodilac& prevedi,
                         const PrevodilacBroja& prevediBroj, bool objasni) const {
    std::string tekst;
    for (const std::string& linija : Linije(vezba, prevedi, prevediBroj, objasni)) {
        tekst += linija;
        tekst += '\n';
    }
    return tekst;
}

// The student's rows and the comments' translations are told apart by
// their names at every call.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
Ocena Oceni(const Vezba& vezba, const std::vector<std::vector<std::string>>& redovi,
            Citanje citanje, const std::vector<std::vector<std::string>>& prevedeniKomentari) {
    Ocena ocena;
    ocena.redova = vezba.BrojRedova();
    ocena.bezBroja = citanje.bezBroja;
    std::vector<const std::vector<std::string>*> tabela;
    for (const std::vector<std::string>& red : redovi) {
        if (!red.empty() && JeRed(red, vezba.BrojRegistara())) {
            tabela.push_back(&red);
        }
    }
    ocena.procitanih = tabela.size();
    // For each row of the procedure, the table's row graded against it.
    std::vector<const std::vector<std::string>*> uparen(ocena.redova, nullptr);
    const std::vector<std::size_t> mesta = Mesta(tabela);
    for (std::size_t i = 0; i < tabela.size(); ++i) {
        const std::size_t broj = mesta[i];
        if (broj < ocena.redova && uparen[broj] == nullptr) {
            uparen[broj] = tabela[i];
        } else {
            ocena.visak.push_back(broj);
        }
    }
    std::sort(ocena.visak.begin(), ocena.visak.end());
    ocena.visak.erase(std::unique(ocena.visak.begin(), ocena.visak.end()), ocena.visak.end());
    Zapazeno zapazeno;
    zapazeno.vratiNule = citanje.brojeviBitova || (!uparen.empty() && uparen.front() != nullptr &&
                                                   RedNulaBezNula(vezba, *uparen.front()));
    static const std::vector<std::string> Nijedan;
    for (std::size_t red = 0; red < ocena.redova; ++red) {
        if (uparen[red] == nullptr) {
            ocena.nedostaju.push_back(red);
            continue;
        }
        Ocena::PogresanRed pogresan =
            OceniRed(vezba, red, *uparen[red], zapazeno,
                     red < prevedeniKomentari.size() ? prevedeniKomentari[red] : Nijedan);
        if (pogresan.provera.Tacan() && pogresan.nisuBitovi.empty()) {
            ++ocena.tacnih;
        } else {
            ocena.pogresni.push_back(std::move(pogresan));
        }
    }
    ocena.vraceneNule = zapazeno.vracene;
    ocena.brojUmestoBitova = zapazeno.broj;
    return ocena;
}

}  // namespace vezba
