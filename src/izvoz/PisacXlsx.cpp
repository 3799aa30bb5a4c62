#include "izvoz/PisacXlsx.h"

#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

#include "izvoz/Delovi.h"
#include "proracun/Panel.h"
#include "registers/Greska.h"

namespace izvoz {

namespace {

constexpr const char* FontRegistara = "Courier New";
// The font family of fixed-width fonts, for a spreadsheet without Courier New.
constexpr std::uint8_t PorodicaFiksne = 3;
constexpr lxw_row_t PrviRedPanela = 0;
constexpr lxw_row_t RedZaglavljaBezNaslova = 4;
constexpr lxw_row_t PrviRedTabeleBezNaslova = 5;
// A column's width counts characters of the default font's digit width;
// a Courier New character is 9 such pixels to the digit's 7.
constexpr double SirinaZnakaRegistra = 9.0 / 7.0;

[[noreturn]] void Odbij(std::string_view razlog) {
    throw Greska("Xlsx nije napisan: " + std::string(razlog));
}

void Proveri(lxw_error greska) {
    if (greska != LXW_NO_ERROR) {
        Odbij(lxw_strerror(greska));
    }
}

// The workbook's file: made empty and private by mkstemp, removed when done.
class PrivremeniFajl {
public:
    explicit PrivremeniFajl(const std::filesystem::path& folder)
        : ime_((folder / "aritmetika-XXXXXX").string()) {
        const int opisnik = mkstemp(ime_.data());
        if (opisnik < 0) {
            Odbij(std::string(folder.string()) + ": " + std::strerror(errno));
        }
        close(opisnik);
    }
    PrivremeniFajl(const PrivremeniFajl&) = delete;
    PrivremeniFajl& operator=(const PrivremeniFajl&) = delete;
    PrivremeniFajl(PrivremeniFajl&&) = delete;
    PrivremeniFajl& operator=(PrivremeniFajl&&) = delete;
    ~PrivremeniFajl() { std::remove(ime_.c_str()); }

