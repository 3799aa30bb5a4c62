#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "izvoz/Format.h"
#include "komandna_linija/OpcijeProzora.h"
#include "prevodi/Jezik.h"
#include "proracun/Zadatak.h"

namespace komandna_linija {

// The program's arguments read once, before any application object exists,
// so that main can choose between the window and the command line.
//
// "aritmetika [options] A OP B" runs one operation; without operands (and
// without -z, -b, -f, -o) the window opens, when there is a display for it.
// Qt's own window options (-platform offscreen, -style Fusion, ...) are
// skipped here and left for the window. A negative operand needs no "--";
// every argument reaches its reader exactly as typed. Unknown options, a
// wrong number of operands, an unknown operator (letters in either case),
// size, representation, format or language, xlsx without -o, and the window without
// a display are usage errors; a value they echo is cut after 40
// characters. The operands stay texts: reading them as numbers is the
// run's first step, and its errors are not usage errors.
class Argumenti {
    Q_DECLARE_TR_FUNCTIONS(Argumenti)

public:
    enum class Nacin { Prozor, Racun, Pomoc, Verzija, GreskaUpotrebe };

    // argumenti as QCoreApplication::arguments() gives them: the program
    // first. imaEkran: whether the environment names a display or a Qt
    // platform, without which (and without -platform) the window cannot open.
    explicit Argumenti(const QStringList& argumenti, bool imaEkran = true);
    // From main's arguments and the environment (DISPLAY, WAYLAND_DISPLAY,
    // QT_QPA_PLATFORM).
    [[nodiscard]] static Argumenti IzArgv(int argc, const char* const* argv);

    [[nodiscard]] Nacin nacin() const noexcept { return nacin_; }
    // The language of the window or of the output (-j, --jezik), read even
    // when another argument is a usage error; Serbian Latin by default.
    [[nodiscard]] prevodi::Jezik jezik() const noexcept { return jezik_; }
    // GreskaUpotrebe: the parser's message or the program's own, in the
    // language in force when the arguments were read.
    [[nodiscard]] const QString& greska() const noexcept { return greska_; }
    // Prozor: what the window is asked to do at start.
    [[nodiscard]] const OpcijeProzora& prozor() const noexcept { return prozor_; }

    // Racun: the operation with its operand texts and the output format.
    [[nodiscard]] proracun::Zapis zapis() const noexcept { return zapis_; }
    [[nodiscard]] std::int32_t velicina() const noexcept { return velicina_; }
    [[nodiscard]] proracun::Operacija operacija() const noexcept { return operacija_; }
    // --but (Booth's multiplication, with -z pk only) and --bez-restauracije
    // (non-restoring division, with sign and magnitude only).
    [[nodiscard]] proracun::Algoritam algoritam() const noexcept { return algoritam_; }
    [[nodiscard]] izvoz::Format format() const noexcept { return format_; }
    [[nodiscard]] const QString& a() const noexcept { return a_; }
    [[nodiscard]] const QString& b() const noexcept { return b_; }
    // The file to write (-o), empty for standard output; xlsx needs one.
    [[nodiscard]] const QString& izlaz() const noexcept { return izlaz_; }
    // --prazan: the procedure as a blank worksheet.
    [[nodiscard]] bool prazan() const noexcept { return prazan_; }
    // --proveri: the files (or folders) of the tables to grade, as given:
    // every --proveri's, then the arguments before A OP B; empty when not
    // asked.
    [[nodiscard]] const QStringList& proveri() const noexcept { return proveri_; }
    // --ocene: with --proveri, the CSV file of the grades; empty for none.
    [[nodiscard]] const QString& ocene() const noexcept { return ocene_; }
    // --objasni: with --proveri, each wrong row's slip explained.
    [[nodiscard]] bool objasni() const noexcept { return objasni_; }
    // --kljuc: with --prazan and -o, the key written beside the blank too.
    [[nodiscard]] bool kljuc() const noexcept { return kljuc_; }
    // --kviz: with -f moodle, the whole quiz (pun, the default) or the
    // short one (kratak).
    [[nodiscard]] izvoz::VrstaKviza kviz() const noexcept { return kviz_; }

    // --zadaci: how many tasks to draw in place of A OP B (1 to 50), 0 when
    // the operands are given.
    [[nodiscard]] std::int32_t zadaci() const noexcept { return zadaci_; }
    // --seme: the draw's seed text, nullopt for a fresh one; with --proveri
    // (and no A OP B) the seed every file's tasks are checked against.
    [[nodiscard]] const std::optional<QString>& seme() const noexcept { return seme_; }
    // --spisak: the class list (Spisak), empty for none. With --zadaci
    // (and -o, the folder, without --seme) a sheet per student, the seed
    // its index; with --proveri (without A OP B and --seme) each file
    // matched to its student and checked against the student's draw.
    [[nodiscard]] const QString& spisak() const noexcept { return spisak_; }
    // --operacije: the tasks' operations in turn, every one the
    // representation offers by default.
    [[nodiscard]] const std::vector<proracun::Operacija>& operacije() const noexcept {
        return operacije_;
    }

    // The parser's standard help text, starting with the usage line. Needs
    // a QCoreApplication, which gives the program's name.
    [[nodiscard]] static QString TekstPomoci();

private:
    Nacin nacin_ = Nacin::Prozor;
    prevodi::Jezik jezik_ = prevodi::Jezik::SrLatn;
    QString greska_;
    OpcijeProzora prozor_;
    proracun::Zapis zapis_ = proracun::Zapis::ZnakIAp;
    std::int32_t velicina_ = 8;
    proracun::Operacija operacija_ = proracun::Operacija::Mnozenje;
    proracun::Algoritam algoritam_;
    izvoz::Format format_ = izvoz::Format::Tekst;
    QString a_;
    QString b_;
    QString izlaz_;
    bool prazan_ = false;
    QStringList proveri_;
    QString ocene_;
    bool objasni_ = false;
    bool kljuc_ = false;
    izvoz::VrstaKviza kviz_ = izvoz::VrstaKviza::Pun;
    std::int32_t zadaci_ = 0;
    std::optional<QString> seme_;
    QString spisak_;
    std::vector<proracun::Operacija> operacije_;
};

}  // namespace komandna_linija
