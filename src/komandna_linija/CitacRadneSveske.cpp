#include "komandna_linija/CitacRadneSveske.h"

#include <zip.h>

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vezba/Razmaci.h"

namespace komandna_linija {

namespace {

using namespace Qt::Literals::StringLiterals;

// A sheet of a student's table unpacks to some hundred kilobytes; a part
// far larger is no such sheet (or a zip bomb), and is not unpacked.
constexpr zip_uint64_t NajveciDeo = zip_uint64_t{64} << 20U;
// Cells and rows a sheet repeats (an .ods row of empty cells to the end
// of the sheet says so in one element) are written out up to these.
constexpr std::size_t NajviseKolona = 1024;
constexpr std::size_t NajviseRedova = 100000;
// All that reading one workbook unpacks and holds, counted as it grows and
// before anything repeated is written out: its parts (each of them, a part
// named by several sheets as often as it is read, so that the time stays
// linear too), its shared strings, its cells' texts and rows.
constexpr std::size_t NajviseUkupno = std::size_t{256} << 20U;
constexpr std::size_t MiB = std::size_t{1} << 20U;

// Why reading stopped: a part that is damaged, or the bounds passed.
struct Prekid {
    ProcitanaSveska::Greska greska;
    std::string deo;
    std::size_t granica = 0;
};

class Budzet {
public:
    // Counts so many bytes more; past the bound, reading stops.
    void Potrosi(std::size_t bajtova) {
        if (bajtova > NajviseUkupno - potroseno_) {
            Prekoraci();
        }
        potroseno_ += bajtova;
    }
    // So many pieces of so many bytes each, counted without overflow.
    void Potrosi(std::size_t komada, std::size_t bajtova) {
        if (bajtova > 0 && komada > NajviseUkupno / bajtova) {
            Prekoraci();
        }
        Potrosi(komada * bajtova);
    }
    [[noreturn]] static void Prekoraci() {
        throw Prekid{ProcitanaSveska::Greska::Prevelika, {}, NajviseUkupno / MiB};
    }
    // The bytes a text of so many characters takes.
    void Tekst(qsizetype znakova) {
        Potrosi(sizeof(char16_t) * static_cast<std::size_t>(std::max<qsizetype>(znakova, 0)));
    }

private:
    std::size_t potroseno_ = 0;
};

[[noreturn]] void Ostecen(const QString& deo) {
    throw Prekid{ProcitanaSveska::Greska::Ostecena, deo.toStdString(), 0};
}

// zip_discard closes the archive without writing anything back and releases the source it was
// opened from.
struct ZatvoriArhivu {
    void operator()(zip_t* arhiva) const noexcept { zip_discard(arhiva); }
};
using Arhiva = std::unique_ptr<zip_t, ZatvoriArhivu>;

struct ZatvoriDeo {
    void operator()(zip_file_t* deo) const noexcept { (void)zip_fclose(deo); }
};

// The 0 given to zip_source_buffer_create leaves the bytes with the caller, neither copied nor
// freed, so bajtovi must outlive the returned archive.
Arhiva Otvori(std::string_view bajtovi) {
    zip_error_t greska;
    zip_error_init(&greska);
    zip_source_t* izvor = zip_source_buffer_create(bajtovi.data(), bajtovi.size(), 0, &greska);
    if (izvor == nullptr) {
        zip_error_fini(&greska);
        return nullptr;
    }
    // A successful open hands the source over to the archive; only after a failed one is it still
    // ours to free. Freeing it in both cases would release it twice.
    Arhiva arhiva(zip_open_from_source(izvor, ZIP_RDONLY, &greska));
    if (!arhiva) {
        zip_source_free(izvor);
    }
    zip_error_fini(&greska);
    return arhiva;
}

// A part of the archive unpacked, or nothing when it is missing; one that
// cannot be unpacked is damaged, and one too large stops the reading.
std::optional<QByteArray> Deo(zip_t* arhiva, const QString& ime, Budzet& budzet) {
    const zip_int64_t indeks = zip_name_locate(arhiva, ime.toUtf8().constData(), 0);
    if (indeks < 0) {
        return std::nullopt;
    }
    const std::unique_ptr<zip_file_t, ZatvoriDeo> deo(
        zip_fopen_index(arhiva, static_cast<zip_uint64_t>(indeks), 0));
    if (!deo) {
        Ostecen(ime);
    }
    QByteArray sadrzaj;
    constexpr zip_uint64_t Komad = 1U << 16U;
    QByteArray komad(static_cast<qsizetype>(Komad), '\0');
    for (;;) {
        const zip_int64_t procitano = zip_fread(deo.get(), komad.data(), Komad);
        if (procitano < 0) {
            Ostecen(ime);
        }
        if (procitano == 0) {
            return sadrzaj;
        }
        budzet.Potrosi(static_cast<std::size_t>(procitano));
        sadrzaj.append(komad.constData(), static_cast<qsizetype>(procitano));
        if (static_cast<zip_uint64_t>(sadrzaj.size()) > NajveciDeo) {
            throw Prekid{ProcitanaSveska::Greska::Prevelika, ime.toStdString(), NajveciDeo / MiB};
        }
    }
}

// An attribute by its local name, whatever prefix the file gives its
// namespace.
QString Atribut(const QXmlStreamAttributes& atributi, QLatin1StringView ime) {
    for (const QXmlStreamAttribute& atribut : atributi) {
        if (atribut.name() == ime) {
            return atribut.value().toString();
        }
    }
    return {};
}

// Rows put together cell by cell; empty cells only count until a cell
// with something in it follows.
class Listovi {
public:
    explicit Listovi(Budzet& budzet) : budzet_(budzet) {}

