/*
 * Turns the English or system words of a file error into the program's own text in the language in
 * force. PrevediRazlog goes by way of the error number: BrojRazloga recovers it from the words,
 * and RazlogSistema looks up the text for it in Poznati. A caller that already has the number can
 * start at RazlogSistema.
 */
#include "prevodi/RazlogSistema.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QtGlobal>
#include <array>
#include <cerrno>
#include <cstring>

namespace prevodi {

namespace {

using namespace Qt::Literals::StringLiterals;

// tekst is the source text and the key for translate. QT_TRANSLATE_NOOP only marks it for the
// translation files, so the table can be constexpr and the language is chosen at each lookup.
struct Razlog {
    int broj;
    const char* tekst;
};

// The numbers that opening, reading, listing, writing, syncing, renaming
// and closing a file or a folder, or writing to a pipe, can give on the
// systems the program runs on.
constexpr auto Poznati = std::to_array<Razlog>({
    {EPERM, QT_TRANSLATE_NOOP("sistem", "operacija nije dozvoljena")},
    {ENOENT, QT_TRANSLATE_NOOP("sistem", "nema takvog fajla ili fascikle")},
    {EINTR, QT_TRANSLATE_NOOP("sistem", "prekinuto signalom")},
    {EIO, QT_TRANSLATE_NOOP("sistem", "greška ulaza ili izlaza")},
    {ENXIO, QT_TRANSLATE_NOOP("sistem", "nema takvog uređaja ili adrese")},
    {EBADF, QT_TRANSLATE_NOOP("sistem", "neispravan opisnik fajla")},
    {EAGAIN, QT_TRANSLATE_NOOP("sistem", "resurs trenutno nije dostupan")},
    {ENOMEM, QT_TRANSLATE_NOOP("sistem", "nema dovoljno memorije")},
    {EACCES, QT_TRANSLATE_NOOP("sistem", "pristup nije dozvoljen")},
    {EFAULT, QT_TRANSLATE_NOOP("sistem", "neispravna adresa")},
    {EBUSY, QT_TRANSLATE_NOOP("sistem", "uređaj ili resurs je zauzet")},
    {EEXIST, QT_TRANSLATE_NOOP("sistem", "fajl već postoji")},
    {EXDEV, QT_TRANSLATE_NOOP("sistem", "fajl se ne može premestiti na drugi uređaj")},
    {ENODEV, QT_TRANSLATE_NOOP("sistem", "nema takvog uređaja")},
    {ENOTDIR, QT_TRANSLATE_NOOP("sistem", "deo putanje nije fascikla")},
    {EISDIR, QT_TRANSLATE_NOOP("sistem", "to je fascikla, a ne fajl")},
    {EINVAL, QT_TRANSLATE_NOOP("sistem", "neispravan argument")},
    {ENFILE, QT_TRANSLATE_NOOP("sistem", "u sistemu je otvoreno previše fajlova")},
    {EMFILE, QT_TRANSLATE_NOOP("sistem", "otvoreno je previše fajlova")},
    {ETXTBSY, QT_TRANSLATE_NOOP("sistem", "fajl je zauzet")},
    {EFBIG, QT_TRANSLATE_NOOP("sistem", "fajl je prevelik")},
    {ENOSPC, QT_TRANSLATE_NOOP("sistem", "na disku nema mesta")},
    {ESPIPE, QT_TRANSLATE_NOOP("sistem", "u fajlu se ne može premeštati")},
    {EROFS, QT_TRANSLATE_NOOP("sistem", "sistem fajlova je samo za čitanje")},
    {EMLINK, QT_TRANSLATE_NOOP("sistem", "previše veza")},
    {EPIPE, QT_TRANSLATE_NOOP("sistem", "prekinuta cev")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("sistem", "ime fajla je predugačko")},
    {ENOLCK, QT_TRANSLATE_NOOP("sistem", "nema slobodnih zaključavanja")},
    {ENOTEMPTY, QT_TRANSLATE_NOOP("sistem", "fascikla nije prazna")},
    {ELOOP, QT_TRANSLATE_NOOP("sistem", "previše nivoa simboličkih veza")},
    {EOVERFLOW, QT_TRANSLATE_NOOP("sistem", "vrednost je prevelika za tip podatka")},
    {EOPNOTSUPP, QT_TRANSLATE_NOOP("sistem", "operacija nije podržana")},
    {ETIMEDOUT, QT_TRANSLATE_NOOP("sistem", "vreme veze je isteklo")},
    {ESTALE, QT_TRANSLATE_NOOP("sistem", "zastareo opisnik fajla")},
    {EDQUOT, QT_TRANSLATE_NOOP("sistem", "kvota diska je prekoračena")},
});

// Qt's own English words for some numbers, which it writes in place of the
// system's text (qt_error_string), and QSaveFile's words for a file it will
// not replace.
struct ReciQta {
    const char* reci;
    int broj;
};

constexpr auto TekstoviQta = std::to_array<ReciQta>({
    {"No such file or directory", ENOENT},
    {"Permission denied", EACCES},
    {"Too many open files", EMFILE},
    {"No space left on device", ENOSPC},
});

// The numbers whose system's text is looked for; Linux's are below 134.
constexpr int NajveciBroj = 255;

// In the language of the C library's locale, which need not be English. The text is copied at
// once, as the next strerror may overwrite its buffer.
QString Sistemski(int broj) { return QString::fromLocal8Bit(std::strerror(broj)).trimmed(); }

}  // namespace

// Goes from fixed words to the system's texts, and to a pattern last; 0 means that nothing
// matched.
int BrojRazloga(const QString& razlog) {
    // These are English whatever the locale, so comparing with strerror alone would miss them
    // where the system speaks another language.
    for (const ReciQta& tekst : TekstoviQta) {
        if (razlog == QLatin1StringView(tekst.reci)) {
            return tekst.broj;
        }
    }
    if (razlog == "Filename refers to a directory"_L1) {
        return EISDIR;
    }
    // The file's name stands in the middle, so only the two ends are compared: "Existing file
    // a.csv is not writable" gives EACCES.
    if (razlog.startsWith("Existing file "_L1) && razlog.endsWith(" is not writable"_L1)) {
        return EACCES;
    }
    // Starts at 1, as 0 is no error. With English system texts "Unknown error 200" already matches
    // here, at 200; "Unknown error 300" is past the limit and falls to the pattern below.
    for (int broj = 1; broj <= NajveciBroj; ++broj) {
        if (razlog == Sistemski(broj)) {
            return broj;
        }
    }
    // The C library's words for a number it does not know: "Unknown error 300".
    static const QRegularExpression nepoznat(u"^Unknown error (-?\\d+)$"_s);
    if (const QRegularExpressionMatch nadjen = nepoznat.match(razlog); nadjen.hasMatch()) {
        // Digits too large for an int make toInt return 0, the same as words not recognized.
        return nadjen.captured(1).toInt();
    }
    return 0;
}

// Searches Poznati from the start; a number missing from it still shows in the message, so 300
// gives "nepoznata greška sistema (300)" in the source language.
QString RazlogSistema(int broj) {
    for (const Razlog& razlog : Poznati) {
        if (razlog.broj == broj) {
            return QCoreApplication::translate("sistem", razlog.tekst);
        }
    }
    return QCoreApplication::translate("sistem", "nepoznata greška sistema (%1)").arg(broj);
}

// Words that BrojRazloga does not recognize are not passed on: they become number 0 and so the
// unknown error's text with (0).
QString PrevediRazlog(const QString& razlog) { return RazlogSistema(BrojRazloga(razlog)); }

}  // namespace prevodi
