/*
 * Builds the report as one string, top to bottom; every text from it passes through the escaper
 * except filled register cells.
 */
#include "izvoz/Markdown.h"

#include <cstddef>
#include <string_view>

#include "proracun/Panel.h"

namespace izvoz {

std::string MarkdownIzbegnuto(std::string_view tekst) {
    std::string izlaz;
    izlaz.reserve(tekst.size());
    for (const char znak : tekst) {
        // A bare | would end a table cell early, so "a|b" becomes "a\|b".
        if (std::string_view("\\`*_|").find(znak) != std::string_view::npos) {
            izlaz += '\\';
        }
        izlaz += znak;
    }
    return izlaz;
}

std::string Markdown(const proracun::Izvestaj& izvestaj) {
    std::string izlaz;
    for (const std::string& linija : proracun::Panel(izvestaj)) {
        izlaz += MarkdownIzbegnuto(linija);
        izlaz += "  \n";
    }
    izlaz += "\n|";
    for (const std::string& naslov : izvestaj.zaglavlja) {
        izlaz += ' ' + MarkdownIzbegnuto(naslov) + " |";
    }
    izlaz += "\n|";
    // The separator must have as many cells as the header line.
    for (std::size_t i = 0; i < izvestaj.zaglavlja.size(); ++i) {
        izlaz += " --- |";
    }
    izlaz += '\n';
    for (const auto& red : izvestaj.redovi) {
        izlaz += '|';
        for (std::size_t i = 0; i < red.size(); ++i) {
            izlaz += ' ';
            // Backslashes are literal inside a code span, so a register's text goes in unescaped;
            // an empty cell gets no backticks, since two in a row make no empty span.
            izlaz += izvestaj.JeRegistar(i) && !red[i].empty() ? '`' + red[i] + '`'
                                                               : MarkdownIzbegnuto(red[i]);
            izlaz += " |";
        }
        izlaz += '\n';
    }
    return izlaz;
}

}  // namespace izvoz