    // broj: the workbook holds the cell as a number.
    void Celija(std::size_t kolona, const QString& tekst, bool broj = false) {
        if (tekst.isEmpty() || kolona >= NajviseKolona) {
            return;
        }
        if (broj) {
            Broj(kolona, tekst);
        }
        std::string celija = tekst.toStdString();
        const std::size_t novih = kolona + 1 > red_.size() ? kolona + 1 - red_.size() : 0;
        budzet_.Potrosi(novih * sizeof(std::string) + celija.size());
        bajtovaReda_ += novih * sizeof(std::string) + celija.size();
        red_.resize(std::max(red_.size(), kolona + 1));
        red_[kolona] = std::move(celija);
    }
    void ZavrsiRed(std::size_t puta = 1) {
        const bool prazan = std::all_of(red_.begin(), red_.end(), [](const std::string& celija) {
            return vezba::BezRazmakaNaKrajevima(celija).empty();
        });
        const std::size_t kopija = prazan ? 0 : std::min(puta, NajviseRedova - redovi_.size());
        // Every copy counted before one is made.
        const std::size_t bajtova = bajtovaReda_ + sizeof(std::vector<std::string>);
        budzet_.Potrosi(kopija, bajtova);
        for (std::size_t i = 0; i < kopija; ++i) {
            redovi_.push_back(red_);
        }
        red_.clear();
        bajtovaReda_ = 0;
    }
    [[nodiscard]] bool BrojeviBitova() const noexcept { return brojeviBitova_; }
    [[nodiscard]] vezba::Redovi Redovi() && { return std::move(redovi_); }

private:
    // A number of 0s and 1s after the first column (the row's number):
    // bits whose leading zeros the spreadsheet dropped.
    void Broj(std::size_t kolona, const QString& tekst) {
        brojeviBitova_ = brojeviBitova_ || (kolona > 0 && !tekst.isEmpty() &&
                                            std::all_of(tekst.begin(), tekst.end(), [](QChar znak) {
                                                return znak == u'0' || znak == u'1';
                                            }));
    }

