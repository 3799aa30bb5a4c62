// The page's own texts, read from the page itself: every text its modules
// look up in the context "stranica" (Tekst("..."), Prevedi or PrevediBroj
// with that context) and every text of index.html marked data-tekst or
// named by data-tekst-atributi, with the line it says without JavaScript.
// The page is their one source: run with a path, this writes the C++ list
// lupdate reads (src/prevodi/TekstoviStranice.cpp) from them, which
// scripts/prevodi.sh does before it brings translations/*.ts up to date
// and checks with --proveri.
//   node web/alati/tekstoviStranice.mjs src/prevodi/TekstoviStranice.cpp
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
export const Kontekst = "stranica";

// A literal of the modules as its value: "..." or '...'.
function Vrednost(literal) {
    const dvostruki = literal[0] === "'" ? `"${literal.slice(1, -1).replace(/\\'/g, "'").replace(/"/g, '\\"')}"`
        : literal;
    return JSON.parse(dvostruki);
}

const Niska = String.raw`("(?:\\.|[^"\\])*"|'(?:\\.|[^'\\])*')`;

// The modules in the order the page is compiled from them.
function Moduli() {
    return JSON.parse(readFileSync(path.join(web, "tsconfig.json"), "utf8")).files;
}

// The texts the modules look up, in their order, as [text, with a count].
export function TekstoviModula() {
    const obrazac = new RegExp(String.raw`\b(?:Tekst\(\s*${Niska}\s*\)|Prevedi(Broj)?\(\s*"${Kontekst}",\s*${Niska})`, "g");
    const tekstovi = [];
    for (const ime of Moduli()) {
        const izvor = readFileSync(path.join(web, ime), "utf8");
        for (const [, tekst, broj, literal] of izvor.matchAll(obrazac)) {
            tekstovi.push([Vrednost(tekst ?? literal), broj !== undefined]);
        }
    }
    return tekstovi;
}

const Entiteti = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" };
export const IzHtml = (tekst) => tekst.replace(/&(\w+);/g, (ceo, ime) => Entiteti[ime] ?? ceo);

export const html = readFileSync(path.join(web, "index.html"), "utf8");

// The document's, in its order: an element's text marked data-tekst ("&"
// before the underlined letter), the values of the attributes
// data-tekst-atributi names.
export function TekstoviDokumenta(dokument = html) {
    const tekstovi = [];
    const element = /<(\w+)((?:\s[^>]*)?)>([^<]*(?:<u>[^<]*<\/u>[^<]*)?)<\/\1>/g;
    for (const nadjen of dokument.matchAll(element)) {
        const [, , atributi, sadrzaj] = nadjen;
        if (/\sdata-tekst(?=[\s>=]|$)/.test(atributi)) {
            tekstovi.push([nadjen.index, IzHtml(sadrzaj.replace(/<u>([^<]*)<\/u>/, "&$1"))]);
        }
    }
    for (const nadjen of dokument.matchAll(/<\w+(\s[^>]*\sdata-tekst-atributi="[^"]*"[^>]*)>/g)) {
        const atributi = nadjen[1];
        for (const ime of /\sdata-tekst-atributi="([^"]*)"/.exec(atributi)[1].split(" ")) {
            const vrednost = new RegExp(String.raw`\s${ime}="([^"]*)"`).exec(atributi);
            if (vrednost === null) {
                throw new Error(`index.html: no ${ime} in ${atributi}`);
            }
            tekstovi.push([nadjen.index, IzHtml(vrednost[1])]);
        }
    }
    return tekstovi.sort((a, b) => a[0] - b[0]).map(([, tekst]) => tekst);
}

// What the page says without JavaScript, as [language, text]: no script
// can choose, so it says it in each, Serbian Latin first.
export function RedoviNoscript(dokument = html) {
    const noscript = /<noscript>([\s\S]*?)<\/noscript>/.exec(dokument)[1];
    return [...noscript.matchAll(/<p(?: lang="([^"]+)")?>([^<]*)<\/p>/g)]
        .map(([, jezik, tekst]) => [jezik ?? "sr-Latn", tekst]);
}

// Every text of the page once, in the page's order (the document, then the
// modules), as [text, with a count].
export function TekstoviStranice() {
    const svi = new Map();
    for (const tekst of [...TekstoviDokumenta(), RedoviNoscript()[0][1]]) {
        svi.set(tekst, svi.get(tekst) ?? false);
    }
    for (const [tekst, broj] of TekstoviModula()) {
        svi.set(tekst, (svi.get(tekst) ?? false) || broj);
    }
    return [...svi];
}

// A C++ string literal of the text, in UTF-8 as the sources are.
function Literal(tekst) {
    return `"${tekst.replace(/\\/g, "\\\\").replace(/"/g, '\\"').replace(/\n/g, "\\n")}"`;
}

// The C++ list of the page's texts for lupdate.
export function Izvor() {
    const redovi = TekstoviStranice().map(([tekst, broj]) =>
        `    QT_TRANSLATE_${broj ? "N_" : ""}NOOP("${Kontekst}", ${Literal(tekst)}),`);
    return `// Made by web/alati/tekstoviStranice.mjs from the page's own sources
// (web/index.html and web/src), which are the one place of its texts;
// scripts/prevodi.sh makes it again. Do not edit.
#include "prevodi/TekstoviStranice.h"

#include <QtGlobal>
#include <array>

namespace prevodi {

namespace {

// In the page's order: the document, then its modules.
// clang-format off
constexpr std::array Stranice{
${redovi.join("\n")}
};
// clang-format on

}  // namespace

std::span<const char* const> TekstoviStranice() { return Stranice; }

}  // namespace prevodi
`;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const izlaz = process.argv[2];
    if (izlaz === undefined) {
        process.stdout.write(Izvor());
    } else {
        writeFileSync(izlaz, Izvor());
    }
}
