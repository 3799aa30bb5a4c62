/*
 * Builds sentences from a checked row or from a row of the exercise, passing phrases through the
 * translator and filling in registers, bits and row numbers. Greske gathers a row's faults;
 * Presuda puts the verdict before them and LinijaOcene the row number, so practice and grading
 * share the same wording. The two hints read the exercise itself and need no check. Nothing here
 * keeps state between calls.
 */
#include "vezba/Reci.h"

#include <string_view>

#include "vezba/Redovi.h"

namespace vezba {

namespace {

// The numbers of the bits marked "1" in a mask written most significant
// bit first: bit 0 is the last character.
std::vector<std::string> BitoviMaske(const std::string& maska) {
    std::vector<std::string> bitovi;
    for (std::size_t i = 0; i < maska.size(); ++i) {
        if (maska[i] == '1') {
            // For "101" the size is 3: i = 0 gives bit 2 and i = 2 gives bit 0, so the numbers
            // come out highest first.
            bitovi.push_back(std::to_string(maska.size() - 1 - i));
        }
    }
    return bitovi;
}

// An empty sentence adds neither text nor blank, so a caller can pass a result that may be empty,
// as Greske does with Objasnjenje's.
void Dodaj(std::string& tekst, const std::string& recenica) {
    if (recenica.empty()) {
        return;
    }
    tekst += tekst.empty() ? "" : " ";
    tekst += recenica;
}

// The comment as a step's name: no blank around it and no final full
// stop, which the hint's reason follows.
std::string Korak(const Vezba& vezba, std::size_t red, const Prevodilac& prevedi) {
    // The kind is told from the untranslated comment, since Vrsta compares with the procedures'
    // own texts; a translation would match none of them.
    if (Vrsta(vezba.Komentar(red)) == VrstaReda::Znak) {
        // The comment gives the reason already; the step alone.
        return "P = -P";
    }
    std::string korak = prevedi(vezba.Komentar(red).c_str());
    const std::size_t pocetak = korak.find_first_not_of(' ');
    // A text of blanks alone has no first other character, so all of it is erased.
    korak.erase(0, pocetak == std::string::npos ? korak.size() : pocetak);
    while (!korak.empty() && (korak.back() == ' ' || korak.back() == '.')) {
        korak.pop_back();
    }
    return korak;
}

}  // namespace

std::string Nabroj(const std::vector<std::string>& delovi, const Prevodilac& prevedi) {
    if (delovi.size() < 2) {
        return delovi.empty() ? std::string() : delovi.front();
    }
    std::string pre;
    // At least two parts are left here. The loop stops before the last: "a", "b", "c" make "a, b",
    // and the translated phrase joins "c" to it.
    for (std::size_t i = 0; i + 1 < delovi.size(); ++i) {
        pre += (i > 0 ? ", " : "") + delovi[i];
    }
    return Popuni(prevedi(tekstovi::IPoslednji), {pre, delovi.back()});
}

std::string Greske(const Vezba& vezba, const ProveraReda& provera, const Prevodilac& prevedi,
                   const PrevodilacBroja& prevediBroj, bool saOmaskom) {
    using namespace tekstovi;
    std::string tekst;
    std::vector<std::string> pogresni;
    for (const std::size_t r : provera.PogresniRegistri()) {
        const std::vector<std::string> bitovi = BitoviMaske(provera.pogresniBitovi[r]);
        // Singular and plural are chosen twice: here by the register's wrong bits, below by the
        // number of wrong registers. A alone with bits 2 and 0 takes Bitovi inside PogresanJe.
        pogresni.push_back(Popuni(prevedi(bitovi.size() == 1 ? Bit : Bitovi),
                                  {vezba.ImeRegistra(r), Nabroj(bitovi, prevedi)}));
    }
    if (!pogresni.empty()) {
        Dodaj(tekst, Popuni(prevedi(pogresni.size() == 1 ? PogresanJe : PogresniSu),
                            {Nabroj(pogresni, prevedi)}));
    }
    for (std::size_t r = 0; r < provera.stanja.size(); ++r) {
        switch (provera.stanja[r]) {
            case StanjeRegistra::Prazan:
                Dodaj(tekst, Popuni(prevedi(NijeUpisan), {vezba.ImeRegistra(r)}));
                break;
            case StanjeRegistra::Kratak:
            case StanjeRegistra::Dug:
                Dodaj(tekst, PorukaKratkog(prevediBroj, vezba.ImeRegistra(r), vezba.Sirina(r),
                                           provera.duzine[r]));
                break;
            // A right register has no fault to tell, and one with wrong bits is already in the
            // joint sentence above.
            case StanjeRegistra::Tacan:
            case StanjeRegistra::PogresniBitovi:
                break;
        }
    }
    if (!provera.komentarTacan) {
        Dodaj(tekst, prevedi(provera.komentarUpisan ? KomentarNijeTacan : KomentarNijeUpisan));
    }
    if (saOmaskom) {
        Dodaj(tekst, Objasnjenje(provera, prevedi));
    }
    return tekst;
}

std::string Objasnjenje(const ProveraReda& provera, const Prevodilac& prevedi) {
    // Only a pointer is passed on, so the slip's message must end in a null character.
    return provera.omaska == Omaska::Nema ? std::string()
                                          : prevedi(PorukaOmaske(provera.omaska).data());
}

std::string Presuda(const Vezba& vezba, const ProveraReda& provera, const Prevodilac& prevedi,
                    const PrevodilacBroja& prevediBroj) {
    // This must come before the verdict: a row with a short field has not been compared, so it is
    // neither right nor wrong yet.
    if (!provera.Potpun()) {
        std::string tekst;
        for (const std::size_t r : provera.kratki) {
            Dodaj(tekst, PorukaKratkog(prevediBroj, vezba.ImeRegistra(r), vezba.Sirina(r),
                                       provera.duzine[r]));
        }
        return tekst;
    }
    if (provera.Tacan()) {
        return prevedi(tekstovi::TacnoReda);
    }
    std::string tekst = prevedi(tekstovi::Netacno);
    Dodaj(tekst, Greske(vezba, provera, prevedi, prevediBroj, true));
    return tekst;
}

std::string LinijaOcene(const Vezba& vezba, std::size_t red, const ProveraReda& provera,
                        const Prevodilac& prevedi, const PrevodilacBroja& prevediBroj) {
    return Popuni(prevedi(tekstovi::Red),
                  {std::to_string(red), Greske(vezba, provera, prevedi, prevediBroj, false)});
}

std::string PrviSavet(const Vezba& vezba, std::size_t red, const Prevodilac& prevedi) {
    // The copy gives the translator a null-terminated text that lives through the call.
    const std::string razlog(vezba.Razlog(red));
    return Popuni(prevedi(tekstovi::OvajKorak),
                  {Korak(vezba, red, prevedi), prevedi(razlog.c_str())});
}

std::string DrugiSavet(const Vezba& vezba, std::size_t red, const Prevodilac& prevedi) {
    std::vector<std::string> imena;
    for (const std::size_t r : vezba.Menjaju(red)) {
        imena.push_back(vezba.ImeRegistra(r));
    }
    // No changed register needs a sentence of its own, as the other two have a place for names to
    // fill.
    if (imena.empty()) {
        return prevedi(tekstovi::NeMenjaSe);
    }
    return Popuni(prevedi(imena.size() == 1 ? tekstovi::MenjaSe : tekstovi::MenjajuSe),
                  {Nabroj(imena, prevedi)});
}

}  // namespace vezba
