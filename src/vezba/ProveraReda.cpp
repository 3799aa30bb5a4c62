#include "vezba/ProveraReda.h"

namespace vezba {

std::string_view PorukaOmaske(Omaska omaska) {
    switch (omaska) {
        case Omaska::Nema:
            return {};
        case Omaska::NijeVracen:
            return "A nije vraćen na vrednost pre oduzimanja.";
        case Omaska::OduzetoUmestoSabiranja:
            return "Umesto A+M je računato A-M.";
        case Omaska::SabranoUmestoOduzimanja:
            return "Umesto A-M je računato A+M.";
        case Omaska::PogresanSmer:
            return "Pomeranje je u pogrešnom smeru.";
        case Omaska::BitNijePrenet:
            return "Bit koji prelazi iz jednog registra u drugi nije prenet.";
        case Omaska::PPomerenPrerano:
            return "U ovom redu P se još ne pomera; pomera se u sledećem redu.";
        case Omaska::PrethodniRed:
            return "Upisan je prethodni red; ovaj korak menja registre.";
        case Omaska::SledeciRed:
            return "Ovo je red posle ovog; preskočen je jedan korak.";
    }
    return {};
}

std::vector<std::size_t> ProveraReda::PogresniRegistri() const {
    std::vector<std::size_t> pogresni;
    for (std::size_t r = 0; r < pogresniBitovi.size(); ++r) {
        if (pogresniBitovi[r].find('1') != std::string::npos) {
            pogresni.push_back(r);
        }
    }
    return pogresni;
}

}  // namespace vezba
