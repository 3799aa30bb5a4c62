#include "window/izgled/ImenovaniFont.h"

#include <fontconfig/fontconfig.h>

#include <QByteArray>
#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <span>

namespace {

struct BrisiUzorak {
    void operator()(FcPattern* uzorak) const { FcPatternDestroy(uzorak); }
};
struct BrisiSkup {
    void operator()(FcFontSet* skup) const { FcFontSetDestroy(skup); }
};
struct BrisiSvojstva {
    void operator()(FcObjectSet* svojstva) const { FcObjectSetDestroy(svojstva); }
};
struct BrisiNiske {
    void operator()(FcStrSet* niske) const { FcStrSetDestroy(niske); }
};
using Uzorak = std::unique_ptr<FcPattern, BrisiUzorak>;

// Qt's names for fontconfig's generic families, which Qt lists as
// families of their own with no face behind them.
bool Genericka(const QString& porodica) {
    constexpr std::array<const char*, 4> Genericke{"Monospace", "Sans Serif", "Serif",
                                                   "sans-serif"};
    return std::ranges::any_of(Genericke, [&porodica](const char* genericka) {
        return porodica.compare(QLatin1String(genericka), Qt::CaseInsensitive) == 0;
    });
}

// fontconfig's strings are UTF-8 in unsigned bytes.
const FcChar8* Bajtovi(const char* tekst) {
    return static_cast<const FcChar8*>(static_cast<const void*>(tekst));
}

const char* Znakovi(const FcChar8* bajtovi) {
    return static_cast<const char*>(static_cast<const void*>(bajtovi));
}

QString Tekst(const FcChar8* bajtovi) { return QString::fromUtf8(Znakovi(bajtovi)); }

// The system's language, which fontconfig adds to every request, when it
// is one; empty for several (FC_LANG=ja:en).
QByteArray JezikSistema() {
    const std::unique_ptr<FcStrSet, BrisiNiske> jezici(FcGetDefaultLangs());
    if (!jezici) {
        return {};
    }
    QByteArray jezik;
    FcStrList* redom = FcStrListCreate(jezici.get());
    if (redom != nullptr) {
        const FcChar8* prvi = FcStrListNext(redom);
        if (prvi != nullptr && FcStrListNext(redom) == nullptr) {
            jezik = Znakovi(prvi);
        }
        FcStrListDone(redom);
    }
    return jezik;
}

// How well a face can cover the language at best, as fontconfig weighs
// it: a face lists only the languages fontconfig knows, "en" and "sr" but
// no territory's, so "en-us" is matched at best by "en", another
// territory's.
FcLangResult NajboljePokrivanje(const QByteArray& jezik) {
    return jezik.contains('-') ? FcLangDifferentTerritory : FcLangEqual;
}

// How well the family's best installed face covers the language, and
// whether one of its faces covers Russian, the language Qt asks in for
// Cyrillic text.
struct Pokrivanja {
    FcLangResult jezik = FcLangDifferentLang;
    bool ruski = false;
};

Pokrivanja Pokrivanje(const QString& porodica, const char* jezik) {
    Pokrivanja pokrivanja;
    const Uzorak uzorak(FcPatternCreate());
    const std::unique_ptr<FcObjectSet, BrisiSvojstva> svojstva(FcObjectSetCreate());
    if (!uzorak || !svojstva) {
        return pokrivanja;
    }
    const QByteArray ime = porodica.toUtf8();
    FcPatternAddString(uzorak.get(), FC_FAMILY, Bajtovi(ime.constData()));
    FcObjectSetAdd(svojstva.get(), FC_LANG);
    const std::unique_ptr<FcFontSet, BrisiSkup> lica(
        FcFontList(nullptr, uzorak.get(), svojstva.get()));
    if (!lica) {
        return pokrivanja;
    }
    for (FcPattern* lice : std::span(lica->fonts, static_cast<std::size_t>(lica->nfont))) {
        FcLangSet* jezici = nullptr;
        if (FcPatternGetLangSet(lice, FC_LANG, 0, &jezici) == FcResultMatch) {
            pokrivanja.jezik = std::min(pokrivanja.jezik, FcLangSetHasLang(jezici, Bajtovi(jezik)));
            pokrivanja.ruski =
                pokrivanja.ruski || FcLangSetHasLang(jezici, Bajtovi("ru")) == FcLangEqual;
        }
    }
    return pokrivanja;
}

// Asked for a generic family, upright (as Qt asks), in the system's
// language (as fontconfig adds it), fontconfig's configuration stands a
// list of families for it, and fontconfig weighs the language before the
// list: its best face is of the first family of the list that is installed
// and covers the language as well as any face can. Only in the program's
// own languages, English and Serbian: there that face also covers Russian,
// the language Qt asks in anew for Cyrillic text, and the same family is
// chosen for it. Other languages may weigh the faces for Cyrillic
// otherwise, and nothing is named in them.
QString Porodica(const QString& genericka, const QStringList& instalirane) {
    const QByteArray jezik = JezikSistema();
    const qsizetype crtica = jezik.indexOf('-');
    const QByteArray osnova = crtica < 0 ? jezik : jezik.left(crtica);
    if (osnova != "en" && osnova != "sr") {
        return {};
    }
    const FcLangResult najbolje = NajboljePokrivanje(jezik);
    const Uzorak uzorak(FcPatternCreate());
    if (!uzorak) {
        return {};
    }
    const QByteArray ime = genericka.toUtf8();
    FcPatternAddString(uzorak.get(), FC_FAMILY, Bajtovi(ime.constData()));
    FcPatternAddInteger(uzorak.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, uzorak.get(), FcMatchPattern);
    FcDefaultSubstitute(uzorak.get());
    FcChar8* sledeca = nullptr;
    for (int i = 0; FcPatternGetString(uzorak.get(), FC_FAMILY, i, &sledeca) == FcResultMatch;
         ++i) {
        const QString porodica = Tekst(sledeca);
        if (Genericka(porodica) || !instalirane.contains(porodica, Qt::CaseInsensitive)) {
            continue;
        }
        const Pokrivanja pokrivanja = Pokrivanje(porodica, jezik.constData());
        if (pokrivanja.jezik == najbolje) {
            return pokrivanja.ruski ? porodica : QString();
        }
    }
    return {};
}

}  // namespace

QFont ImenovaniFont(QFont font) {
    if (font.style() != QFont::StyleNormal || !Genericka(font.family())) {
        return font;
    }
    const QString porodica = Porodica(font.family(), QFontDatabase::families());
    if (!porodica.isEmpty()) {
        font.setFamily(porodica);
    }
    return font;
}
