#include "prevodi/Latinica.h"

#include <QChar>
#include <QFileInfo>
#include <array>

#include "prevodi/TekstoviQta.h"

namespace {

// The Latin letters of а to ш, by code point from U+0430 on (й, which
// Serbian does not use, has none); Serbian's own letters are below.
constexpr std::array<const char16_t*, 25> MalaSlova{
    u"a", u"b", u"v", u"g", u"d", u"e", u"ž", u"z", u"i", u"",  u"k", u"l", u"m",
    u"n", u"o", u"p", u"r", u"s", u"t", u"u", u"f", u"h", u"c", u"č", u"š"};

QString MaloSlovo(char16_t slovo) {
    if (slovo >= u'а' && slovo <= u'ш') {
        return QString::fromUtf16(MalaSlova.at(slovo - u'а'));
    }
    switch (slovo) {
        case u'ђ':
            return QStringLiteral("đ");
        case u'ј':
            return QStringLiteral("j");
        case u'љ':
            return QStringLiteral("lj");
        case u'њ':
            return QStringLiteral("nj");
        case u'ћ':
            return QStringLiteral("ć");
        case u'џ':
            return QStringLiteral("dž");
        default:
            return {};
    }
}

}  // namespace

bool Latinica::Ucitaj(const QString& cirilica) {
    putanja = cirilica;
    return QFileInfo::exists(cirilica);
}

const QTranslator& Latinica::Cirilicom() const {
    std::call_once(procitana, [this] {
        (void)cirilicom.load(putanja);
        ucitana = true;
    });
    return cirilicom;
}

bool Latinica::isEmpty() const { return !ucitana || cirilicom.isEmpty(); }

QString Latinica::translate(const char* kontekst, const char* izvor, const char* razjasnjenje,
                            int n) const {
    // A text with a count (n) takes its Serbian plural forms from the
    // Cyrillic translation, the source text having only one.
    if (!prevodi::JeKontekstQta(kontekst) && n < 0) {
        return {};
    }
    return Preslovi(Cirilicom().translate(kontekst, izvor, razjasnjenje, n));
}

QString Latinica::Preslovi(QStringView tekst) {
    QString latinica;
    latinica.reserve(tekst.size() + tekst.size() / 4);
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar znak = tekst.at(i);
        const QString malo = MaloSlovo(znak.toLower().unicode());
        if (malo.isEmpty()) {
            latinica += znak;
            continue;
        }
        if (!znak.isUpper()) {
            latinica += malo;
            continue;
        }
        // A digraph's second letter is a capital only inside a word in capitals.
        const bool sledeceVeliko = i + 1 < tekst.size() && tekst.at(i + 1).isUpper();
        latinica += malo.at(0).toUpper();
        latinica += sledeceVeliko ? malo.mid(1).toUpper() : malo.mid(1);
    }
    return latinica;
}
