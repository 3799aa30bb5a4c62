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

// The shown row kept as the register the step changed and everything
// else right, for each of the texts the register may take.
Kandidat SaRegistrom(Omaska omaska, const Red& tacan, std::size_t registar, std::string tekst) {
    Kandidat kandidat = Tacno(omaska, tacan);
    kandidat.dozvoljeno[registar] = {std::move(tekst)};
    return kandidat;
}

void Povratak(const Okolina& o, std::vector<Kandidat>& kandidati) {
    const Red& pre = *o.prethodni;
    const Red& tacan = *o.tacan;
    if (o.zapis == proracun::Zapis::ZnakIAp) {
        // Sign and magnitude shows the failed difference nowhere: it is what
        // the register would have held.
        const std::string razlika = bitovi::Razlika(pre[o.a], tacan[o.m]);
        // The difference kept with P0 <- 1, or P0 <- 1 alone.
        Kandidat uspeh = Tacno(Omaska::NeuspehKaoUspeh, tacan);
        uspeh.dozvoljeno[o.a] = Ili(razlika, tacan[o.a]);
        uspeh.dozvoljeno[o.p] = {bitovi::Ulevo(pre[o.p], '1')};
        kandidati.push_back(std::move(uspeh));
        kandidati.push_back(SaRegistrom(Omaska::NijeVracen, tacan, o.a, razlika));
        return;
    }
    // Two's complement showed the failed result a row ago.
    if (o.dvaRanije == nullptr) {
        return;
    }
    const IshodKoraka ishod = Ishod((*o.dvaRanije)[o.a], pre[o.a], false);
    const Omaska omaska = ishod == IshodKoraka::OdNule ? Omaska::KorakNijeUspeoOdNule
                          : ishod == IshodKoraka::NulaIzNegativnogSaJedinicama
                              ? Omaska::KorakNijeUspeoIzNegativnog
                              : Omaska::KorakNijeUspeo;
    Kandidat uspeh = Tacno(omaska, tacan);
    uspeh.dozvoljeno[o.a] = Ili(pre[o.a], tacan[o.a]);
    uspeh.dozvoljeno[o.p] = {bitovi::SaNajnizim(pre[o.p], '1')};
    kandidati.push_back(std::move(uspeh));
    kandidati.push_back(SaRegistrom(Omaska::NijeVracen, tacan, o.a, pre[o.a]));
}

void UspehPK(const Okolina& o, std::vector<Kandidat>& kandidati) {
    if (o.dvaRanije == nullptr) {
        return;
    }
    // A restored as it was before the operation, P0 left 0 or set.
    const std::string& pom = (*o.dvaRanije)[o.a];
    const Omaska omaska = Ishod(pom, (*o.prethodni)[o.a], true) == IshodKoraka::NulaIzNegativnog
                              ? Omaska::KorakJeUspeoIzNegativnog
                              : Omaska::KorakJeUspeo;
    Kandidat vracen = SaRegistrom(omaska, *o.tacan, o.a, pom);
    vracen.dozvoljeno[o.p] = Ili((*o.prethodni)[o.p], (*o.tacan)[o.p]);
    kandidati.push_back(std::move(vracen));
}

void Oduzimanje(const Okolina& o, std::vector<Kandidat>& kandidati) {
    const Red& pre = *o.prethodni;
    const Red& tacan = *o.tacan;
    if (o.zapis == proracun::Zapis::ZnakIAp) {
        // The success row's P is "*": the student may still write it.
        const std::string bezJedinice = bitovi::Ulevo(pre[o.p], '0');
        // A restored, P0 left 0 or set.
        Kandidat neuspeh = SaRegistrom(Omaska::UspehKaoNeuspeh, tacan, o.a, pre[o.a]);
        neuspeh.dozvoljeno[o.p] = Ili(bezJedinice, tacan[o.p]);
        kandidati.push_back(std::move(neuspeh));
        kandidati.push_back(SaRegistrom(Omaska::P0NijePostavljen, tacan, o.p, bezJedinice));
    }
    // Two's complement subtracts for the same signs, and where A or M is 0
    // whatever the signs: only the first has the rule said.
    const bool pravilo = o.zapis == proracun::Zapis::PotpuniKomplement && !bitovi::Nula(pre[o.a]) &&
                         !bitovi::Nula(tacan[o.m]);
    kandidati.push_back(
        SaRegistrom(pravilo ? Omaska::IstiZnakOduzima : Omaska::SabranoUmestoOduzimanja, tacan, o.a,
                    bitovi::Zbir(pre[o.a], tacan[o.m])));
}

