// The page's interface to the program, bound with embind: every result is
// a plain JavaScript object, array or string (emscripten::val), so that the
// page needs no knowledge of C++ types and nothing has to be freed.
//
//   izracunaj(zadatak)       the run: {panel, delovi (each panel line's
//                            [name, value, bits]), sablonPanela (the
//                            template they fill), zaglavlja, redovi,
//                            oznake, brojPolja, naslov, jezik, imeLista} or
//                            {poruka: {tekst, naslov}, polje}
//   zapisi(format, zadatak, redova)
//                            {tekst} in a command line format ("tekst",
//                            "tsv", "csv", "md", "html", "tex") or the HTML
//                            table the clipboard takes ("tabela"), of the
//                            first redova rows (all when negative); or
//                            {poruka, polje} as above
//   zapisiPrevedeno(format, zadatak, redova, prevod)
//                            the same with the texts of prevod, the run's
//                            report as izracunaj gives it with its texts
//                            translated (sablonPanela, the names of
//                            delovi, zaglavlja, the rows' comments, naslov,
//                            jezik, imeLista)
//   vezba(zadatak)           what the exercise asks of each row: {komentari,
//                            imena, sirine, m (M's bits, which never
//                            change), prikazuje, menjaju, komentar, razlog
//                            (why the row's step is the one it is)}, or
//                            {poruka, polje}
//   proveri(zadatak, red, {registri, komentar}, prevedi)
//                            the checker's verdict on a student's row:
//                            {pogresniBitovi, pogresni, komentarTacan,
//                            poruka (the slip's), tacan, kratki (a message
//                            for each text shorter than its register,
//                            which stops the check), reci (the exercise's
//                            words for the row)}, the texts through
//                            prevedi (izvor => text, or (izvor, n) =>
//                            the form for n of a text with a count) where
//                            it is given
//   sesija(zadatak)          a new exercise's session (vezba::Sesija): its
//                            number, or {poruka, polje}; the module keeps
//                            it until zavrsiSesiju(broj)
//   opisSesije(broj)         {imena, sirine, trazi, m, komentari, red,
//                            redova}
//   pritisni(broj, dugme, {registri, komentar})
//                            dugme "proveri", "savet" or "pokazi":
//                            {redZavrsen, pokazan, fokus: a register, the
//                            registers' count for the comment, or -1}
//   sledecePolje(broj, r)    where Enter in register r's field goes; -1 for
//                            the comment
//   oznake(broj)             the last check's masks of wrong bits
//   porukaSesije(broj, prevedi)
//                            {tekst, vrsta: "", "dobro" or "lose"}
//   informacije(zapis, bita, but)
//                            the information panel's lines as [words, number]
//                            (words with %1 for the number, which may be
//                            ""; but "da" with Booth's algorithm checked,
//                            else "")
//   poruke()                 the notices the page shows in place of boxes
//   izmeri(zadatak, ponavljanja, zagrevanje)
//                            nanoseconds per run, see web/Merenje.h
//
// zadatak is {zapis, bita, a, op, b, but, bezRestauracije}, all texts
// (web/Unos.h; the last two may be left out). A setting the
// page never offers, or an unknown format, is a TypeError.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "izvoz/Format.h"
#include "izvoz/Html.h"
#include "proracun/Informacije.h"
#include "proracun/Panel.h"
#include "vezba/Reci.h"
#include "vezba/Sesija.h"
#include "vezba/Tekstovi.h"
#include "vezba/Vezba.h"
#include "web/Merenje.h"
#include "web/Unos.h"

