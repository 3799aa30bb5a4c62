/*
 * Maps the language names of the command line to Jezik and back, so that a name from ImeJezika is
 * accepted by JezikPoImenu.
 */
#include "prevodi/Jezik.h"

#include <QLatin1StringView>

namespace prevodi {

using namespace Qt::Literals::StringLiterals;

std::optional<Jezik> JezikPoImenu(QStringView ime) {
    // Compares the whole name: "SR" matches "sr", but "sr-RS" matches nothing and ends as nullopt.
    const auto je = [ime](QLatin1StringView naziv) {
        return ime.compare(naziv, Qt::CaseInsensitive) == 0;
    };
    if (je("sr-Latn"_L1) || je("sr"_L1)) {
        return Jezik::SrLatn;
    }
    if (je("sr-Cyrl"_L1)) {
        return Jezik::SrCyrl;
    }
    if (je("en"_L1)) {
        return Jezik::En;
    }
    return std::nullopt;
}

QString ImeJezika(Jezik jezik) {
    switch (jezik) {
        case Jezik::SrCyrl:
            return u"sr-Cyrl"_s;
        case Jezik::En:
            return u"en"_s;
        // Leaves the switch for the return below, which covers every path without a default.
        case Jezik::SrLatn:
            break;
    }
    return u"sr-Latn"_s;
}

}  // namespace prevodi
