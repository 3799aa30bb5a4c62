#include "izvoz/Markdown.h"

#include <cstddef>
#include <string_view>

namespace izvoz {

namespace {

std::string Izbegni(std::string_view tekst) {
    std::string izlaz;
    izlaz.reserve(tekst.size());
    for (const char znak : tekst) {
        if (std::string_view("\\`*_|").find(znak) != std::string_view::npos) {
            izlaz += '\\';
        }
        izlaz += znak;
    }
    return izlaz;
}

}  // namespace

std::string Markdown(const proracun::Izvestaj& izvestaj) {
    std::string izlaz;
    for (const std::string& linija : izvestaj.panel) {
        izlaz += Izbegni(linija);
        izlaz += "  \n";
    }
    izlaz += "\n|";
    for (const std::string& naslov : izvestaj.zaglavlja) {
        izlaz += ' ' + Izbegni(naslov) + " |";
    }
    izlaz += "\n|";
    for (std::size_t i = 0; i < izvestaj.zaglavlja.size(); ++i) {
        izlaz += " --- |";
    }
    izlaz += '\n';
    for (const auto& red : izvestaj.redovi) {
        izlaz += '|';
        for (std::size_t i = 0; i < red.size(); ++i) {
            izlaz += ' ';
            izlaz +=
                izvestaj.JeRegistar(i) && !red[i].empty() ? '`' + red[i] + '`' : Izbegni(red[i]);
            izlaz += " |";
        }
        izlaz += '\n';
    }
    return izlaz;
}

}  // namespace izvoz
