#include "vezba/Omaske.h"

#include <algorithm>

#include "vezba/Bitovi.h"

namespace vezba {

namespace {

using Red = std::vector<std::string>;

Kandidat Tacno(Omaska omaska, const Red& red) {
    Kandidat kandidat{omaska, {}};
    for (const std::string& tekst : red) {
        kandidat.dozvoljeno.push_back({tekst});
    }
    return kandidat;
}

// Texts of the given widths, cut one after another from spoj.
Red Podeli(const std::string& spoj, const std::vector<std::size_t>& sirine) {
    Red delovi;
    std::size_t pocetak = 0;
    for (const std::size_t sirina : sirine) {
        delovi.push_back(spoj.substr(pocetak, sirina));
        pocetak += sirina;
    }
    return delovi;
}

// The two texts a register may show: its own and another (once if equal).
std::vector<std::string> Ili(const std::string& jedan, const std::string& drugi) {
    if (jedan == drugi) {
        return {jedan};
    }
    return {jedan, drugi};
}

void Povratak(const Okolina& o, std::vector<Kandidat>& kandidati) {
    const Red& pre = *o.prethodni;
    Kandidat kandidat = Tacno(Omaska::NijeVracen, *o.tacan);
    // Sign and magnitude shows the failed difference nowhere: it is what
    // the register would have held. Two's complement showed it a row ago.
    kandidat.dozvoljeno[o.a] = {o.zapis == proracun::Zapis::ZnakIAp
                                    ? bitovi::Razlika(pre[o.a], (*o.tacan)[o.m])
                                    : pre[o.a]};
    kandidati.push_back(std::move(kandidat));
}

void ObrnutaOperacija(const Okolina& o, std::vector<Kandidat>& kandidati) {
    const Red& pre = *o.prethodni;
    const std::string& m = (*o.tacan)[o.m];
    if (o.vrsta == VrstaReda::Sabiranje) {
        Kandidat kandidat = Tacno(Omaska::OduzetoUmestoSabiranja, *o.tacan);
        kandidat.dozvoljeno[o.a] = {bitovi::Razlika(pre[o.a], m)};
        if (o.imaC) {
            // A subtraction may leave its borrow in C, or nothing.
            kandidat.dozvoljeno[o.c].clear();
        }
        kandidati.push_back(std::move(kandidat));
    } else {
        Kandidat kandidat = Tacno(Omaska::SabranoUmestoOduzimanja, *o.tacan);
        kandidat.dozvoljeno[o.a] = {bitovi::Zbir(pre[o.a], m)};
        kandidati.push_back(std::move(kandidat));
    }
}

void PomeranjeUdesno(const Okolina& o, std::vector<Kandidat>& kandidati) {
    const Red& pre = *o.prethodni;
    const Red& tacan = *o.tacan;
    const std::vector<std::size_t> sirine{1, pre[o.a].size(), pre[o.p].size()};
    // The other way: C, A and P one place up as one register.
    const Red levo = Podeli(bitovi::Ulevo(pre[o.c] + pre[o.a] + pre[o.p]), sirine);
    Kandidat smer = Tacno(Omaska::PogresanSmer, tacan);
    smer.dozvoljeno[o.c] = {levo[0]};
    smer.dozvoljeno[o.a] = {levo[1]};
    smer.dozvoljeno[o.p] = {levo[2]};
    kandidati.push_back(std::move(smer));

    // C into A lost (C may then keep its bit), A into P lost, or both.
    const std::string bezC = bitovi::SaNajvisim(tacan[o.a], '0');
    const std::string bezA = bitovi::SaNajvisim(tacan[o.p], '0');
    const std::vector<std::string> cOstaje = Ili(tacan[o.c], pre[o.c]);
    Kandidat prviIzgubljen = Tacno(Omaska::BitNijePrenet, tacan);
    prviIzgubljen.dozvoljeno[o.a] = {bezC};
    prviIzgubljen.dozvoljeno[o.c] = cOstaje;
    Kandidat drugiIzgubljen = Tacno(Omaska::BitNijePrenet, tacan);
    drugiIzgubljen.dozvoljeno[o.p] = {bezA};
    Kandidat obaIzgubljena = prviIzgubljen;
    obaIzgubljena.dozvoljeno[o.p] = {bezA};
    kandidati.push_back(std::move(prviIzgubljen));
    kandidati.push_back(std::move(drugiIzgubljen));
    kandidati.push_back(std::move(obaIzgubljena));
}

void PomeranjeUlevo(const Okolina& o, std::vector<Kandidat>& kandidati) {
    const Red& pre = *o.prethodni;
    const Red& tacan = *o.tacan;
    const std::string& a = pre[o.a];
    const std::vector<std::size_t> sirine{a.size(), pre[o.p].size()};
    // The other way: A and P one place toward bit 0 as one register, 0
    // coming in (or, in two's complement, a copy of the sign bit).
    const Red desno = Podeli(bitovi::Udesno(a + pre[o.p]), sirine);
    Kandidat smer = Tacno(Omaska::PogresanSmer, tacan);
    if (o.zapis == proracun::Zapis::ZnakIAp) {
        // The row shows P before its shift: P as it was, or shifted too.
        smer.dozvoljeno[o.a] = {desno[0]};
        smer.dozvoljeno[o.p] = Ili(pre[o.p], desno[1]);
    } else {
        smer.dozvoljeno[o.a] = Ili(desno[0], bitovi::SaNajvisim(desno[0], a.front()));
        smer.dozvoljeno[o.p] = {desno[1]};
    }
    kandidati.push_back(std::move(smer));

    // P's top bit did not come into A.
    Kandidat izgubljen = Tacno(Omaska::BitNijePrenet, tacan);
    izgubljen.dozvoljeno[o.a] = {bitovi::SaNajnizim(tacan[o.a], '0')};
    kandidati.push_back(std::move(izgubljen));

    if (o.zapis == proracun::Zapis::ZnakIAp) {
        Kandidat prerano = Tacno(Omaska::PPomerenPrerano, tacan);
        prerano.dozvoljeno[o.p] = {bitovi::Ulevo(pre[o.p])};
        kandidati.push_back(std::move(prerano));
    }
}

void Susedi(const Okolina& o, std::vector<Kandidat>& kandidati) {
    kandidati.push_back(Tacno(Omaska::PrethodniRed, *o.prethodni));
    if (o.sledeci == nullptr) {
        return;
    }
    // A register the next row does not show may be written as the procedure
    // holds it there or as this row shows it.
    const Red& sledeci = *o.sledeci;
    Kandidat preskocen{Omaska::SledeciRed, {}};
    for (std::size_t r = 0; r < sledeci.size(); ++r) {
        if (o.sledeciPrikazuje[r]) {
            preskocen.dozvoljeno.push_back({sledeci[r]});
        } else {
            preskocen.dozvoljeno.push_back(Ili(sledeci[r], (*o.tacan)[r]));
        }
    }
    kandidati.push_back(std::move(preskocen));
}

}  // namespace

bool Kandidat::Dozvoljava(const std::vector<std::string>& registri,
                          const std::vector<bool>& prikazuje) const {
    for (std::size_t r = 0; r < dozvoljeno.size(); ++r) {
        if (!prikazuje[r] || dozvoljeno[r].empty()) {
            continue;
        }
        static const std::string Prazan;
        const std::string& tekst = r < registri.size() ? registri[r] : Prazan;
        if (std::find(dozvoljeno[r].begin(), dozvoljeno[r].end(), tekst) == dozvoljeno[r].end()) {
            return false;
        }
    }
    return true;
}

std::vector<Kandidat> Kandidati(const Okolina& okolina) {
    std::vector<Kandidat> kandidati;
    switch (okolina.vrsta) {
        case VrstaReda::Vracanje:
            Povratak(okolina, kandidati);
            break;
        case VrstaReda::Sabiranje:
        case VrstaReda::Oduzimanje:
            ObrnutaOperacija(okolina, kandidati);
            break;
        case VrstaReda::PomeranjeUdesno:
            PomeranjeUdesno(okolina, kandidati);
            break;
        case VrstaReda::PomeranjeUlevo:
            PomeranjeUlevo(okolina, kandidati);
            break;
        case VrstaReda::Pocetno:
        case VrstaReda::BezAkcije:
        case VrstaReda::Uspeh:
        case VrstaReda::Znak:
        case VrstaReda::Nepoznata:
            break;
    }
    Susedi(okolina, kandidati);
    return kandidati;
}

}  // namespace vezba