    [[nodiscard]] const std::string& ime() const noexcept { return ime_; }

private:
    std::string ime_;
};

struct ZatvoriKnjigu {
    void operator()(lxw_workbook* knjiga) const noexcept { workbook_close(knjiga); }
};
using Knjiga = std::unique_ptr<lxw_workbook, ZatvoriKnjigu>;

struct Formati {
    lxw_format* zaglavlje;
    lxw_format* registar;
    lxw_format* promenjen;
    lxw_format* komentar;
    // The row number's: nullptr, the default, in a key.
    lxw_format* broj;
};

// Every register and comment cell is text ("@"), so that 0010 typed into a
// blank one stays 0010. A blank worksheet's cells are framed besides, to be
// written in by hand too.
Formati DodajFormate(lxw_workbook* knjiga, bool listic) {
    const Formati formati{workbook_add_format(knjiga), workbook_add_format(knjiga),
                          workbook_add_format(knjiga), workbook_add_format(knjiga),
                          listic ? workbook_add_format(knjiga) : nullptr};
    format_set_bold(formati.zaglavlje);
    format_set_font_name(formati.registar, FontRegistara);
    format_set_font_name(formati.promenjen, FontRegistara);
    format_set_font_family(formati.registar, PorodicaFiksne);
    format_set_font_family(formati.promenjen, PorodicaFiksne);
    format_set_bold(formati.promenjen);
    for (lxw_format* tekst : {formati.registar, formati.promenjen, formati.komentar}) {
        format_set_num_format(tekst, "@");
    }
    if (listic) {
        for (lxw_format* celija : {formati.zaglavlje, formati.registar, formati.promenjen,
                                   formati.komentar, formati.broj}) {
            format_set_border(celija, LXW_BORDER_THIN);
            format_set_align(celija, LXW_ALIGN_VERTICAL_CENTER);
        }
    }
    return formati;
}

// The key's formats and the blank worksheet's.
struct SviFormati {
    Formati kljuc;
    Formati listic;
};

// A register's bits: one run of the same weight as a string in its format,
// more as a rich string (whose runs need two at least).
void NapisiRegistar(lxw_worksheet* list, lxw_row_t red, lxw_col_t kolona, const std::string& bitovi,
                    std::string_view oznake, const Formati& formati) {
    std::vector<std::string> tekstovi;
    std::vector<lxw_rich_string_tuple> delovi;
    ZaDelove(bitovi, oznake, [&](std::string_view deo, bool oznaceno) {
        tekstovi.emplace_back(deo);
        delovi.push_back({oznaceno ? formati.promenjen : formati.registar, nullptr});
    });
    if (delovi.size() < 2) {
        const bool oznaceno = !delovi.empty() && delovi.front().format == formati.promenjen;
        Proveri(worksheet_write_string(list, red, kolona, bitovi.c_str(),
                                       oznaceno ? formati.promenjen : formati.registar));
        return;
    }
    std::vector<lxw_rich_string_tuple*> niz;
    for (std::size_t i = 0; i < delovi.size(); ++i) {
        delovi[i].string = tekstovi[i].data();
        niz.push_back(&delovi[i]);
    }
    niz.push_back(nullptr);
    Proveri(worksheet_write_rich_string(list, red, kolona, niz.data(), formati.registar));
}

void NapisiBroj(lxw_worksheet* list, lxw_row_t red, lxw_col_t kolona, const std::string& tekst,
                lxw_format* format) {
    std::int64_t broj = 0;
    const char* const kraj = std::to_address(tekst.end());
    const auto [procitano, greska] = std::from_chars(tekst.data(), kraj, broj);
    if (greska == std::errc() && procitano == kraj) {
        Proveri(worksheet_write_number(list, red, kolona, static_cast<double>(broj), format));
    } else {
        Proveri(worksheet_write_string(list, red, kolona, tekst.c_str(), format));
    }
}

// Row r of the report in the sheet's row red; an empty cell, of a blank
// worksheet, is written too, for its format.
void NapisiRed(lxw_worksheet* list, lxw_row_t red, const proracun::Izvestaj& izvestaj,
               std::size_t r, const Formati& formati) {
    const auto& celije = izvestaj.redovi[r];
    const auto& oznake = izvestaj.oznake[r];
    for (std::size_t k = 0; k < celije.size(); ++k) {
        const auto kolona = static_cast<lxw_col_t>(k);
        lxw_format* const tekst = izvestaj.JeRegistar(k) ? formati.registar : formati.komentar;
        if (k == 0) {
            NapisiBroj(list, red, kolona, celije[k], formati.broj);
        } else if (celije[k].empty()) {
            Proveri(worksheet_write_blank(list, red, kolona, tekst));
        } else if (izvestaj.JeRegistar(k)) {
            NapisiRegistar(list, red, kolona, celije[k],
                           k < oznake.size() ? oznake[k] : std::string_view(), formati);
        } else {
            Proveri(worksheet_write_string(list, red, kolona, celije[k].c_str(), tekst));
        }
    }
}

// Where a sheet's parts are, and how it prints.
struct Mere {
    lxw_row_t prviRed = 0;
    lxw_row_t redZaglavlja = 0;
    lxw_row_t poslednjiRed = 0;
    double visinaReda = 0;
};

// The printed page: A4, the table one page wide (as many pages high as it
// takes), landscape where it is wider than high, the header row on every
// page, the lines above the table and the table the print area.
void PostaviStranu(lxw_worksheet* list, const std::vector<double>& sirine, const Mere& mere) {
    constexpr std::uint8_t A4 = 9;
    // A column's width unit is about 7 pixels of 96 per inch: 5.25 points.
    constexpr double TacakaPoZnaku = 5.25;
    worksheet_set_paper(list, A4);
    double sirina = 0;
    for (const double znakova : sirine) {
        sirina += znakova * TacakaPoZnaku;
    }
    const double visina =
        static_cast<double>(mere.poslednjiRed - mere.prviRed + 1) * mere.visinaReda;
    if (sirina > visina) {
        worksheet_set_landscape(list);
    } else {
        worksheet_set_portrait(list);
    }
    worksheet_fit_to_pages(list, 1, 0);
    Proveri(worksheet_repeat_rows(list, mere.redZaglavlja, mere.redZaglavlja));
    Proveri(worksheet_print_area(list, mere.prviRed, 0, mere.poslednjiRed,
                                 static_cast<lxw_col_t>(sirine.size() - 1)));
}

// The sheet's lines above the panel push the panel and the table down.
void NapisiList(lxw_workbook* knjiga, const ListKnjige& opis, const SviFormati& sviFormati) {
    const proracun::Izvestaj& izvestaj = opis.izvestaj;
    const bool listic = JePrazanListic(izvestaj);
    const Formati& formati = listic ? sviFormati.listic : sviFormati.kljuc;
    // Room for handwriting on a blank: 20 points rather than the default 15.
    constexpr double VisinaListica = 20;
    constexpr double VisinaReda = 15;
    lxw_worksheet* list = workbook_add_worksheet(knjiga, opis.ime.c_str());
    if (list == nullptr) {
        Odbij("nema lista");
    }
    const auto iznad = static_cast<lxw_row_t>(opis.iznad.size());
    const lxw_row_t redZaglavlja = iznad + RedZaglavljaBezNaslova;
    const lxw_row_t prviRedTabele = iznad + PrviRedTabeleBezNaslova;
    for (std::size_t i = 0; i < opis.iznad.size(); ++i) {
        Proveri(worksheet_write_string(list, static_cast<lxw_row_t>(i), 0, opis.iznad[i].c_str(),
                                       nullptr));
    }
    const std::vector<std::string> panel = proracun::Panel(izvestaj);
    for (std::size_t i = 0; i < panel.size(); ++i) {
        Proveri(worksheet_write_string(list, iznad + PrviRedPanela + static_cast<lxw_row_t>(i), 0,
                                       panel[i].c_str(), nullptr));
    }
    std::vector<std::size_t> sirine(izvestaj.zaglavlja.size());
    for (std::size_t k = 0; k < izvestaj.zaglavlja.size(); ++k) {
        Proveri(worksheet_write_string(list, redZaglavlja, static_cast<lxw_col_t>(k),
                                       izvestaj.zaglavlja[k].c_str(), formati.zaglavlje));
        sirine[k] = BrojZnakova(izvestaj.zaglavlja[k]);
    }
    for (std::size_t r = 0; r < izvestaj.redovi.size(); ++r) {
        const auto red = prviRedTabele + static_cast<lxw_row_t>(r);
        const auto& celije = izvestaj.redovi[r];
        if (listic) {
            Proveri(worksheet_set_row(list, red, VisinaListica, nullptr));
        }
        NapisiRed(list, red, izvestaj, r, formati);
        for (std::size_t k = 0; k < celije.size(); ++k) {
            sirine[k] = std::max(sirine[k], BrojZnakova(celije[k]));
        }
    }
    // A blank's comments are yet to be written: room for the longest the
    // procedure gives.
    constexpr std::size_t SirinaKomentaraListica = 50;
    if (listic && !sirine.empty()) {
        sirine.back() = std::max(sirine.back(), SirinaKomentaraListica);
    }
    std::vector<double> kolone;
    for (std::size_t k = 0; k < sirine.size(); ++k) {
        const double razmera = izvestaj.JeRegistar(k) ? SirinaZnakaRegistra : 1.0;
        kolone.push_back(static_cast<double>(sirine[k]) * razmera + 1);
        Proveri(worksheet_set_column(list, static_cast<lxw_col_t>(k), static_cast<lxw_col_t>(k),
                                     kolone.back(), nullptr));
    }
    worksheet_freeze_panes(list, prviRedTabele, 0);
    PostaviStranu(list, kolone,
                  {0, redZaglavlja,
                   prviRedTabele +
                       static_cast<lxw_row_t>(std::max<std::size_t>(izvestaj.redovi.size(), 1)) - 1,
                   listic ? VisinaListica : VisinaReda});
}

}  // namespace

std::string PisacXlsx(const std::vector<ListKnjige>& listovi,
                      const std::filesystem::path& privremeni) {
    const PrivremeniFajl fajl(privremeni);
    std::string folder = privremeni.string();
    lxw_workbook_options opcije{};
    opcije.tmpdir = folder.data();
    Knjiga knjiga(workbook_new_opt(fajl.ime().c_str(), &opcije));
    if (!knjiga) {
        Odbij(fajl.ime());
    }
    const SviFormati formati{DodajFormate(knjiga.get(), false), DodajFormate(knjiga.get(), true)};
    for (const ListKnjige& list : listovi) {
        NapisiList(knjiga.get(), list, formati);
    }
    Proveri(workbook_close(knjiga.release()));

    std::ifstream ulaz(fajl.ime(), std::ios::binary);
    std::string bajtovi((std::istreambuf_iterator<char>(ulaz)), std::istreambuf_iterator<char>());
    if (!ulaz.good() && !ulaz.eof()) {
        Odbij(fajl.ime());
    }
    return bajtovi;
}

}  // namespace izvoz

extern "C" [[gnu::visibility("default")]] const izvoz::PisacXlsxUlaz aritmetika_pisac_xlsx =
    &izvoz::PisacXlsx;
