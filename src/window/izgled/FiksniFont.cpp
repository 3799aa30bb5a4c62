#include "window/izgled/FiksniFont.h"

#include <fontconfig/fontconfig.h>

#include <QByteArray>
#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <memory>

namespace {

struct BrisiUzorak {
    void operator()(FcPattern* uzorak) const { FcPatternDestroy(uzorak); }
};
using Uzorak = std::unique_ptr<FcPattern, BrisiUzorak>;

// Qt's names for fontconfig's generic families, which Qt lists as
// families of their own with no font behind them.
bool Genericka(const QString& porodica) {
    constexpr std::array<const char*, 4> Genericke{"Monospace", "Sans Serif", "Serif", "sans-serif"};
    return std::ranges::any_of(Genericke, [&porodica](const char* genericka) {
        return porodica.compare(QLatin1String(genericka), Qt::CaseInsensitive) == 0;
    });
}

// fontconfig's strings are UTF-8 in unsigned bytes.
const FcChar8* Bajtovi(const QByteArray& tekst) {
    return static_cast<const FcChar8*>(static_cast<const void*>(tekst.constData()));
}

QString Tekst(const FcChar8* bajtovi) {
    return QString::fromUtf8(static_cast<const char*>(static_cast<const void*>(bajtovi)));
}

// The families fontconfig's configuration stands for a generic family
// ("monospace"), in order of preference. Asked for the generic family, Qt
// has fontconfig score every installed font, and fontconfig's best is a
// font of the first of these families that is installed, the family
// weighing more than anything else Qt asks for; named at once, that family
// is loaded without the scoring, which costs more than loading the font.
QStringList PorodiceFontconfiga(const QString& porodica) {
    const Uzorak uzorak(FcPatternCreate());
    if (!uzorak) {
        return {};
    }
    const QByteArray ime = porodica.toUtf8();
    FcPatternAddString(uzorak.get(), FC_FAMILY, Bajtovi(ime));
    FcPatternAddInteger(uzorak.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, uzorak.get(), FcMatchPattern);
    FcDefaultSubstitute(uzorak.get());
    QStringList porodice;
    FcChar8* sledeca = nullptr;
    for (int i = 0; FcPatternGetString(uzorak.get(), FC_FAMILY, i, &sledeca) == FcResultMatch; ++i) {
        porodice.append(Tekst(sledeca));
    }
    return porodice;
}

}  // namespace

QFont FiksniFont() {
    const QStringList porodice = QFontDatabase::families();
    const QString lucida = QStringLiteral("Lucida Console");
    if (porodice.contains(lucida)) {
        return {lucida, 11};
    }
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(11);
    // The generic family ("monospace") is named by the family it stands for.
    if (font.style() == QFont::StyleNormal && Genericka(font.family())) {
        for (const QString& porodica : PorodiceFontconfiga(font.family())) {
            if (!Genericka(porodica) && porodice.contains(porodica, Qt::CaseInsensitive)) {
                font.setFamily(porodica);
                break;
            }
        }
    }
    return font;
}