void Sabiranje(const Okolina& o, std::vector<Kandidat>& kandidati) {
    const Red& pre = *o.prethodni;
    const Red& tacan = *o.tacan;
    if (o.imaC) {
        kandidati.push_back(Tacno(Omaska::NijeSabrano, pre));
        // Only a carry there is can be lost: a 1 in C where the sum has
        // none is no carry of it.
        if (tacan[o.c] == "1") {
            kandidati.push_back(SaRegistrom(Omaska::PrenosUC, tacan, o.c, "0"));
        }
    }
    // Two's complement adds because the signs differ.
    Kandidat kandidat =
        SaRegistrom(o.imaC ? Omaska::OduzetoUmestoSabiranja : Omaska::RazlicitZnakSabira, tacan,
                    o.a, bitovi::Razlika(pre[o.a], tacan[o.m]));
    if (o.imaC) {
        // A subtraction may leave its borrow in C, or nothing.
        kandidat.dozvoljeno[o.c] = {"0", "1"};
    }
    kandidati.push_back(std::move(kandidat));
}

void BezAkcije(const Okolina& o, std::vector<Kandidat>& kandidati) {
    const Red& pre = *o.prethodni;
    const Red& tacan = *o.tacan;
    // The sum over one bit more: its carry into C, or C left as it was.
    const std::string zbir = bitovi::ZbirSPrenosom(pre[o.a], tacan[o.m]);
    Kandidat sabrano = SaRegistrom(Omaska::SabranoBezPotrebe, tacan, o.a, zbir.substr(1));
    sabrano.dozvoljeno[o.c] = Ili(zbir.substr(0, 1), pre[o.c]);
    kandidati.push_back(std::move(sabrano));
}

void Znak(const Okolina& o, std::vector<Kandidat>& kandidati) {
    const std::string& p = (*o.prethodni)[o.p];
    const Red& tacan = *o.tacan;
    kandidati.push_back(
        SaRegistrom(Omaska::KomplementBezJedinice, tacan, o.p, bitovi::Komplement(p)));
    kandidati.push_back(SaRegistrom(Omaska::PromenjenZnakovniBit, tacan, o.p,
                                    bitovi::SaNajvisim(p, p.front() == '1' ? '0' : '1')));
    kandidati.push_back(SaRegistrom(Omaska::NijeNegiran, tacan, o.p, p));
}

void PomeranjeUdesno(const Okolina& o, std::vector<Kandidat>& kandidati) {
    const Red& pre = *o.prethodni;
    const Red& tacan = *o.tacan;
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
    // C left 1, or set to 1 by the shift.
    kandidati.push_back(SaRegistrom(Omaska::CNijeObrisan, tacan, o.c, "1"));
}

// The other way: C, A and P one place up as one register.
Kandidat UlevoUmestoUdesno(const Okolina& o) {
    const Red& pre = *o.prethodni;
    const std::vector<std::size_t> sirine{1, pre[o.a].size(), pre[o.p].size()};
    const Red levo = Podeli(bitovi::Ulevo(pre[o.c] + pre[o.a] + pre[o.p]), sirine);
    Kandidat smer = Tacno(Omaska::PogresanSmer, *o.tacan);
    smer.dozvoljeno[o.c] = {levo[0]};
    smer.dozvoljeno[o.a] = {levo[1]};
    smer.dozvoljeno[o.p] = {levo[2]};
    return smer;
}

void PomeranjeUlevo(const Okolina& o, std::vector<Kandidat>& kandidati) {
    const Red& pre = *o.prethodni;
    const Red& tacan = *o.tacan;
    // P's top bit did not come into A.
    Kandidat izgubljen = Tacno(Omaska::BitNijePrenet, tacan);
    izgubljen.dozvoljeno[o.a] = {bitovi::SaNajnizim(tacan[o.a], '0')};
    kandidati.push_back(std::move(izgubljen));

    if (o.zapis == proracun::Zapis::ZnakIAp && !o.bezRestauracije) {
        Kandidat prerano = Tacno(Omaska::PPomerenPrerano, tacan);
        prerano.dozvoljeno[o.p] = {bitovi::Ulevo(pre[o.p])};
        kandidati.push_back(std::move(prerano));
    }
}

