#include "komandna_linija/Provera.h"

#include <QCoreApplication>
#include <QString>
#include <variant>
#include <vector>

#include "komandna_linija/FajlTabele.h"
#include "komandna_linija/Racun.h"
#include "komandna_linija/Status.h"
#include "prevodi/SviJezici.h"
#include "prevodi/TekstoviJezgra.h"
#include "vezba/Ocena.h"
#include "vezba/Vezba.h"

namespace komandna_linija {

namespace {

using namespace Qt::Literals::StringLiterals;

using status::LosaUpotreba;
using status::Neuspeh;
using status::Uspeh;

Odgovor Odbij(int status, const QString& poruka) {
    return {{}, (poruka + u'\n').toStdString(), status};
}

std::string PrevediVezbu(const char* izvor) {
    return QCoreApplication::translate("vezba", izvor).toStdString();
}

std::string PrevediVezbuBroja(const char* izvor, std::size_t n) {
    return QCoreApplication::translate("vezba", izvor, nullptr, static_cast<int>(n)).toStdString();
}

// A row's comment is right in any language the program speaks, whatever
// the one in force: a table written with another -j has its comments in it.
std::vector<std::vector<std::string>> KomentariNaDrugimJezicima(const vezba::Vezba& vezba) {
    std::vector<std::vector<std::string>> komentari;
    for (std::size_t red = 0; red < vezba.BrojRedova(); ++red) {
        komentari.push_back(prevodi::NaDrugimJezicima(vezba.Komentar(red)));
    }
    return komentari;
}

}  // namespace

Odgovor ProveriTabelu(const Argumenti& argumenti) {
    const FajlTabele tabela = ProcitajTabeluFajla(argumenti.proveri());
    if (!tabela.greska.isEmpty()) {
        return Odbij(LosaUpotreba, tabela.greska);
    }

    proracun::Ishod ishod = Izracunaj(argumenti);
    if (const auto* poruka = std::get_if<proracun::Poruka>(&ishod)) {
        return {{}, prevodi::Prevedi(*poruka).tekst + '\n', Neuspeh};
    }
    const vezba::Vezba vezba(argumenti.zapis(), argumenti.operacija(),
                             std::move(std::get<proracun::Izvestaj>(ishod)));
    const vezba::Ocena ocena =
        vezba::Oceni(vezba, tabela.redovi, KomentariNaDrugimJezicima(vezba));
    return {ocena.Tekst(vezba, PrevediVezbu, PrevediVezbuBroja), {},
            ocena.SveTacno() ? Uspeh : Neuspeh};
}

}  // namespace komandna_linija
