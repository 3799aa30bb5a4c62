/*
 * Turns a seed and the arguments into the tasks of an exam sheet, and supplies the seed, name line
 * and key file name that go with it. Napravi passes the seed through BajtoviSemena before the
 * draw, then computes, translates and titles each task in drawn order. Nothing is kept between
 * calls, so a sheet and its key come from separate calls with the same seed.
 */
#include "komandna_linija/Ispit.h"

#include <variant>
#include <vector>

#include "prevodi/TekstoviJezgra.h"
#include "proracun/Izracunaj.h"
#include "vezba/Listic.h"
#include "zadaci/Naslov.h"
#include "zadaci/SplitMix64.h"
#include "zadaci/Zreb.h"

namespace komandna_linija {

izvoz::Ispit Ispit::Napravi(const Argumenti& argumenti, const QString& seme, bool prazan) {
    // The draw does not depend on prazan, so the blank sheet and the whole key hold the same tasks
    // in the same order.
    const std::vector<proracun::Zadatak> zadaci =
        zadaci::IzvuciZadatke(argumenti.zapis(), argumenti.velicina(), argumenti.operacije(),
                              argumenti.zadaci(), BajtoviSemena(seme), argumenti.algoritam());
    izvoz::Ispit ispit;
    if (prazan) {
        ispit.linijaImena = LinijaImena().toStdString();
    }
    std::int32_t broj = 0;
    for (const proracun::Zadatak& zadatak : zadaci) {
        ++broj;
        // A drawn task is in range and never divides by 0: its run succeeds.
        const proracun::Izvestaj prevod =
            prevodi::Prevedi(std::get<proracun::Izvestaj>(proracun::Izracunaj(zadatak)));
        const QString oznaka = QString::fromStdString(zadaci::Naslov::Oznaka(zadatak));
        ispit.zadaci.push_back({tr("Zadatak %1 (%2)").arg(broj).arg(oznaka).toStdString(),
                                tr("Zadatak %1").arg(broj).toStdString(), zadatak,
                                prazan ? vezba::PrazanListic(prevod) : prevod});
    }
    return ispit;
}

QString Ispit::SvezeSeme() {
    constexpr int Cifara = 9;
    constexpr int Osnova = 10;
    constexpr std::uint64_t Granica = 1'000'000'000;
    zadaci::SplitMix64 generator = zadaci::SplitMix64::Svez();
    // Leading zeros keep the width at nine: 42 becomes "000000042".
    return QStringLiteral("%1").arg(generator.Do(Granica), Cifara, Osnova, QLatin1Char('0'));
}

QString Ispit::ImeKljuca(const QString& ime) {
    const qsizetype kosa = ime.lastIndexOf(u'/');
    // Without a slash kosa is -1, so the dot must stand past index 0; in "a.b/list" the dot at 1
    // precedes the slash at 3, and the suffix goes at the end.
    const qsizetype tacka = ime.lastIndexOf(u'.');
    // A dot that opens the name (".ispit") begins no extension.
    const bool imaNastavak = tacka > kosa + 1;
    const QString kljuc = tr("-kljuc", "the key's file name: ispit.tex gives ispit-kljuc.tex");
    return imaNastavak ? ime.left(tacka) + kljuc + ime.mid(tacka) : ime + kljuc;
}

std::string Ispit::BajtoviSemena(const QString& seme) {
    std::string bajtovi;
    qsizetype od = 0;
    const auto dodaj = [&](qsizetype do_) { bajtovi += seme.mid(od, do_ - od).toStdString(); };
    for (qsizetype i = 0; i < seme.size(); ++i) {
        const char16_t znak = seme.at(i).unicode();
        // Qt keeps a byte that is no UTF-8 as the low surrogate U+DC00 + the byte.
        constexpr char16_t Osnova = 0xDC00;
        constexpr char16_t Od = 0xDC80;
        constexpr char16_t Do = 0xDCFF;
        // A low surrogate after a high one is half of a real character: D83D DC9A stays whole,
        // while a lone DC9A becomes byte 9A.
        const bool prethodiVisi = i > 0 && seme.at(i - 1).isHighSurrogate();
        if (znak >= Od && znak <= Do && !prethodiVisi) {
            dodaj(i);
            bajtovi += static_cast<char>(znak - Osnova);
            od = i + 1;
        }
    }
    // Adds the text after the last such byte, or the whole seed when there was none.
    dodaj(seme.size());
    return bajtovi;
}

QString Ispit::LinijaImena() { return tr("Ime i prezime: ______  Indeks: ______"); }

QString Ispit::LinijaImena(const QString& ime, const QString& indeks) {
    return tr("Ime i prezime: %1  Indeks: %2").arg(ime, indeks);
}

}  // namespace komandna_linija
