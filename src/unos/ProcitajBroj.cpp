#include "unos/ProcitajBroj.h"

std::optional<std::int32_t> ProcitajBroj(const QString& tekst) {
    const qsizetype duzina = tekst.size();
    qsizetype i = 0;
    while (i < duzina && tekst.at(i).isSpace()) {
        ++i;
    }
    bool negativan = false;
    if (i < duzina && (tekst.at(i) == u'+' || tekst.at(i) == u'-')) {
        negativan = tekst.at(i) == u'-';
        ++i;
    }
    constexpr std::int64_t Osnova = 10;
    const std::int64_t granica = negativan ? 2147483648LL : 2147483647LL;
    const qsizetype prvaCifra = i;
    std::int64_t vrednost = 0;
    while (i < duzina && tekst.at(i) >= u'0' && tekst.at(i) <= u'9') {
        vrednost = vrednost * Osnova + (tekst.at(i).unicode() - u'0');
        if (vrednost > granica) {
            return std::nullopt;
        }
        ++i;
    }
    if (i == prvaCifra) {
        return std::nullopt;
    }
    while (i < duzina && tekst.at(i).isSpace()) {
        ++i;
    }
    if (i != duzina) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(negativan ? -vrednost : vrednost);
}
