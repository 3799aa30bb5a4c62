/*
 * Runs one exercise row by row. Proveri, Savet and Pokazi act on the open row and do nothing once
 * all are done; a right check or a shown row ends in ZavrsiRed, which opens the next. They record
 * the kind of message and its data, and Poruka later turns these into text without changing the
 * session.
 */
#include "vezba/Sesija.h"

#include <utility>

#include "vezba/Reci.h"

namespace vezba {

Sesija::Sesija(proracun::Zapis zapis, proracun::Operacija operacija, proracun::Izvestaj izvestaj,
               proracun::Algoritam algoritam)
    : vezba_(zapis, operacija, std::move(izvestaj), algoritam) {}

std::optional<std::size_t> Sesija::SledecePolje(std::size_t registar) const {
    for (std::size_t r = registar + 1; r < vezba_.BrojRegistara(); ++r) {
        if (vezba_.Trazi(r)) {
            return r;
        }
    }
    return std::nullopt;
}

void Sesija::ZavrsiRed() {
    ++red_;
    provereno_ = false;
    nivoSaveta_ = 0;
    oznake_.clear();
    // Gotova replaces the kind the caller has set, so callers set theirs before this call; set
    // afterwards, it would hide the summary.
    if (!Otvorena()) {
        vrsta_ = Vrsta::Gotova;
    }
}

Sesija::Odziv Sesija::Proveri(const UnosReda& unos) {
    Odziv odziv;
    if (!Otvorena()) {
        return odziv;
    }
    UnosReda upisan = unos;
    // Missing fields become empty and surplus ones are dropped, so the loop below can index every
    // register.
    upisan.registri.resize(vezba_.BrojRegistara());
    for (std::size_t r = 0; r < vezba_.BrojRegistara(); ++r) {
        if (!vezba_.Trazi(r)) {
            upisan.registri[r] = vezba_.Vrednost(red_, r);
        }
    }
    provera_ = vezba_.Proveri(red_, upisan);
    redPoruke_ = red_;
    vrsta_ = Vrsta::Greska;
    if (!provera_.Potpun()) {
        // Nothing compared, nothing marked.
        oznake_.clear();
        // Returning here leaves provereno_ and pokusaja_ as they were, so the next full check
        // still counts as the first.
        odziv.fokus = provera_.kratki.front();
        return odziv;
    }
    oznake_ = provera_.pogresniBitovi;
    ++pokusaja_;
    // A row right after a hint, or at a later try, is not right at the first.
    const bool prvi = !provereno_ && nivoSaveta_ == 0;
    // Tested before provereno_ is set, so a row is listed once at most, also when its first check
    // came after a hint.
    if (!provereno_ && !provera_.Tacan()) {
        pogresniIzPrvog_.push_back(red_);
    }
    provereno_ = true;
    if (!provera_.Tacan()) {
        odziv.fokus = provera_.PrviPogresan().value_or(vezba_.BrojRegistara());
        return odziv;
    }
    tacnihIzPrvog_ += prvi ? 1 : 0;
    vrsta_ = Vrsta::Tacno;
    ZavrsiRed();
    odziv.redZavrsen = true;
    return odziv;
}

Sesija::Odziv Sesija::Savet() {
    if (!Otvorena()) {
        return {};
    }
    ++saveta_;
    // The third press brings this to 3 and goes on to Pokazi, where ZavrsiRed sets it back to 0
    // for the next row.
    ++nivoSaveta_;
    constexpr int Poslednji = 3;
    if (nivoSaveta_ >= Poslednji) {
        // Counted as a hint, and as a row shown.
        return Pokazi();
    }
    vrsta_ = Vrsta::Savet;
    redPoruke_ = red_;
    savetPoruke_ = nivoSaveta_;
    return {};
}

Sesija::Odziv Sesija::Pokazi() {
    if (!Otvorena()) {
        return {};
    }
    ++pokazanih_;
    vrsta_ = Vrsta::Nema;
    ZavrsiRed();
    Odziv odziv;
    odziv.redZavrsen = true;
    odziv.pokazan = true;
    return odziv;
}

std::string Sesija::Poruka(const Prevodilac& prevedi, const PrevodilacBroja& prevediBroj) const {
    switch (vrsta_) {
        case Vrsta::Nema:
            return {};
        case Vrsta::Greska:
            return Presuda(vezba_, provera_, prevedi, prevediBroj);
        case Vrsta::Tacno:
            return prevedi(tekstovi::TacnoReda);
        case Vrsta::Savet:
            return savetPoruke_ == 1 ? PrviSavet(vezba_, redPoruke_, prevedi)
                                     : DrugiSavet(vezba_, redPoruke_, prevedi);
        case Vrsta::Gotova: {
            // Row 0 is given, so it is no step: a procedure of 9 rows is summed up as 8.
            std::string tekst = Popuni(
                prevedi(tekstovi::Gotova),
                {std::to_string(vezba_.BrojRedova() - 1), std::to_string(tacnihIzPrvog_),
                 std::to_string(pokusaja_), std::to_string(saveta_), std::to_string(pokazanih_)});
            if (!pogresniIzPrvog_.empty()) {
                std::vector<std::string> redovi;
                for (const std::size_t red : pogresniIzPrvog_) {
                    redovi.push_back(std::to_string(red));
                }
                tekst += ' ';
                tekst += Popuni(
                    prevedi(redovi.size() == 1 ? tekstovi::PogresanRed : tekstovi::PogresniRedovi),
                    {Nabroj(redovi, prevedi)});
            }
            return tekst;
        }
    }
    return {};
}

}  // namespace vezba
