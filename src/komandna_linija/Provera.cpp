#include "komandna_linija/Provera.h"

#include <QCoreApplication>
#include <QString>
#include <variant>
#include <vector>

#include "komandna_linija/FajlTabele.h"
#include "komandna_linija/Racun.h"
#include "komandna_linija/Status.h"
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
    // A table written in another language has its comments in it.
    const vezba::Vezba vezba(argumenti.zapis(), argumenti.operacija(),
                             std::move(std::get<proracun::Izvestaj>(ishod)));
    std::vector<std::string> prevedeni;
    for (std::size_t red = 0; red < vezba.BrojRedova(); ++red) {
        prevedeni.push_back(prevodi::Prevedi(vezba.Komentar(red)).toStdString());
    }
    const vezba::Ocena ocena = vezba::Oceni(vezba, tabela.redovi, prevedeni);
    return {ocena.Tekst(vezba, PrevediVezbu), {}, ocena.SveTacno() ? Uspeh : Neuspeh};
}

}  // namespace komandna_linija
