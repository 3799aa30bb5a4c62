/*
 * Looks one text of the core up in the Cyrillic and English translations directly, past the
 * translator installed in the application. Both are held by Prevodi for the rest of the run.
 */
#include "prevodi/SviJezici.h"

#include <QString>
#include <QTranslator>
#include <array>
#include <memory>

namespace prevodi {

namespace {

using namespace Qt::Literals::StringLiterals;

// Loaded once, never installed: the language in force stays as it is.
const std::array<std::unique_ptr<QTranslator>, 2>& Prevodi() {
    // The first call loads both files, and C++ makes other threads wait until that is done. A file
    // that fails to load leaves an empty translator, which then finds nothing.
    static const std::array<std::unique_ptr<QTranslator>, 2> prevodi = [] {
        std::array<std::unique_ptr<QTranslator>, 2> ucitani{std::make_unique<QTranslator>(),
                                                            std::make_unique<QTranslator>()};
        (void)ucitani[0]->load(u":/i18n/aritmetika_sr_Cyrl.qm"_s);
        (void)ucitani[1]->load(u":/i18n/aritmetika_en.qm"_s);
        return ucitani;
    }();
    return prevodi;
}

}  // namespace

std::vector<std::string> NaDrugimJezicima(std::string_view tekst) {
    // A string_view need not end in a zero, which translate needs, hence the copy.
    const std::string izvor(tekst);
    std::vector<std::string> prevodi;
    for (const std::unique_ptr<QTranslator>& prevod : Prevodi()) {
        // Asked directly, a translator returns an empty text for one it lacks, where
        // QCoreApplication::translate would return the source. The empty check below depends on
        // that.
        const QString tekstPrevoda = prevod->translate("jezgro", izvor.c_str());
        if (!tekstPrevoda.isEmpty()) {
            prevodi.push_back(tekstPrevoda.toStdString());
        }
    }
    return prevodi;
}

}  // namespace prevodi
