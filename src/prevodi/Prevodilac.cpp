#include "prevodi/Prevodilac.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include "prevodi/Latinica.h"

namespace {

using namespace Qt::Literals::StringLiterals;

// Where qt_add_translations puts the compiled translations.
const auto Cirilica = u":/i18n/aritmetika_sr_Cyrl.qm"_s;
const auto Engleski = u":/i18n/aritmetika_en.qm"_s;

std::unique_ptr<QTranslator> Napravi(prevodi::Jezik jezik) {
    if (jezik == prevodi::Jezik::SrLatn) {
        auto latinica = std::make_unique<Latinica>();
        (void)latinica->Ucitaj(Cirilica);
        return latinica;
    }
    auto prevod = std::make_unique<QTranslator>();
    (void)prevod->load(jezik == prevodi::Jezik::En ? Engleski : Cirilica);
    return prevod;
}

}  // namespace

Prevodilac::Prevodilac(prevodi::Jezik jezik) : jezik_(jezik), prevod(Napravi(jezik)) {
    QCoreApplication::installTranslator(prevod.get());
}

Prevodilac::~Prevodilac() { QCoreApplication::removeTranslator(prevod.get()); }

void Prevodilac::Postavi(prevodi::Jezik jezik) {
    if (jezik == jezik_) {
        return;
    }
    std::unique_ptr<QTranslator> novi = Napravi(jezik);
    // The old one goes first, so that the one LanguageChange that matters,
    // the second, finds only the new translator.
    QCoreApplication::removeTranslator(prevod.get());
    QCoreApplication::installTranslator(novi.get());
    prevod = std::move(novi);
    jezik_ = jezik;
}