namespace {

using emscripten::val;

[[noreturn]] void Odbij(const std::string& tekst) {
    val::global("TypeError").new_(tekst).throw_();
    __builtin_unreachable();
}

val Niz(const std::vector<std::string>& tekstovi) {
    val niz = val::array();
    for (const std::string& tekst : tekstovi) {
        niz.call<void>("push", tekst);
    }
    return niz;
}

val Tabela(const std::vector<postupak::Celije>& redovi) {
    val niz = val::array();
    for (const postupak::Celije& red : redovi) {
        niz.call<void>("push", Niz(red));
    }
    return niz;
}

val KaoPoruka(const proracun::Poruka& poruka) {
    val objekat = val::object();
    objekat.set("tekst", poruka.tekst);
    objekat.set("naslov", poruka.naslov);
    return objekat;
}

val Neuspeh(const proracun::Poruka& poruka, const std::string& polje) {
    val objekat = val::object();
    objekat.set("poruka", KaoPoruka(poruka));
    objekat.set("polje", polje);
    return objekat;
}

web::Unos ProcitajUnos(const val& zadatak) {
    const auto tekst = [&](const char* ime) {
        const val vrednost = zadatak[ime];
        return vrednost.isString() ? vrednost.as<std::string>() : std::string();
    };
    return {tekst("zapis"), tekst("bita"),           tekst("a"), tekst("op"), tekst("b"),
            tekst("but"),   tekst("bezRestauracije")};
}

proracun::Zadatak PodesavanjaIli(const web::Unos& unos) {
    const std::optional<proracun::Zadatak> zadatak = web::Podesavanja(unos);
    if (!zadatak) {
        Odbij("nepoznat zapis, broj bita ili operacija");
    }
    return *zadatak;
}

// The run, or the object the page shows for a message.
std::variant<val, proracun::Izvestaj> Pokreni(const val& zadatak) {
    const web::Unos unos = ProcitajUnos(zadatak);
    auto ishod = web::Pokreni(PodesavanjaIli(unos), unos);
    if (const auto* los = std::get_if<web::LosOperand>(&ishod)) {
        return Neuspeh(los->poruka, los->polje);
    }
    auto& izvrseno = std::get<proracun::Ishod>(ishod);
    if (const auto* poruka = std::get_if<proracun::Poruka>(&izvrseno)) {
        return Neuspeh(*poruka, "");
    }
    return std::move(std::get<proracun::Izvestaj>(izvrseno));
}

// Each panel line's parts: [name, value, bits].
val DeloviPanela(const proracun::Izvestaj& izvestaj) {
    val delovi = val::array();
    for (const proracun::RedPanela& red : izvestaj.panel) {
        delovi.call<void>("push",
                          Niz(std::vector<std::string>{red.ime, red.vrednost, red.binarno}));
    }
    return delovi;
}

val Izracunaj(const val& zadatak) {
    auto ishod = Pokreni(zadatak);
    if (auto* poruka = std::get_if<val>(&ishod)) {
        return *poruka;
    }
    const auto& izvestaj = std::get<proracun::Izvestaj>(ishod);
    val objekat = val::object();
    objekat.set("panel", Niz(proracun::Panel(izvestaj)));
    objekat.set("delovi", DeloviPanela(izvestaj));
    objekat.set("sablonPanela", izvestaj.sablonPanela);
    objekat.set("zaglavlja", Niz(izvestaj.zaglavlja));
    objekat.set("redovi", Tabela(izvestaj.redovi));
    objekat.set("oznake", Tabela(izvestaj.oznake));
    objekat.set("brojPolja", izvestaj.brojPolja);
    objekat.set("naslov", izvestaj.naslov);
    objekat.set("jezik", izvestaj.jezik);
    objekat.set("imeLista", izvestaj.imeLista);
    return objekat;
}

// Array.isArray, which answers for an array of any realm (a test's too).
bool JeNiz(const val& niz) { return val::global("Array").call<bool>("isArray", niz); }

std::vector<std::string> Tekstovi(const val& niz, std::size_t broj, const char* ime) {
    if (!JeNiz(niz) || niz["length"].as<unsigned>() != broj) {
        Odbij(std::string("prevod ne daje ") + ime + " izveštaja");
    }
    std::vector<std::string> tekstovi;
    tekstovi.reserve(broj);
    for (std::size_t i = 0; i < broj; ++i) {
        const val tekst = niz[static_cast<unsigned>(i)];
        if (!tekst.isString()) {
            Odbij(std::string("prevod ne daje ") + ime + " izveštaja");
        }
        tekstovi.push_back(tekst.as<std::string>());
    }
    return tekstovi;
}

std::string Tekst(const val& prevod, const char* ime) {
    const val tekst = prevod[ime];
    if (!tekst.isString()) {
        Odbij(std::string("prevod ne daje ") + ime + " izveštaja");
    }
    return tekst.as<std::string>();
}

// The report with the translated texts of prevod, a report of the same run;
// the bits and the marks stay the run's.
void Prevedi(proracun::Izvestaj& izvestaj, const val& prevod) {
    // The panel's words, its template and names; its values and bits stay
    // the run's.
    izvestaj.sablonPanela = Tekst(prevod, "sablonPanela");
    const val delovi = prevod["delovi"];
    if (!JeNiz(delovi) || delovi["length"].as<unsigned>() != izvestaj.panel.size()) {
        Odbij("prevod ne daje delove panela izveštaja");
    }
    for (std::size_t i = 0; i < izvestaj.panel.size(); ++i) {
        izvestaj.panel[i].ime =
            Tekstovi(delovi[static_cast<unsigned>(i)], 3, "delove panela").front();
    }
    izvestaj.zaglavlja = Tekstovi(prevod["zaglavlja"], izvestaj.zaglavlja.size(), "zaglavlja");
    const val redovi = prevod["redovi"];
    if (!JeNiz(redovi) || redovi["length"].as<unsigned>() != izvestaj.redovi.size()) {
        Odbij("prevod ne daje redove izveštaja");
    }
    for (std::size_t r = 0; r < izvestaj.redovi.size(); ++r) {
        postupak::Celije& red = izvestaj.redovi[r];
        if (red.size() > static_cast<std::size_t>(izvestaj.brojPolja) + 1) {
            // Only the comment: the bits stay the run's.
            const val prevodReda = redovi[static_cast<unsigned>(r)];
            if (!JeNiz(prevodReda) || prevodReda["length"].as<unsigned>() != red.size()) {
                Odbij("prevod ne daje redove izveštaja");
            }
            const val komentar = prevodReda[static_cast<unsigned>(red.size() - 1)];
            if (!komentar.isString()) {
                Odbij("prevod ne daje redove izveštaja");
            }
            red.back() = komentar.as<std::string>();
        }
    }
    izvestaj.naslov = Tekst(prevod, "naslov");
    izvestaj.jezik = Tekst(prevod, "jezik");
    izvestaj.imeLista = Tekst(prevod, "imeLista");
}

val Zapisi(const std::string& format, const val& zadatak, int redova, const val& prevod) {
    const std::optional<izvoz::Format> poImenu = izvoz::FormatPoImenu(format);
    if ((!poImenu && format != "tabela") || poImenu == izvoz::Format::Xlsx) {
        Odbij("nepoznat format " + format);
    }
    auto ishod = Pokreni(zadatak);
    if (auto* poruka = std::get_if<val>(&ishod)) {
        return *poruka;
    }
    auto& izvestaj = std::get<proracun::Izvestaj>(ishod);
    if (!prevod.isUndefined()) {
        Prevedi(izvestaj, prevod);
    }
    if (redova >= 0 && static_cast<std::size_t>(redova) < izvestaj.redovi.size()) {
        izvestaj.redovi.resize(static_cast<std::size_t>(redova));
        izvestaj.oznake.resize(static_cast<std::size_t>(redova));
    }
    val objekat = val::object();
    objekat.set("tekst", poImenu ? izvoz::Zapisi(*poImenu, izvestaj) : izvoz::HtmlTabela(izvestaj));
    return objekat;
}

val ZapisiIzvorno(const std::string& format, const val& zadatak, int redova) {
    return Zapisi(format, zadatak, redova, val::undefined());
}

// The exercise on the task's run, or the message the run gave.
std::variant<val, vezba::Vezba> Vezba(const val& zadatak) {
    auto ishod = Pokreni(zadatak);
    if (auto* poruka = std::get_if<val>(&ishod)) {
        return *poruka;
    }
    const proracun::Zadatak podesavanja = PodesavanjaIli(ProcitajUnos(zadatak));
    return vezba::Vezba(podesavanja.zapis, podesavanja.operacija,
                        std::move(std::get<proracun::Izvestaj>(ishod)), podesavanja.algoritam);
}

val OpisVezbe(const val& zadatak) {
    auto napravljena = Vezba(zadatak);
    if (auto* poruka = std::get_if<val>(&napravljena)) {
        return *poruka;
    }
    const auto& vezba = std::get<vezba::Vezba>(napravljena);
    val imena = val::array();
    val sirine = val::array();
    for (std::size_t r = 0; r < vezba.BrojRegistara(); ++r) {
        imena.call<void>("push", vezba.ImeRegistra(r));
        sirine.call<void>("push", vezba.Sirina(r));
    }
    val prikazuje = val::array();
    val menjaju = val::array();
    val komentar = val::array();
    val razlog = val::array();
    std::string m;
    for (std::size_t r = 0; r < vezba.BrojRegistara(); ++r) {
        if (vezba.ImeRegistra(r) == "M") {
            m = vezba.Vrednost(0, r);
        }
    }
    for (std::size_t red = 0; red < vezba.BrojRedova(); ++red) {
        val bitovi = val::array();
        for (std::size_t r = 0; r < vezba.BrojRegistara(); ++r) {
            bitovi.call<void>("push", vezba.PrikazujeBitove(red, r));
        }
        prikazuje.call<void>("push", bitovi);
        val promenjeni = val::array();
        for (const std::size_t r : vezba.Menjaju(red)) {
            promenjeni.call<void>("push", vezba.ImeRegistra(r));
        }
        menjaju.call<void>("push", promenjeni);
        komentar.call<void>("push", vezba.Komentar(red));
        razlog.call<void>("push", std::string(vezba.Razlog(red)));
    }
    val opis = val::object();
    opis.set("komentari", Niz(vezba.komentari()));
    opis.set("imena", imena);
    opis.set("sirine", sirine);
    opis.set("m", m);
    opis.set("prikazuje", prikazuje);
    opis.set("menjaju", menjaju);
    opis.set("komentar", komentar);
    opis.set("razlog", razlog);
    return opis;
}

// The page's catalogue as a Prevodilac: prevedi(izvor) gives the text in
// the language in force; without it, the source itself.
vezba::Prevodilac Prevodilac(const val& prevedi) {
    if (prevedi.isUndefined() || prevedi.isNull()) {
        return vezba::BezPrevoda;
    }
    return [prevedi](const char* izvor) { return prevedi(std::string(izvor)).as<std::string>(); };
}

// The same catalogue for a text whose words follow a count:
// prevedi(izvor, n) gives its form for n.
vezba::PrevodilacBroja PrevodilacBroja(const val& prevedi) {
    if (prevedi.isUndefined() || prevedi.isNull()) {
        return vezba::BezPrevodaBroja;
    }
    return [prevedi](const char* izvor, std::size_t n) {
        return prevedi(std::string(izvor), static_cast<double>(n)).as<std::string>();
    };
}

vezba::UnosReda ProcitajRed(const val& unos) {
    vezba::UnosReda upisan;
    const val registri = unos["registri"];
    const auto broj = registri.isUndefined() ? 0U : registri["length"].as<unsigned>();
    for (unsigned i = 0; i < broj; ++i) {
        const val tekst = registri[i];
        upisan.registri.push_back(tekst.isString() ? tekst.as<std::string>() : std::string());
    }
    if (unos["komentar"].isString()) {
        upisan.komentar = unos["komentar"].as<std::string>();
    }
    return upisan;
}

val Proveri(const val& zadatak, int red, const val& unos, const val& prevod) {
    auto napravljena = Vezba(zadatak);
    if (auto* poruka = std::get_if<val>(&napravljena)) {
        return *poruka;
    }
    const auto& vezba = std::get<vezba::Vezba>(napravljena);
    if (red < 1 || static_cast<std::size_t>(red) >= vezba.BrojRedova()) {
        Odbij("nema reda " + std::to_string(red));
    }
    const vezba::Prevodilac prevedi = Prevodilac(prevod);
    const vezba::PrevodilacBroja prevediBroj = PrevodilacBroja(prevod);
    const vezba::UnosReda upisan = ProcitajRed(unos);
    const vezba::ProveraReda provera = vezba.Proveri(static_cast<std::size_t>(red), upisan);
    val kratki = val::array();
    for (const std::size_t r : provera.kratki) {
        kratki.call<void>("push", vezba::PorukaKratkog(prevediBroj, vezba.ImeRegistra(r),
                                                       vezba.Sirina(r), provera.duzine[r]));
    }
    val pogresni = val::array();
    for (const std::size_t r : provera.PogresniRegistri()) {
        pogresni.call<void>("push", vezba.ImeRegistra(r));
    }
    val objekat = val::object();
    objekat.set("pogresniBitovi", Niz(provera.pogresniBitovi));
    objekat.set("pogresni", pogresni);
    objekat.set("komentarTacan", provera.komentarTacan);
    objekat.set("poruka", vezba::Objasnjenje(provera, prevedi));
    objekat.set("tacan", provera.Tacan());
    objekat.set("kratki", kratki);
    objekat.set("reci", vezba::Presuda(vezba, provera, prevedi, prevediBroj));
    return objekat;
}

// The exercises' sessions the page holds, by number; a number the page
// ended is never given again.
std::map<int, vezba::Sesija>& Sesije() {
    static std::map<int, vezba::Sesija> sesije;
    return sesije;
}

vezba::Sesija& SesijaBroj(int broj) {
    const auto nadjena = Sesije().find(broj);
    if (nadjena == Sesije().end()) {
        Odbij("nema vežbe " + std::to_string(broj));
    }
    return nadjena->second;
}

val NapraviSesiju(const val& zadatak) {
    auto ishod = Pokreni(zadatak);
    if (auto* poruka = std::get_if<val>(&ishod)) {
        return *poruka;
    }
    static int sledeci = 0;
    const proracun::Zadatak podesavanja = PodesavanjaIli(ProcitajUnos(zadatak));
    Sesije().emplace(++sledeci, vezba::Sesija(podesavanja.zapis, podesavanja.operacija,
                                              std::move(std::get<proracun::Izvestaj>(ishod)),
                                              podesavanja.algoritam));
    return val(sledeci);
}

void ZavrsiSesiju(int broj) { Sesije().erase(broj); }

val OpisSesije(int broj) {
    const vezba::Sesija& sesija = SesijaBroj(broj);
    const vezba::Vezba& v = sesija.vezba();
    val imena = val::array();
    val sirine = val::array();
    val trazi = val::array();
    std::string m;
    for (std::size_t r = 0; r < v.BrojRegistara(); ++r) {
        imena.call<void>("push", v.ImeRegistra(r));
        sirine.call<void>("push", v.Sirina(r));
        trazi.call<void>("push", v.Trazi(r));
        if (!v.Trazi(r)) {
            m = v.Vrednost(0, r);
        }
    }
    val opis = val::object();
    opis.set("imena", imena);
    opis.set("sirine", sirine);
    opis.set("trazi", trazi);
    opis.set("m", m);
    opis.set("komentari", Niz(v.komentari()));
    opis.set("red", sesija.Red());
    opis.set("redova", v.BrojRedova());
    return opis;
}

// A press: what the session did, for the page to follow.
val Pritisni(int broj, const std::string& dugme, const val& unos) {
    vezba::Sesija& sesija = SesijaBroj(broj);
    const vezba::Sesija::Odziv odziv = dugme == "proveri" ? sesija.Proveri(ProcitajRed(unos))
                                       : dugme == "savet" ? sesija.Savet()
                                                          : sesija.Pokazi();
    val objekat = val::object();
    objekat.set("redZavrsen", odziv.redZavrsen);
    objekat.set("pokazan", odziv.pokazan);
    objekat.set("fokus", odziv.fokus ? static_cast<int>(*odziv.fokus) : -1);
    return objekat;
}

int SledecePolje(int broj, int registar) {
    const auto sledece = SesijaBroj(broj).SledecePolje(static_cast<std::size_t>(registar));
    return sledece ? static_cast<int>(*sledece) : -1;
}

val Oznake(int broj) { return Niz(SesijaBroj(broj).Oznake()); }

// The message and its kind: "" (a hint, the summary, none), "dobro" or
// "lose".
val PorukaSesije(int broj, const val& prevedi) {
    const vezba::Sesija& sesija = SesijaBroj(broj);
    const vezba::Sesija::Vrsta vrsta = sesija.VrstaPoruke();
    val objekat = val::object();
    objekat.set("tekst", sesija.Poruka(Prevodilac(prevedi), PrevodilacBroja(prevedi)));
    objekat.set("vrsta", std::string(vrsta == vezba::Sesija::Vrsta::Greska  ? "lose"
                                     : vrsta == vezba::Sesija::Vrsta::Tacno ? "dobro"
                                                                            : ""));
    return objekat;
}

val Informacije(const std::string& zapis, const std::string& bita, const std::string& but) {
    const proracun::Zadatak zadatak = PodesavanjaIli({zapis, bita, "", "/", "", but, ""});
    val redovi = val::array();
    for (const proracun::RedInformacija& red :
         proracun::Informacije(zadatak.zapis, zadatak.velicina, zadatak.algoritam)) {
        redovi.call<void>("push", Niz(std::vector<std::string>{red.sablon, red.broj}));
    }
    return redovi;
}

val Poruke() {
    val objekat = val::object();
    objekat.set("mnozenjeUPotpunomKomplementu",
                KaoPoruka(proracun::Poruka::MnozenjeUPotpunomKomplementu()));
    objekat.set("poslednjiKorak", KaoPoruka(proracun::Poruka::PoslednjiKorak()));
    return objekat;
}

double Izmeri(const val& zadatak, int ponavljanja, int zagrevanje) {
    const web::Unos unos = ProcitajUnos(zadatak);
    const auto procitano = web::Procitaj(PodesavanjaIli(unos), unos);
    if (std::holds_alternative<web::LosOperand>(procitano)) {
        Odbij("operand nije broj");
    }
    return web::NanosekundiPoRacunu(std::get<proracun::Zadatak>(procitano),
                                    {ponavljanja, zagrevanje});
}

}  // namespace

EMSCRIPTEN_BINDINGS(aritmetika) {
    emscripten::function("izracunaj", &Izracunaj);
    emscripten::function("zapisi", &ZapisiIzvorno);
    emscripten::function("zapisiPrevedeno", &Zapisi);
    emscripten::function("vezba", &OpisVezbe);
    emscripten::function("proveri", &Proveri);
    emscripten::function("sesija", &NapraviSesiju);
    emscripten::function("zavrsiSesiju", &ZavrsiSesiju);
    emscripten::function("opisSesije", &OpisSesije);
    emscripten::function("pritisni", &Pritisni);
    emscripten::function("sledecePolje", &SledecePolje);
    emscripten::function("oznake", &Oznake);
    emscripten::function("porukaSesije", &PorukaSesije);
    emscripten::function("informacije", &Informacije);
    emscripten::function("poruke", &Poruke);
    emscripten::function("izmeri", &Izmeri);
}