// The other way: A and P one place toward bit 0 as one register, 0 coming
// in (or, in two's complement, a copy of the sign bit).
Kandidat UdesnoUmestoUlevo(const Okolina& o) {
    const Red& pre = *o.prethodni;
    const std::string& a = pre[o.a];
    const std::vector<std::size_t> sirine{a.size(), pre[o.p].size()};
    const Red desno = Podeli(bitovi::Udesno(a + pre[o.p]), sirine);
    Kandidat smer = Tacno(Omaska::PogresanSmer, *o.tacan);
    if (o.zapis == proracun::Zapis::ZnakIAp && !o.bezRestauracije) {
        // The row shows P before its shift: P as it was, or shifted too.
        smer.dozvoljeno[o.a] = {desno[0]};
        smer.dozvoljeno[o.p] = Ili(pre[o.p], desno[1]);
    } else {
        smer.dozvoljeno[o.a] = Ili(desno[0], bitovi::SaNajvisim(desno[0], a.front()));
        smer.dozvoljeno[o.p] = {desno[1]};
    }
    return smer;
}

// Booth's multiplication. A step that adds, subtracts or leaves A by the
// pair (P0, P-1): the other operation, or none, in its place.
void KorakButa(const Okolina& o, std::vector<Kandidat>& kandidati) {
    const Red& pre = *o.prethodni;
    const Red& tacan = *o.tacan;
    const std::string zbir = bitovi::Zbir(pre[o.a], tacan[o.m]);
    const std::string razlika = bitovi::Razlika(pre[o.a], tacan[o.m]);
    Kandidat kandidat = Tacno(Omaska::ButBezAkcije, tacan);
    switch (o.vrsta) {
        case VrstaReda::Oduzimanje:
            kandidat.omaska = Omaska::ButOduzima;
            kandidat.dozvoljeno[o.a] = Ili(zbir, pre[o.a]);
            break;
        case VrstaReda::Sabiranje:
            kandidat.omaska = Omaska::ButSabira;
            kandidat.dozvoljeno[o.a] = Ili(razlika, pre[o.a]);
            break;
        default:
            kandidat.dozvoljeno[o.a] = Ili(zbir, razlika);
            break;
    }
    kandidati.push_back(std::move(kandidat));
}

// Booth's shift of A, P and P-1: A's top bit let go (0 in its place), P-1
// not given P0's old bit, A's bit 0 not passed into P, or the other way.
void AritmetickoUdesno(const Okolina& o, std::vector<Kandidat>& kandidati) {
    const Red& pre = *o.prethodni;
    const Red& tacan = *o.tacan;
    if (tacan[o.a].front() == '1') {
        kandidati.push_back(SaRegistrom(Omaska::NajvisiBitNijeSacuvan, tacan, o.a,
                                        bitovi::SaNajvisim(tacan[o.a], '0')));
    }
    kandidati.push_back(
        SaRegistrom(Omaska::PMinus1NijeStariP0, tacan, o.p1, bitovi::Komplement(tacan[o.p1])));
    if (tacan[o.p].front() == '1') {
        kandidati.push_back(
            SaRegistrom(Omaska::BitNijePrenet, tacan, o.p, bitovi::SaNajvisim(tacan[o.p], '0')));
    }
    // A and P one place up as one register, P-1 shifted or left.
    const std::vector<std::size_t> sirine{pre[o.a].size(), pre[o.p].size()};
    const Red levo = Podeli(bitovi::Ulevo(pre[o.a] + pre[o.p]), sirine);
    Kandidat smer = Tacno(Omaska::PogresanSmer, tacan);
    smer.dozvoljeno[o.a] = {levo[0]};
    smer.dozvoljeno[o.p] = {levo[1]};
    smer.dozvoljeno[o.p1] = Ili(tacan[o.p1], pre[o.p1]);
    kandidati.push_back(std::move(smer));
}