    Budzet& budzet_;
    bool brojeviBitova_ = false;
    std::vector<std::string> red_;
    std::size_t bajtovaReda_ = 0;
    vezba::Redovi redovi_;
};

// All the text inside the element the reader is at, to its end: the
// characters of its <t> elements (xlsx), leaving out phonetic runs.
QString TekstXlsx(QXmlStreamReader& xml, Budzet& budzet) {
    QString tekst;
    int dubina = 1;
    bool uT = false;
    while (dubina > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::StartElement:
                if (xml.name() == "rPh"_L1) {
                    xml.skipCurrentElement();
                    break;
                }
                ++dubina;
                uT = xml.name() == "t"_L1;
                break;
            case QXmlStreamReader::EndElement:
                --dubina;
                uT = false;
                break;
            case QXmlStreamReader::Characters:
                if (uT) {
                    budzet.Tekst(xml.text().size());
                    tekst += xml.text();
                }
                break;
            default:
                break;
        }
    }
    return tekst;
}

std::vector<QString> DeljeniTekstovi(zip_t* arhiva, Budzet& budzet) {
    const QString ime = u"xl/sharedStrings.xml"_s;
    const std::optional<QByteArray> deo = Deo(arhiva, ime, budzet);
    std::vector<QString> tekstovi;
    if (!deo) {
        // A workbook of numbers only has none.
        return tekstovi;
    }
    QXmlStreamReader xml(*deo);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == "si"_L1) {
            budzet.Potrosi(sizeof(QString));
            tekstovi.push_back(TekstXlsx(xml, budzet));
        }
    }
    if (xml.hasError()) {
        Ostecen(ime);
    }
    return tekstovi;
}

// The sheets' parts in the workbook's order of its <sheet>s, found through
// their relationships (read once, each looked up by its id); the usual name
// of the first where that cannot be followed.
std::vector<QString> ListoviXlsx(zip_t* arhiva, Budzet& budzet) {
    std::vector<QString> idovi;
    const QString imeKnjige = u"xl/workbook.xml"_s;
    if (const std::optional<QByteArray> knjiga = Deo(arhiva, imeKnjige, budzet)) {
        QXmlStreamReader xml(*knjiga);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == "sheet"_L1) {
                idovi.push_back(Atribut(xml.attributes(), "id"_L1));
                budzet.Tekst(idovi.back().size());
            }
        }
        if (xml.hasError()) {
            Ostecen(imeKnjige);
        }
    }
    std::map<QString, QString> ciljevi;
    const QString imeVeza = u"xl/_rels/workbook.xml.rels"_s;
    if (const std::optional<QByteArray> veze = Deo(arhiva, imeVeza, budzet)) {
        QXmlStreamReader xml(*veze);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                xml.name() == "Relationship"_L1) {
                const QString id = Atribut(xml.attributes(), "Id"_L1);
                const QString cilj = Atribut(xml.attributes(), "Target"_L1);
                budzet.Tekst(id.size() + cilj.size());
                ciljevi.try_emplace(id, cilj);
            }
        }
        if (xml.hasError()) {
            Ostecen(imeVeza);
        }
    }
    std::vector<QString> delovi;
    for (const QString& id : idovi) {
        const auto cilj = ciljevi.find(id);
        if (id.isEmpty() || cilj == ciljevi.end()) {
            break;
        }
        delovi.push_back(cilj->second.startsWith(u'/') ? cilj->second.mid(1)
                                                       : u"xl/"_s + cilj->second);
    }
    if (delovi.empty()) {
        delovi.push_back(u"xl/worksheets/sheet1.xml"_s);
    }
    return delovi;
}

// "C7" -> 2, the column's index from 0; npos without letters.
std::size_t KolonaXlsx(QStringView adresa) {
    std::size_t kolona = 0;
    qsizetype i = 0;
    constexpr std::size_t Slova = 26;
    for (; i < adresa.size() && adresa[i].isLetter(); ++i) {
        kolona =
            kolona * Slova + static_cast<std::size_t>(adresa[i].toUpper().unicode() - u'A') + 1;
        if (kolona > NajviseKolona) {
            return NajviseKolona;
        }
    }
    return i == 0 ? std::string::npos : kolona - 1;
}

