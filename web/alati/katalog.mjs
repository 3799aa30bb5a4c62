// The page's catalogue, made from the program's translations: every
// finished message of translations/aritmetika_en.ts and
// aritmetika_sr_Cyrl.ts, keyed as Qt looks it up (context, U+0004, source,
// and U+0004 and the disambiguation where the message has one), in a plain
// script that defines the one global Katalog, so that the page reads it
// even opened as a file. A text with a count keeps all its forms. The
// contexts that only the desktop and the command line speak are left out
// (SamoProzorIKomandnaLinija), which keeps the page small; every other
// context, the page's own included, comes in.
//
//   node web/alati/katalog.mjs <prevodi.js> [translations folder]
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

export const Jezici = { en: "aritmetika_en.ts", "sr-Cyrl": "aritmetika_sr_Cyrl.ts" };

// --help, the command line's and the worksheets' messages, the system's
// reasons, the modules' errors, the window's menus, controls, save dialog and
// help texts, and Qt's own (QFileDialog, ...). The page has texts of its own
// (the context stranica) for its controls.
export const SamoProzorIKomandnaLinija = ["Argumenti", "komandna_linija", "Ispit", "sistem", "cuvanje", "tekstovi",
    "moduli", "GlavniMeni", "Prozor", "Operandi", "DugmeOperacije", "KoraciPostupka", "TabelaPostupka",
    "RedPostupka"];

export function ZaStranicu(kontekst) {
    return !SamoProzorIKomandnaLinija.includes(kontekst) && !/^Q[A-Z]/.test(kontekst);
}

const Entiteti = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" };

function Tekst(xml) {
    return xml.replace(/&(#x[0-9a-f]+|#[0-9]+|[a-z]+);/gi, (ceo, ime) => {
        if (ime.startsWith("#")) {
            const x = ime[1] === "x" || ime[1] === "X";
            return String.fromCodePoint(parseInt(ime.slice(x ? 2 : 1), x ? 16 : 10));
        }
        const znak = Entiteti[ime];
        if (znak === undefined) {
            throw new Error(`unknown entity ${ceo}`);
        }
        return znak;
    });
}

function Element(xml, ime) {
    const nadjen = new RegExp(`<${ime}>([\\s\\S]*?)</${ime}>`).exec(xml);
    return nadjen === null ? null : Tekst(nadjen[1]);
}

// The messages of one .ts file: key to translation, or to its plural forms.
export function ProcitajTs(xml) {
    const katalog = {};
    for (const [, kontekst] of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
        const ime = Element(kontekst, "name");
        if (!ZaStranicu(ime)) {
            continue;
        }
        for (const [, atributi, poruka] of kontekst.matchAll(/<message([^>]*)>([\s\S]*?)<\/message>/g)) {
            const izvor = Element(poruka, "source");
            const prevod = /<translation([^>]*?)(?:\/>|>([\s\S]*?)<\/translation>)/.exec(poruka);
            if (izvor === null || prevod === null || /\btype="/.test(prevod[1])) {
                continue;
            }
            const razjasnjenje = Element(poruka, "comment");
            const kljuc = [ime, izvor, ...(razjasnjenje === null ? [] : [razjasnjenje])].join("\u0004");
            const sadrzaj = prevod[2] ?? "";
            if (/numerus="yes"/.test(atributi)) {
                const oblici = [...sadrzaj.matchAll(/<numerusform>([\s\S]*?)<\/numerusform>/g)]
                    .map(([, oblik]) => Tekst(oblik));
                if (oblici.length > 0 && oblici.every((oblik) => oblik !== "")) {
                    katalog[kljuc] = oblici;
                }
            } else if (sadrzaj !== "") {
                katalog[kljuc] = Tekst(sadrzaj);
            }
        }
    }
    return katalog;
}

export function Katalog(fascikla) {
    return Object.fromEntries(Object.entries(Jezici).map(
        ([jezik, fajl]) => [jezik, ProcitajTs(readFileSync(path.join(fascikla, fajl), "utf8"))]));
}

export function Skripta(katalog) {
    return "// Made by web/alati/katalog.mjs from translations/*.ts.\n" +
        `var Katalog = ${JSON.stringify(katalog)};\n`;
}

if (process.argv[1] !== undefined && import.meta.url === pathToFileURL(path.resolve(process.argv[1])).href) {
    const [izlaz, fascikla] = process.argv.slice(2);
    if (izlaz === undefined) {
        console.error("usage: node web/alati/katalog.mjs <prevodi.js> [translations folder]");
        process.exit(2);
    }
    const koren = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
    writeFileSync(izlaz, Skripta(Katalog(fascikla ?? path.join(koren, "translations"))));
}