// The non-restoring division: its operation by the sign of A before the
// shift, P0 by A's sign after it, A never restored, and the correction of a
// negative remainder.
void KorakBezRestauracije(const Okolina& o, std::vector<Kandidat>& kandidati) {
    const Red& pre = *o.prethodni;
    const Red& tacan = *o.tacan;
    switch (o.vrsta) {
        case VrstaReda::Oduzimanje:
            kandidati.push_back(SaRegistrom(Omaska::NenegativanOduzima, tacan, o.a,
                                            bitovi::Zbir(pre[o.a], tacan[o.m])));
            break;
        case VrstaReda::Sabiranje:
            kandidati.push_back(SaRegistrom(Omaska::NegativanSabira, tacan, o.a,
                                            bitovi::Razlika(pre[o.a], tacan[o.m])));
            break;
        case VrstaReda::Uspeh:
            kandidati.push_back(SaRegistrom(Omaska::NenegativanP0Jedan, tacan, o.p,
                                            bitovi::SaNajnizim(tacan[o.p], '0')));
            break;
        case VrstaReda::Neuspeh:
            if (o.dvaRanije != nullptr) {
                // A as it was before the operation, P0 left 0 or set.
                Kandidat vracen =
                    SaRegistrom(Omaska::BezRestauracijeNeVraca, tacan, o.a, (*o.dvaRanije)[o.a]);
                vracen.dozvoljeno[o.p] = Ili(tacan[o.p], bitovi::SaNajnizim(tacan[o.p], '1'));
                kandidati.push_back(std::move(vracen));
            }
            kandidati.push_back(SaRegistrom(Omaska::NegativanP0Nula, tacan, o.p,
                                            bitovi::SaNajnizim(tacan[o.p], '1')));
            break;
        case VrstaReda::Korekcija: {
            Kandidat nije = Tacno(Omaska::OstatakNijeKorigovan, tacan);
            nije.dozvoljeno[o.a] = Ili(pre[o.a], bitovi::Razlika(pre[o.a], tacan[o.m]));
            kandidati.push_back(std::move(nije));
            break;
        }
        case VrstaReda::PomeranjeUlevo:
            PomeranjeUlevo(o, kandidati);
            break;
        default:
            break;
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
    static const std::string Prazan;
    for (std::size_t r = 0; r < dozvoljeno.size(); ++r) {
        const std::string& tekst = r < registri.size() ? registri[r] : Prazan;
        if (dozvoljeno[r].empty() || (!prikazuje[r] && (tekst.empty() || tekst == "*"))) {
            continue;
        }
        if (std::find(dozvoljeno[r].begin(), dozvoljeno[r].end(), tekst) == dozvoljeno[r].end()) {
            return false;
        }
    }
    return true;
}

std::vector<Kandidat> Kandidati(const Okolina& okolina) {
    std::vector<Kandidat> kandidati;
    if (okolina.butovo) {
        if (okolina.vrsta == VrstaReda::AritmetickoUdesno) {
            AritmetickoUdesno(okolina, kandidati);
        } else if (okolina.vrsta != VrstaReda::Pocetno && okolina.vrsta != VrstaReda::Nepoznata) {
            KorakButa(okolina, kandidati);
        }
        Susedi(okolina, kandidati);
        return kandidati;
    }
    if (okolina.bezRestauracije) {
        KorakBezRestauracije(okolina, kandidati);
        Susedi(okolina, kandidati);
        if (okolina.vrsta == VrstaReda::PomeranjeUlevo) {
            kandidati.push_back(UdesnoUmestoUlevo(okolina));
        }
        return kandidati;
    }
    switch (okolina.vrsta) {
        case VrstaReda::Vracanje:
            Povratak(okolina, kandidati);
            break;
        case VrstaReda::Sabiranje:
            Sabiranje(okolina, kandidati);
            break;
        case VrstaReda::Oduzimanje:
            Oduzimanje(okolina, kandidati);
            break;
        case VrstaReda::BezAkcije:
            BezAkcije(okolina, kandidati);
            break;
        case VrstaReda::PomeranjeUdesno:
            PomeranjeUdesno(okolina, kandidati);
            break;
        case VrstaReda::PomeranjeUlevo:
            PomeranjeUlevo(okolina, kandidati);
            break;
        case VrstaReda::Uspeh:
            UspehPK(okolina, kandidati);
            break;
        case VrstaReda::Znak:
            Znak(okolina, kandidati);
            break;
        case VrstaReda::AritmetickoUdesno:
        case VrstaReda::Neuspeh:
        case VrstaReda::Korekcija:
        case VrstaReda::Pocetno:
        case VrstaReda::Nepoznata:
            break;
    }
    Susedi(okolina, kandidati);
    // A row shifted the wrong way may look like the previous row or the
    // next one, or like a bit lost; those say what happened for certain.
    if (okolina.vrsta == VrstaReda::PomeranjeUdesno) {
        kandidati.push_back(UlevoUmestoUdesno(okolina));
    } else if (okolina.vrsta == VrstaReda::PomeranjeUlevo) {
        kandidati.push_back(UdesnoUmestoUlevo(okolina));
    }
    return kandidati;
}

}  // namespace vezba