// The text of the <c> element the reader is at, read to its end: a shared
// string by its index, an inline string, any other value as it is stored.
QString CelijaXlsx(QXmlStreamReader& xml, const QString& tip, const std::vector<QString>& deljeni,
                   Budzet& budzet) {
    QString vrednost;
    QString tekst;
    int dubina = 1;
    while (dubina > 0 && !xml.atEnd()) {
        const QXmlStreamReader::TokenType deo = xml.readNext();
        if (deo == QXmlStreamReader::StartElement && xml.name() == "v"_L1) {
            vrednost = xml.readElementText();
            budzet.Tekst(vrednost.size());
        } else if (deo == QXmlStreamReader::StartElement && xml.name() == "is"_L1) {
            tekst = TekstXlsx(xml, budzet);
        } else if (deo == QXmlStreamReader::StartElement) {
            ++dubina;
        } else if (deo == QXmlStreamReader::EndElement) {
            --dubina;
        }
    }
    if (tip == "s"_L1) {
        bool broj = false;
        const qulonglong indeks = vrednost.toULongLong(&broj);
        return broj && indeks < deljeni.size() ? deljeni.at(indeks) : QString();
    }
    return tip == "inlineStr"_L1 ? tekst : vrednost;
}

// The rows of one sheet's part, after those listovi holds; false when its
// XML is broken.
bool ListXlsx(const QByteArray& list, const std::vector<QString>& deljeni, Listovi& listovi,
              Budzet& budzet) {
    QXmlStreamReader xml(list);
    std::size_t sledeca = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType vrsta = xml.readNext();
        if (vrsta == QXmlStreamReader::EndElement && xml.name() == "row"_L1) {
            listovi.ZavrsiRed();
            sledeca = 0;
        }
        if (vrsta != QXmlStreamReader::StartElement || xml.name() != "c"_L1) {
            continue;
        }
        const QXmlStreamAttributes atributi = xml.attributes();
        const std::size_t kolona = KolonaXlsx(Atribut(atributi, "r"_L1));
        const std::size_t mesto = kolona == std::string::npos ? sledeca : kolona;
        sledeca = mesto + 1;
        const QString tip = Atribut(atributi, "t"_L1);
        const QString tekst = CelijaXlsx(xml, tip, deljeni, budzet);
        listovi.Celija(mesto, tekst, tip.isEmpty() || tip == "n"_L1);
    }
    return !xml.hasError();
}

ProcitanaSveska Xlsx(zip_t* arhiva, bool sviListovi, Budzet& budzet) {
    const std::vector<QString> deljeni = DeljeniTekstovi(arhiva, budzet);
    Listovi listovi(budzet);
    std::size_t procitanih = 0;
    for (const QString& deo : ListoviXlsx(arhiva, budzet)) {
        ++procitanih;
        const std::optional<QByteArray> list = Deo(arhiva, deo, budzet);
        if (!list) {
            return {{}, ProcitanaSveska::Greska::NemaLista, deo.toStdString(), 0};
        }
        if (!ListXlsx(*list, deljeni, listovi, budzet)) {
            Ostecen(deo);
        }
        if (!sviListovi) {
            break;
        }
    }
    const bool brojevi = listovi.BrojeviBitova();
    return {std::move(listovi).Redovi(), ProcitanaSveska::Greska::Nema, {}, 0, brojevi, procitanih};
}

// A repeat count from an attribute: 1 when it is missing, not a number or 0, and never above
// najvise. The cap is applied before the conversion to size_t.
std::size_t Puta(const QXmlStreamReader& xml, QLatin1StringView atribut, std::size_t najvise) {
    bool broj = false;
    const qulonglong puta = Atribut(xml.attributes(), atribut).toULongLong(&broj);
    return broj && puta > 0 ? static_cast<std::size_t>(std::min<qulonglong>(puta, najvise)) : 1;
}

