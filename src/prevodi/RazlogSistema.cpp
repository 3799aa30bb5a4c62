#include "prevodi/RazlogSistema.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <array>
#include <cerrno>
#include <cstring>

namespace prevodi {

namespace {

struct Razlog {
    int broj;
    const char* tekst;
    // What Qt writes for the number in place of the system's text, if
    // anything; Qt's own words are English and not translated.
    const char* reciQta;
};

constexpr std::array<Razlog, 6> Poznati{{
    {ENOENT, QT_TRANSLATE_NOOP("sistem", "nema takvog fajla ili fascikle"),
     "No such file or directory"},
    {EACCES, QT_TRANSLATE_NOOP("sistem", "pristup nije dozvoljen"), "Permission denied"},
    {EISDIR, QT_TRANSLATE_NOOP("sistem", "to je fascikla, a ne fajl"), nullptr},
    {ENOSPC, QT_TRANSLATE_NOOP("sistem", "na disku nema mesta"), "No space left on device"},
    {EROFS, QT_TRANSLATE_NOOP("sistem", "sistem fajlova je samo za čitanje"), nullptr},
    {EFBIG, QT_TRANSLATE_NOOP("sistem", "fajl je prevelik"), nullptr},
}};

QString Sistemski(int broj) { return QString::fromLocal8Bit(std::strerror(broj)).trimmed(); }

QString Prevod(const Razlog& razlog) { return QCoreApplication::translate("sistem", razlog.tekst); }

}  // namespace

QString RazlogSistema(int broj) {
    for (const Razlog& razlog : Poznati) {
        if (razlog.broj == broj) {
            return Prevod(razlog);
        }
    }
    return Sistemski(broj);
}

QString PrevediRazlog(const QString& razlog) {
    for (const Razlog& poznat : Poznati) {
        if (razlog == Sistemski(poznat.broj) ||
            (poznat.reciQta != nullptr && razlog == QLatin1StringView(poznat.reciQta))) {
            return Prevod(poznat);
        }
    }
    return razlog;
}

}  // namespace prevodi