// The text an .ods cell shows: its paragraphs one per line, with the
// blanks <text:s> and <text:tab> stand for; notes left out.
QString TekstOds(QXmlStreamReader& xml, Budzet& budzet) {
    QString tekst;
    int dubina = 1;
    int paragrafa = 0;
    while (dubina > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::StartElement:
                if (xml.name() == "annotation"_L1) {
                    xml.skipCurrentElement();
                    break;
                }
                ++dubina;
                if (xml.name() == "p"_L1 || xml.name() == "h"_L1) {
                    tekst += paragrafa++ > 0 ? u"\n"_s : QString();
                } else if (xml.name() == "s"_L1) {
                    const auto blanko = static_cast<qsizetype>(Puta(xml, "c"_L1, NajviseKolona));
                    budzet.Tekst(blanko);
                    tekst += QString(blanko, u' ');
                } else if (xml.name() == "tab"_L1) {
                    tekst += u'\t';
                } else if (xml.name() == "line-break"_L1) {
                    tekst += u'\n';
                }
                break;
            case QXmlStreamReader::EndElement:
                --dubina;
                break;
            case QXmlStreamReader::Characters:
                budzet.Tekst(xml.text().size());
                tekst += xml.text();
                break;
            default:
                break;
        }
    }
    return tekst;
}

ProcitanaSveska Ods(zip_t* arhiva, bool sviListovi, Budzet& budzet) {
    const QString ime = u"content.xml"_s;
    const std::optional<QByteArray> sadrzaj = Deo(arhiva, ime, budzet);
    if (!sadrzaj) {
        return {{}, ProcitanaSveska::Greska::NemaLista, ime.toStdString(), 0};
    }
    Listovi listovi(budzet);
    QXmlStreamReader xml(*sadrzaj);
    std::size_t kolona = 0;
    std::size_t ponavljanjaReda = 1;
    bool uListu = false;
    std::size_t procitanih = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType vrsta = xml.readNext();
        if (vrsta == QXmlStreamReader::EndElement && xml.name() == "table"_L1 && !sviListovi) {
            break;
        }
        if (vrsta == QXmlStreamReader::EndElement && xml.name() == "table-row"_L1) {
            listovi.ZavrsiRed(ponavljanjaReda);
        }
        if (vrsta != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == "table"_L1) {
            uListu = true;
            ++procitanih;
        } else if (uListu && xml.name() == "table-row"_L1) {
            kolona = 0;
            ponavljanjaReda = Puta(xml, "number-rows-repeated"_L1, NajviseRedova);
        } else if (uListu &&
                   (xml.name() == "table-cell"_L1 || xml.name() == "covered-table-cell"_L1)) {
            const std::size_t puta = Puta(xml, "number-columns-repeated"_L1, NajviseKolona);
            const bool broj = Atribut(xml.attributes(), "value-type"_L1) == "float"_L1;
            const QString tekst = TekstOds(xml, budzet);
            for (std::size_t i = 0; i < puta && kolona + i < NajviseKolona && !tekst.isEmpty();
                 ++i) {
                listovi.Celija(kolona + i, tekst, broj);
            }
            kolona = std::min(kolona + puta, NajviseKolona);
        }
    }
    if (xml.hasError()) {
        Ostecen(ime);
    }
    if (!uListu) {
        return {{}, ProcitanaSveska::Greska::NemaLista, ime.toStdString(), 0};
    }
    const bool brojevi = listovi.BrojeviBitova();
    return {std::move(listovi).Redovi(), ProcitanaSveska::Greska::Nema, {}, 0, brojevi, procitanih};
}

}  // namespace

ProcitanaSveska CitacRadneSveske(std::string_view bajtovi, bool sviListovi) {
    const Arhiva arhiva = Otvori(bajtovi);
    if (!arhiva) {
        return {{}, ProcitanaSveska::Greska::Ostecena, {}, 0};
    }
    Budzet budzet;
    try {
        if (zip_name_locate(arhiva.get(), "xl/workbook.xml", 0) >= 0) {
            return Xlsx(arhiva.get(), sviListovi, budzet);
        }
        return Ods(arhiva.get(), sviListovi, budzet);
    } catch (const Prekid& prekid) {
        return {{}, prekid.greska, prekid.deo, prekid.granica};
    }
}

}  // namespace komandna_linija

extern "C" [[gnu::visibility(
    "default")]] const komandna_linija::CitacRadneSveskeUlaz aritmetika_citac_radnih_svesaka =
    &komandna_linija::CitacRadneSveske;
